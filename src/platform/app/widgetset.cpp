/*
 * Keeps the program's single widget set in a function-local static that WidgetSet, HasWidgetSet
 * and SetWidgetSet share; WidgetSet throws while none is set.
 */
#include "platform/app/widgetset.h"

#include "platform/rtl/exceptions.h"

namespace lcl {
namespace {
std::unique_ptr<TWidgetSet>& TheWidgetSet() {
  static std::unique_ptr<TWidgetSet> widget_set;
  return widget_set;
}
}  // namespace

TWidgetSet& WidgetSet() {
  if (!TheWidgetSet()) throw Exception("there is no widget set object");
  return *TheWidgetSet();
}

bool HasWidgetSet() { return TheWidgetSet() != nullptr; }

void SetWidgetSet(std::unique_ptr<TWidgetSet> widget_set) { TheWidgetSet() = std::move(widget_set); }

}  // namespace lcl
