#pragma once
// Applies a stored component tree to a form: names, properties in stored
// order, children in creation order, event bindings by method name and
// references to controls by name. Every failure is an EReadError that names
// the object and the property.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/controls/component.h"
#include "platform/controls/form.h"
#include "platform/graphics/drawing_tools.h"
#include "platform/stream/object_tree.h"

namespace lcl {

class TReader {
 public:
  TReader(TForm& root, const TFormClassInfo& class_info);

  // Reads the whole tree into the form; when it returns every control
  // exists, every property is set and every component has been told Loaded.
  void ReadRoot(const TStreamObject& tree);

  [[noreturn]] void Fail(const std::string& what) const;

  // The value of the property being read, as the kind it must be.
  int32_t Integer(const TStreamValue& value) const;
  std::string Text(const TStreamValue& value) const;
  bool Boolean(const TStreamValue& value) const;
  std::string Ident(const TStreamValue& value) const;
  std::span<const uint8_t> Binary(const TStreamValue& value) const;
  TFontStyles FontStyles(const TStreamValue& value) const;

  // Binds an event to the form's published method named by the value,
  // which must have the event's signature.
  TNotifyEvent NotifyEvent(const TStreamValue& value) const;
  TMouseEvent MouseEvent(const TStreamValue& value) const;

  // Finds the control named by the value once all controls exist.
  void ResolveComponent(const TStreamValue& value, std::function<void(TComponent*)> assign);

 private:
  void ReadProperties(TComponent& component, const TStreamObject& object);
  void ReadChild(const TStreamObject& object);
  void CheckFieldsFilled() const;
  const TPublishedMethod& FindMethod(const TStreamValue& value) const;

  struct Fixup {
    std::string object;
    std::string property;
    std::string name;
    std::function<void(TComponent*)> assign;
  };

  TForm& root_;
  const TFormClassInfo& class_info_;
  std::string object_;    // the object being read, e.g. "Form1.Image2"
  std::string property_;  // the property being read, e.g. "Picture.Data"
  std::vector<Fixup> fixups_;
  std::vector<std::string> filled_fields_;
};

}  // namespace lcl
