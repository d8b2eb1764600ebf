/*
 * Builds a form from a stored object tree in two passes. The first pass checks the root class,
 * names the form, and creates each child through the class registry. It binds each child to a
 * published field of the same name, parents controls to the form, and hands every property to the
 * component's ReadProperty, which calls back into the typed accessors here. References to other
 * controls are only queued during that pass. After every child exists and every published field is
 * checked, the queue is resolved by name, and then each component, the form last, gets Loaded.
 */
#include "platform/controls/reader.h"

#include <algorithm>
#include <limits>

#include "platform/controls/class_registry.h"
#include "platform/controls/control.h"
#include "platform/rtl/exceptions.h"

namespace lcl {

TReader::TReader(TForm& root, const TFormClassInfo& class_info)
    : root_(root), class_info_(class_info) {}

void TReader::ReadRoot(const TStreamObject& tree) {
  object_ = tree.ObjectName;
  // A root of the wrong class fails before any property is applied.
  if (tree.ClassName != class_info_.ClassName)
    Fail("the layout is of class " + tree.ClassName + ", not " + class_info_.ClassName);
  root_.SetName(tree.ObjectName);
  ReadProperties(root_, tree);
  for (const TStreamObject& child : tree.Children) ReadChild(child);

  // ReadChild left object_ on the last child, so failures in field checks and fixups must name the
  // form again.
  object_ = tree.ObjectName;
  property_.clear();
  CheckFieldsFilled();
  // Each fixup restores the location saved when it was queued, so a missing name is reported
  // against the property that held it.
  for (const Fixup& fixup : fixups_) {
    object_ = fixup.object;
    property_ = fixup.property;
    TComponent* target = root_.FindComponent(fixup.name);
    if (target == nullptr) Fail("there is no control named " + fixup.name);
    fixup.assign(target);
  }
  // Loaded runs only after all references are assigned; a timer, for one, starts its clock here.
  for (TComponent* component : root_.Components()) component->Loaded();
  root_.Loaded();
}

void TReader::ReadProperties(TComponent& component, const TStreamObject& object) {
  for (const TStreamProperty& property : object.Properties) {
    property_ = property.Name;
    component.ReadProperty(property.Name, property.Value, *this);
  }
  // Cleared so that a later failure outside a property names only the object.
  property_.clear();
}

void TReader::ReadChild(const TStreamObject& object) {
  object_ = root_.Name() + "." + object.ObjectName;
  property_.clear();
  // Checked before creating, so a duplicate name never gets a second component.
  if (root_.FindComponent(object.ObjectName) != nullptr)
    Fail("a second control of the same name");
  TComponent* component = CreateComponentOfClass(object.ClassName, &root_);
  if (component == nullptr) Fail("unknown class " + object.ClassName);
  component->SetName(object.ObjectName);
  // A child with no field of its name is still created and parented, just not recorded as filling
  // one.
  if (const TPublishedField* field = class_info_.FindField(object.ObjectName)) {
    if (!field->Assign(root_, component))
      Fail("the field " + object.ObjectName + " cannot hold a " + object.ClassName);
    filled_fields_.push_back(object.ObjectName);
  }
  // Components that are not controls, such as a timer, get no parent.
  if (auto* control = dynamic_cast<TControl*>(component)) control->SetParent(&root_);
  ReadProperties(*component, object);
  // Nested children are rejected only after this child's own properties have been read.
  if (!object.Children.empty()) Fail("a " + object.ClassName + " cannot hold controls");
}

void TReader::CheckFieldsFilled() const {
  for (const TPublishedField& field : class_info_.Fields)
    if (std::find(filled_fields_.begin(), filled_fields_.end(), field.Name) == filled_fields_.end())
      Fail("the field " + field.Name + " has no control in the layout");
}

void TReader::Fail(const std::string& what) const {
  std::string where = object_;
  // For example, object_ "Form1.Image2", property_ "Picture.Data" and "binary data was expected"
  // give "error reading Form1.Image2.Picture.Data: binary data was expected".
  if (!property_.empty()) where += "." + property_;
  throw EReadError("error reading " + where + ": " + what);
}

int32_t TReader::Integer(const TStreamValue& value) const {
  if (!value.IsInteger()) Fail("an integer was expected");
  // The stream's integer can hold more than 32 bits; a value such as 3000000000 fails here instead
  // of wrapping.
  if (value.Integer < std::numeric_limits<int32_t>::min() ||
      value.Integer > std::numeric_limits<int32_t>::max())
    Fail("the integer is out of range");
  return static_cast<int32_t>(value.Integer);
}

std::string TReader::Text(const TStreamValue& value) const {
  // An identifier is refused as a string even where IsText accepts it.
  if (!value.IsText() || value.Type == TValueType::vaIdent) Fail("a string was expected");
  return value.Text;
}

bool TReader::Boolean(const TStreamValue& value) const {
  if (!value.IsBoolean()) Fail("True or False was expected");
  // Any boolean value other than vaTrue reads as false.
  return value.Type == TValueType::vaTrue;
}

std::string TReader::Ident(const TStreamValue& value) const {
  if (value.Type != TValueType::vaIdent) Fail("an identifier was expected");
  return value.Text;
}

std::span<const uint8_t> TReader::Binary(const TStreamValue& value) const {
  if (value.Type != TValueType::vaBinary) Fail("binary data was expected");
  // The span only views the bytes held by value; it must not outlive it.
  return value.Bytes;
}

TFontStyles TReader::FontStyles(const TStreamValue& value) const {
  if (value.Type != TValueType::vaSet) Fail("a set of font styles was expected");
  static const std::pair<const char*, TFontStyle> members[] = {
      {"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline},
      {"fsStrikeOut", fsStrikeOut}};
  TFontStyles styles;
  // A repeated name sets the same bit again, and an empty set gives no styles.
  for (const std::string& name : value.Set) {
    auto it = std::find_if(std::begin(members), std::end(members),
                           [&](const auto& m) { return name == m.first; });
    if (it == std::end(members)) Fail("unknown font style " + name);
    styles.Include(it->second);
  }
  return styles;
}

const TPublishedMethod& TReader::FindMethod(const TStreamValue& value) const {
  const std::string name = Ident(value);
  const TPublishedMethod* method = class_info_.FindMethod(name);
  if (method == nullptr) Fail(name + " is not a published method of " + class_info_.ClassName);
  return *method;
}

TNotifyEvent TReader::NotifyEvent(const TStreamValue& value) const {
  const TPublishedMethod& method = FindMethod(value);
  const auto* notify = std::get_if<TPublishedNotify>(&method.Method);
  if (notify == nullptr) Fail(method.Name + " does not take the parameters of this event");
  TForm* form = &root_;
  // The bound event keeps the form pointer and a copy of the handler, not the reader, so it
  // outlives reading but needs the form alive.
  return [form, handler = *notify](TObject* sender) { handler(*form, sender); };
}

TMouseEvent TReader::MouseEvent(const TStreamValue& value) const {
  const TPublishedMethod& method = FindMethod(value);
  const auto* mouse = std::get_if<TPublishedMouse>(&method.Method);
  if (mouse == nullptr) Fail(method.Name + " does not take the parameters of this event");
  TForm* form = &root_;
  return [form, handler = *mouse](TObject* sender, TMouseButton button, TShiftState shift,
                                  int32_t x, int32_t y) {
    handler(*form, sender, button, shift, x, y);
  };
}

void TReader::ResolveComponent(const TStreamValue& value, std::function<void(TComponent*)> assign) {
  // Only queued with the current location; the name is looked up after all children exist, so a
  // reference may name a control stored later.
  fixups_.push_back({object_, property_, Ident(value), std::move(assign)});
}

}  // namespace lcl
