/*
 * Maps four stored class names to functions that create a component of that class with the given
 * owner; an unknown name gives nullptr rather than an exception.
 */
#include "platform/controls/class_registry.h"

#include <map>

#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "platform/controls/image.h"
#include "platform/controls/timer.h"

namespace lcl {
namespace {

template <class Component>
TComponent* Make(TComponent* owner) {
  return new Component(owner);
}

using Factory = TComponent* (*)(TComponent*);

const std::map<std::string, Factory>& Classes() {
  // Built once, on first use; each value is Make instantiated for the class its key names.
  static const std::map<std::string, Factory> classes = {
      {"TButton", &Make<TButton>},
      {"TEdit", &Make<TEdit>},
      {"TImage", &Make<TImage>},
      {"TTimer", &Make<TTimer>},
  };
  return classes;
}

}  // namespace

TComponent* CreateComponentOfClass(const std::string& class_name, TComponent* owner) {
  auto it = Classes().find(class_name);
  return it == Classes().end() ? nullptr : it->second(owner);
}

}  // namespace lcl
