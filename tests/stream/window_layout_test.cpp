// The main window's layout as the build compiles it from resources/: every
// stored value with its tag, the order of the children, the embedded title
// picture, and the round trip through the binary reader and writer.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "platform/stream/object_tree.h"
#include "rescomp/file_io.h"
#include "rescomp/layout_compiler.h"

namespace {

using lcl::TStreamObject;
using lcl::TValueType;

// SOURCE_DIR comes from the build, so the test reads the same resources the build compiles.
const std::filesystem::path kResources = std::filesystem::path(SOURCE_DIR) / "resources";

// When the value holds std::monostate, only the tag is checked.
struct ExpectedProperty {
  std::string name;
  TValueType type;
  std::variant<std::monostate, int64_t, std::string, std::vector<std::string>> value;
};

struct ExpectedObject {
  std::string class_name;
  std::string name;
  std::vector<ExpectedProperty> properties;
};

using enum TValueType;
using Set = std::vector<std::string>;

// The root comes first, then its children in stream order. Each tag follows from the value: 750
// exceeds 127, so Left takes Int16, while 64 and -20 fit Int8. The Caption Štart is stored as
// UTF-8 in a short string.
const std::vector<ExpectedObject> kExpectedObjects = {
    {"TForm1",
     "Form1",
     {{"Left", vaInt16, 750},
      {"Height", vaInt16, 1005},
      {"Top", vaInt16, 163},
      {"Width", vaInt16, 596},
      {"ActiveControl", vaIdent, "Button1"},
      {"Caption", vaString, "Form1"},
      {"ClientHeight", vaInt16, 1005},
      {"ClientWidth", vaInt16, 596},
      {"OnCreate", vaIdent, "FormCreate"},
      {"LCLVersion", vaString, "0.9.28.2"}}},
    {"TImage",
     "Image1",
     {{"Left", vaInt8, 64},
      {"Height", vaInt16, 568},
      {"Top", vaInt16, 304},
      {"Width", vaInt16, 463},
      {"OnClick", vaIdent, "Image1Click"},
      {"OnMouseDown", vaIdent, "Image1MouseDown"}}},
    {"TImage",
     "Image2",
     {{"Left", vaInt8, 64},
      {"Height", vaInt16, 608},
      {"Top", vaInt16, 304},
      {"Width", vaInt16, 465},
      {"Picture.Data", vaBinary, {}}}},
    {"TButton",
     "Button1",
     {{"Left", vaInt16, 408},
      {"Height", vaInt8, 81},
      {"Top", vaInt16, 200},
      {"Width", vaInt8, 121},
      {"Caption", vaString, "\xC5\xA0tart"},
      {"Font.Height", vaInt8, -20},
      {"Font.Name", vaString, "Sans"},
      {"Font.Style", vaSet, Set{"fsBold"}},
      {"OnClick", vaIdent, "Button1Click"},
      {"ParentFont", vaFalse, {}},
      {"TabOrder", vaInt8, 0}}},
    {"TEdit",
     "Edit1",
     {{"Left", vaInt8, 64},
      {"Height", vaInt8, 38},
      {"Top", vaInt16, 240},
      {"Width", vaInt16, 160},
      {"Font.Height", vaInt8, -23},
      {"Font.Name", vaString, "Sans"},
      {"Font.Style", vaSet, Set{"fsBold"}},
      {"OnChange", vaIdent, "Edit1Change"},
      {"ParentFont", vaFalse, {}},
      {"TabOrder", vaInt8, 1},
      {"Text", vaString, "Edit1"}}},
    {"TTimer",
     "Timer1",
     {{"Enabled", vaFalse, {}},
      {"Interval", vaInt8, 100},
      {"OnTimer", vaIdent, "Timer1Timer"},
      {"left", vaInt16, 496},
      {"top", vaInt8, 16}}},
};

// Checks class, name, zero flags and the exact count and order of properties. SCOPED_TRACE adds
// the object and property name to any failure.
void ExpectObject(const TStreamObject& object, const ExpectedObject& expected) {
  SCOPED_TRACE(expected.name);
  EXPECT_EQ(object.ClassName, expected.class_name);
  EXPECT_EQ(object.ObjectName, expected.name);
  EXPECT_EQ(object.Flags, 0);
  ASSERT_EQ(object.Properties.size(), expected.properties.size());
  for (size_t i = 0; i < expected.properties.size(); ++i) {
    const auto& actual = object.Properties[i];
    const auto& want = expected.properties[i];
    SCOPED_TRACE(want.name);
    EXPECT_EQ(actual.Name, want.name);
    EXPECT_EQ(actual.Value.Type, want.type);
    // Only the alternative the expectation holds is compared.
    if (const auto* integer = std::get_if<int64_t>(&want.value)) {
      EXPECT_EQ(actual.Value.Integer, *integer);
    }
    if (const auto* text = std::get_if<std::string>(&want.value)) {
      EXPECT_EQ(actual.Value.Text, *text);
    }
    if (const auto* set = std::get_if<Set>(&want.value)) {
      EXPECT_EQ(actual.Value.Set, *set);
    }
  }
}

class WindowLayout : public testing::Test {
 protected:
  // Compiles the layout from disk for each test, and reads the picture file to compare against.
  void SetUp() override {
    stream_ = rescomp::CompileLayoutFile(kResources / "unit1.lfm");
    picture_ = rescomp::ReadWholeFile(kResources / "title.jpg");
  }

  std::vector<uint8_t> stream_;
  std::vector<uint8_t> picture_;
};

TEST_F(WindowLayout, HoldsEveryStoredValueInOrder) {
  const TStreamObject root = lcl::ReadComponentStream(stream_);
  ExpectObject(root, kExpectedObjects[0]);
  ASSERT_EQ(root.Children.size(), kExpectedObjects.size() - 1);
  for (size_t i = 0; i < root.Children.size(); ++i) {
    ExpectObject(root.Children[i], kExpectedObjects[i + 1]);
    EXPECT_TRUE(root.Children[i].Children.empty());
  }
}

TEST_F(WindowLayout, EmbedsTheTitlePictureAsJpegImage) {
  const TStreamObject root = lcl::ReadComponentStream(stream_);
  // Image2 is the second child, and Picture.Data is its fifth property.
  const std::vector<uint8_t>& data = root.Children.at(1).Properties.at(4).Value.Bytes;
  // 0x0A is 10, the length of TJpegImage, which gives an 11-byte prefix ahead of the four-byte
  // length.
  const std::string class_prefix = "\x0ATJpegImage";
  ASSERT_EQ(data.size(), class_prefix.size() + 4 + picture_.size());
  EXPECT_EQ(std::string(data.begin(), data.begin() + 11), class_prefix);
  // Bytes 11 to 14 hold the little-endian length. The top byte is widened to uint32_t before the
  // 24-bit shift, so values of 0x80 and up do not go past int.
  const uint32_t stored_length = data[11] | data[12] << 8 | data[13] << 16 | static_cast<uint32_t>(data[14]) << 24;
  EXPECT_EQ(stored_length, picture_.size());
  // The file bytes start right after the length, at offset 15.
  EXPECT_TRUE(std::equal(picture_.begin(), picture_.end(), data.begin() + 15));
}

// Everything but the picture takes 730 bytes when each value has its
// smallest tag; a different tag choice anywhere changes the size.
TEST_F(WindowLayout, StreamIsTheSmallestEncoding) {
  EXPECT_EQ(std::string(stream_.begin(), stream_.begin() + 4), "TPF0");
  EXPECT_EQ(stream_.size(), 730 + picture_.size());
}

TEST_F(WindowLayout, ReadAndWrittenAgainGivesTheSameBytes) {
  // Compiling must already choose the forms the writer chooses, or this round trip would change
  // bytes.
  EXPECT_EQ(lcl::WriteComponentStream(lcl::ReadComponentStream(stream_)), stream_);
}

}  // namespace
