// Building a form from its stored layout, and the read errors of layouts
// that do not fit the form's class.

#include <gtest/gtest.h>

#include <functional>

#include "platform/rtl/exceptions.h"
#include "support/headless_program.h"
#include "support/test_form.h"

using layout::Ident;
using layout::Int;
using layout::Str;

namespace {

// The test form, whose FormCreate notes whether the variable that
// CreateForm fills already refers to the window being built.
class TCreateProbeForm : public TTestForm {
 public:
  using TTestForm::TTestForm;
  // Set by FormCreate; stays false if the probe's FormCreate never runs.
  bool variable_set_at_create = false;

  void FormCreate(lcl::TObject* sender);

  // Copies the test form's class info and swaps its FormCreate entry for the probe's own, so the
  // layout's OnCreate binds to the probe; the static local builds the copy only once.
  static const lcl::TFormClassInfo& ClassInfo() {
    static const lcl::TFormClassInfo info = [] {
      lcl::TFormClassInfo probe = TTestForm::ClassInfo();
      for (auto& method : probe.Methods)
        if (method.Name == "FormCreate")
          method = lcl::PublishedMethod("FormCreate", &TCreateProbeForm::FormCreate);
      return probe;
    }();
    return info;
  }
};

// The variable that CreateForm fills; it lives at namespace scope so that FormCreate can compare
// it with this.
TCreateProbeForm* probe_form = nullptr;

void TCreateProbeForm::FormCreate(lcl::TObject* sender) {
  // True only if CreateForm had already stored the new window in the variable before FormCreate
  // ran; the base call then logs "FormCreate".
  variable_set_at_create = probe_form == this;
  TTestForm::FormCreate(sender);
}

}  // namespace

class Reader : public HeadlessPlatform {
 protected:
  // The message of the read error that building the form gives.
  std::string ReadError(const lcl::TStreamObject& root) {
    // Returns the text of an EReadError; any other std::exception is prefixed with "not a read
    // error: " so the damage tests can reject it, and a build that succeeds gives "no error".
    try {
      CreateTestForm(root);
    } catch (const lcl::EReadError& failure) {
      return failure.what();
    } catch (const std::exception& failure) {
      return std::string("not a read error: ") + failure.what();
    }
    return "no error";
  }
};

TEST_F(Reader, FormVariableRefersToTheWindowWhileFormCreateRuns) {
  // Without a registered layout CreateForm throws EResNotFound, as MissingLayoutIsReported shows.
  layout::Register(layout::TestLayout());
  probe_form = nullptr;
  lcl::Application->CreateForm(probe_form);
  ASSERT_NE(probe_form, nullptr);
  EXPECT_EQ(probe_form->calls, std::vector<std::string>{"FormCreate"});
  EXPECT_TRUE(probe_form->variable_set_at_create);
}

TEST_F(Reader, SetsPropertiesAndBindsEvents) {
  TTestForm* form = CreateTestForm();
  EXPECT_EQ(form->Name(), "Form1");
  EXPECT_EQ(form->Caption(), "Test");
  EXPECT_EQ(form->ClientRect(), lcl::Rect(0, 0, 300, 200));
  EXPECT_EQ(form->ActiveControl(), form->Button1);
  EXPECT_EQ(form->Button1->Caption(), "Go");
  // Bounds takes left, top, width and height, so the image spans 10,50 to 110,130.
  EXPECT_EQ(form->Image1->BoundsRect(), lcl::Bounds(10, 50, 100, 80));
  EXPECT_EQ(form->Controls().size(), 3u);  // the clock is no control
  EXPECT_EQ(lcl::Application->MainForm(), form);
}

// A named change to the test layout, and the text that the read error it causes must contain.
struct Damage {
  const char* what;
  std::function<void(lcl::TStreamObject&)> apply;
  const char* message;  // a part of the error's text
};

// Makes gtest print a case by its name instead of as raw bytes.
void PrintTo(const Damage& damage, std::ostream* os) { *os << damage.what; }

class DamagedLayout : public Reader, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedLayout, GivesAReadErrorNamingTheProblem) {
  lcl::TStreamObject root = layout::TestLayout();
  GetParam().apply(root);
  const std::string message = ReadError(root);
  // A result of "no error" fails this check, because it does not hold the expected text.
  EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
  EXPECT_EQ(message.find("not a read error"), std::string::npos) << message;
}

// The cases rely on the order of TestLayout. Children[0] is Image1 and Children[1] is Button1. The
// root's Properties[5] is ActiveControl and [6] is OnCreate. Property 5 is OnClick on Button1 and
// OnMouseDown on Image1, whose property 0 is Left. The last child is the one for Timer1.
// Reordering the layout sends these changes to other values.
INSTANTIATE_TEST_SUITE_P(
    Layouts, DamagedLayout,
    ::testing::Values(
        Damage{"unknown class",
               [](auto& r) { r.Children[1].ClassName = "TSpinner"; },
               "Form1.Button1: unknown class TSpinner"},
        Damage{"unknown property",
               [](auto& r) { r.Children[0].Properties.push_back({"Stretch", layout::Bool(true)}); },
               "Form1.Image1.Stretch: unknown property"},
        Damage{"handler that is no method",
               [](auto& r) { r.Children[1].Properties[5].Value = Ident("Button2Click"); },
               "Form1.Button1.OnClick: Button2Click is not a published method of TTestForm"},
        Damage{"handler of another signature",
               [](auto& r) { r.Children[0].Properties[5].Value = Ident("Image1Click"); },
               "Form1.Image1.OnMouseDown: Image1Click does not take the parameters"},
        Damage{"plain method as a handler",
               [](auto& r) { r.Properties[6].Value = Ident("Helper"); },
               "Form1.OnCreate: Helper does not take the parameters"},
        Damage{"field with no control",
               [](auto& r) { r.Children.pop_back(); },
               "the field Timer1 has no control in the layout"},
        Damage{"field of another class",
               [](auto& r) { r.Children[0].ClassName = "TButton"; r.Children[0].Properties.resize(4); },
               "the field Image1 cannot hold a TButton"},
        Damage{"focus on a control that is not there",
               [](auto& r) { r.Properties[5].Value = Ident("Button9"); },
               "Form1.ActiveControl: there is no control named Button9"},
        Damage{"focus on a graphic control",
               [](auto& r) { r.Properties[5].Value = Ident("Image1"); },
               "Image1 cannot take the focus"},
        Damage{"string where an integer belongs",
               [](auto& r) { r.Children[0].Properties[0].Value = Str("ten"); },
               "Form1.Image1.Left: an integer was expected"},
        Damage{"layout of another class",
               [](auto& r) { r.ClassName = "TOtherForm"; },
               "the layout is of class TOtherForm"},
        Damage{"two controls of one name",
               [](auto& r) { r.Children[2].ObjectName = "Button1"; },
               "a second control of the same name"},
        Damage{"unknown font style",
               [](auto& r) {
                 // A set with one known style and one unknown style; the error must name the
                 // unknown one.
                 lcl::TStreamValue set;
                 set.Type = lcl::TValueType::vaSet;
                 set.Set = {"fsBold", "fsShiny"};
                 r.Children[1].Properties.push_back({"Font.Style", set});
               },
               "unknown font style fsShiny"}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "unknown class" becomes
      // "unknown_class".
      std::string name = info.param.what;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST_F(Reader, MissingLayoutIsReported) {
  TTestForm* form = nullptr;
  // No layout was registered in this test, so the resource lookup fails.
  EXPECT_THROW(lcl::Application->CreateForm(form), lcl::EResNotFound);
}

TEST_F(Reader, DamagedBytesGiveAReadError) {
  // Unlike the previous test, a resource exists under TTestForm's name, so its damaged bytes give
  // EReadError, not EResNotFound.
  lcl::LazarusResources.Add("TTestForm", "FORMDATA", {"TPF0\x06TTes"});
  TTestForm* form = nullptr;
  EXPECT_THROW(lcl::Application->CreateForm(form), lcl::EReadError);
}

TEST_F(Reader, FailureInFormCreateIsReportedAndTheWindowStillBuilt) {
  // A copy of the class info whose FormCreate throws, used through Construct in place of
  // CreateForm.
  lcl::TFormClassInfo info = TTestForm::ClassInfo();
  for (auto& method : info.Methods)
    if (method.Name == "FormCreate")
      method.Method = lcl::TPublishedNotify(
          [](lcl::TForm&, lcl::TObject*) { throw lcl::Exception("create failed"); });
  layout::Register(layout::TestLayout());
  auto* form = new TTestForm(lcl::Application);
  form->Construct(info);
  // The exception is reported in one message box, and building still finishes, since the Timer1
  // field is bound.
  ASSERT_EQ(ws->MessageBoxTexts().size(), 1u);
  EXPECT_NE(ws->MessageBoxTexts()[0].find("create failed"), std::string::npos);
  EXPECT_NE(form->Timer1, nullptr);
}
