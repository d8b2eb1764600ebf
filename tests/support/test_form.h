/*
 * Lets library tests run without the game. TTestForm has fields and handlers that ClassInfo
 * publishes by name, and each handler records its call in calls. The layout helpers build a tree
 * of stream objects, where TestLayout's property idents use those published names. Register writes
 * that tree as a component stream and adds it as a resource under the form's class name.
 * CreateTestForm registers a layout first and only then asks the application to create the form,
 * so a test can pass a damaged copy of TestLayout and watch what creation does with it.
 */
#pragma once
// A small form class and layouts built in code, for testing the library
// without the game.

#include <string>
#include <vector>

#include "platform/app/application.h"
#include "platform/app/resources.h"
#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/controls/image.h"
#include "platform/controls/timer.h"
#include "platform/stream/object_tree.h"

// Handlers only record that they ran, so a test can check which events arrived and in what order.
class TTestForm : public lcl::TForm {
 public:
  using TForm::TForm;
  lcl::TImage* Image1 = nullptr;
  lcl::TButton* Button1 = nullptr;
  lcl::TEdit* Edit1 = nullptr;
  lcl::TTimer* Timer1 = nullptr;

  // One entry per handler call, in call order; mouse-down entries also carry the coordinates
  // received, for example "Image1MouseDown 5,7".
  std::vector<std::string> calls;
  // Runs after Timer1Timer has recorded its call; when empty, a tick only records.
  std::function<void()> on_tick;

  void FormCreate(lcl::TObject*) { calls.push_back("FormCreate"); }
  void Button1Click(lcl::TObject*) { calls.push_back("Button1Click"); }
  void Edit1Change(lcl::TObject*) { calls.push_back("Edit1Change"); }
  void Timer1Timer(lcl::TObject*) {
    calls.push_back("Timer1Timer");
    if (on_tick) on_tick();
  }
  void Image1MouseDown(lcl::TObject*, lcl::TMouseButton, lcl::TShiftState, int32_t x, int32_t y) {
    calls.push_back("Image1MouseDown " + std::to_string(x) + "," + std::to_string(y));
  }
  void Image1Click(lcl::TObject*) { calls.push_back("Image1Click"); }
  // Does nothing; it is published although no event in TestLayout names it.
  void Helper() {}

  // Built once on first call, so every call returns the same table; the names in it are the ones
  // the layout's ObjectName and On... idents use.
  static const lcl::TFormClassInfo& ClassInfo() {
    using lcl::PublishedField;
    using lcl::PublishedMethod;
    static const lcl::TFormClassInfo info{
        "TTestForm",
        {PublishedField("Image1", &TTestForm::Image1), PublishedField("Button1", &TTestForm::Button1),
         PublishedField("Edit1", &TTestForm::Edit1), PublishedField("Timer1", &TTestForm::Timer1)},
        {PublishedMethod("FormCreate", &TTestForm::FormCreate),
         PublishedMethod("Button1Click", &TTestForm::Button1Click),
         PublishedMethod("Edit1Change", &TTestForm::Edit1Change),
         PublishedMethod("Timer1Timer", &TTestForm::Timer1Timer),
         PublishedMethod("Image1MouseDown", &TTestForm::Image1MouseDown),
         PublishedMethod("Image1Click", &TTestForm::Image1Click),
         PublishedMethod("Helper", &TTestForm::Helper)}};
    return info;
  }
};

namespace layout {

// Picks the smallest integer type that holds v: 100 gives vaInt8, 300 gives vaInt16 and 40000
// gives vaInt32.
inline lcl::TStreamValue Int(int64_t v) {
  lcl::TStreamValue value;
  value.Type = v >= -128 && v <= 127 ? lcl::TValueType::vaInt8
                                     : (v >= -32768 && v <= 32767 ? lcl::TValueType::vaInt16
                                                                  : lcl::TValueType::vaInt32);
  value.Integer = v;
  return value;
}
inline lcl::TStreamValue Str(const std::string& s) {
  lcl::TStreamValue value;
  value.Type = lcl::TValueType::vaString;
  value.Text = s;
  return value;
}
inline lcl::TStreamValue Ident(const std::string& s) {
  lcl::TStreamValue value;
  value.Type = lcl::TValueType::vaIdent;
  value.Text = s;
  return value;
}
// The value is carried by the type alone; no other field is set.
inline lcl::TStreamValue Bool(bool b) {
  lcl::TStreamValue value;
  value.Type = b ? lcl::TValueType::vaTrue : lcl::TValueType::vaFalse;
  return value;
}

inline lcl::TStreamObject Object(const std::string& name, const std::string& class_name,
                                 std::vector<lcl::TStreamProperty> properties) {
  lcl::TStreamObject object;
  object.ObjectName = name;
  object.ClassName = class_name;
  object.Properties = std::move(properties);
  return object;
}

// A working layout of TTestForm; tests damage copies of it.
inline lcl::TStreamObject TestLayout() {
  // ActiveControl names the child Button1, and OnCreate names the published FormCreate.
  lcl::TStreamObject root = Object("Form1", "TTestForm",
                                   {{"Left", Int(10)}, {"Top", Int(20)}, {"ClientWidth", Int(300)},
                                    {"ClientHeight", Int(200)}, {"Caption", Str("Test")},
                                    {"ActiveControl", Ident("Button1")},
                                    {"OnCreate", Ident("FormCreate")}});
  // Timer1 is stored disabled with an interval of 100, and Button1 and Edit1 take tab orders 0 and
  // 1.
  root.Children = {
      Object("Image1", "TImage",
             {{"Left", Int(10)}, {"Top", Int(50)}, {"Width", Int(100)}, {"Height", Int(80)},
              {"OnClick", Ident("Image1Click")}, {"OnMouseDown", Ident("Image1MouseDown")}}),
      Object("Button1", "TButton",
             {{"Left", Int(200)}, {"Top", Int(10)}, {"Width", Int(60)}, {"Height", Int(30)},
              {"Caption", Str("Go")}, {"OnClick", Ident("Button1Click")}, {"TabOrder", Int(0)}}),
      Object("Edit1", "TEdit",
             {{"Left", Int(10)}, {"Top", Int(10)}, {"Width", Int(100)}, {"Height", Int(25)},
              {"OnChange", Ident("Edit1Change")}, {"TabOrder", Int(1)}, {"Text", Str("Edit1")}}),
      Object("Timer1", "TTimer",
             {{"Enabled", Bool(false)}, {"Interval", Int(100)}, {"OnTimer", Ident("Timer1Timer")}}),
  };
  return root;
}

// Serialises the tree, then hands the bytes over as a string_view on the local vector, under the
// class name and the FORMDATA type.
inline void Register(const lcl::TStreamObject& root) {
  const std::vector<uint8_t> bytes = lcl::WriteComponentStream(root);
  const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  lcl::LazarusResources.Add("TTestForm", "FORMDATA", {data});
}

}  // namespace layout

// Registers the layout and creates the form from it.
inline TTestForm* CreateTestForm(const lcl::TStreamObject& root = layout::TestLayout()) {
  // Registration comes before creation, so the layout passed here is the one in the resources when
  // the form is made.
  layout::Register(root);
  TTestForm* form = nullptr;
  lcl::Application->CreateForm(form);
  return form;
}
