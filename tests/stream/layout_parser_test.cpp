// The text form: each kind of value becomes the tag the stream stores it
// with, the picture function builds its binary value from a file, and every
// error names the file, line and column.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/stream/object_tree.h"
#include "rescomp/compile_error.h"
#include "rescomp/layout_parser.h"

namespace {

using lcl::TStreamValue;
using lcl::TValueType;

// Serves picture files from memory; anything else is "not found".
struct FakeFiles {
  // Maps paths to contents; only paths stored here can be loaded.
  std::map<std::string, std::vector<uint8_t>> files;
  // Every path the loader was asked for, in order, including ones not found.
  std::vector<std::string> requested;

  // The loader captures this, so the FakeFiles object must outlive every call to it.
  rescomp::FileLoader Loader() {
    return [this](const std::string& path) {
      requested.push_back(path);
      const auto found = files.find(path);
      // This message text must appear inside the parser's error, as the MissingPictureFile case
      // checks.
      if (found == files.end()) throw std::runtime_error("no such file");
      return found->second;
    };
  }
};

// Without files, a local empty set serves the loader, so any picture reference fails; that loader
// must not be used after the call returns. The name form.lfm is what every error message must
// start with.
lcl::TStreamObject Parse(const std::string& text, FakeFiles* files = nullptr) {
  FakeFiles none;
  return rescomp::ParseLayoutText(text, "form.lfm", (files ? files : &none)->Loader());
}

TStreamValue ParseValue(const std::string& value_text) {
  return Parse("object A: T\n  P = " + value_text + "\nend\n").Properties.at(0).Value;
}

// Fields left at their defaults assert that Integer stays 0 and that Text and Set stay empty for
// that case.
struct ValueCase {
  std::string text;
  TValueType type;
  int64_t integer = 0;
  std::string string = {};
  std::vector<std::string> set = {};

  // Prints only the first 30 characters, so the 256-character cases stay readable.
  friend void PrintTo(const ValueCase& c, std::ostream* out) { *out << c.text.substr(0, 30); }
};

class ValueTest : public testing::TestWithParam<ValueCase> {};

TEST_P(ValueTest, GetsTheSmallestFittingTag) {
  const ValueCase& c = GetParam();
  const TStreamValue value = ParseValue(c.text);
  EXPECT_EQ(value.Type, c.type);
  EXPECT_EQ(value.Integer, c.integer);
  EXPECT_EQ(value.Text, c.string);
  EXPECT_EQ(value.Set, c.set);
}

using enum TValueType;

// Each size boundary is covered. 127 fits Int8 and 128 needs Int16; -32769 is one below the Int16
// range; 2147483648 is 2^31, one past Int32, so it takes Int64. A space after the minus sign is
// accepted. 255 quoted bytes still make a short string, while 256 take vaUTF8String. #$160 is a
// hex character code stored as UTF-8 C5 A0. True and false match in any letter case, and a dotted
// name stays one identifier.
INSTANTIATE_TEST_SUITE_P(
    Values, ValueTest,
    testing::Values(ValueCase{"0", vaInt8}, ValueCase{"127", vaInt8, 127}, ValueCase{"128", vaInt16, 128},
                    ValueCase{"-128", vaInt8, -128}, ValueCase{"- 129", vaInt16, -129},
                    ValueCase{"32767", vaInt16, 32767}, ValueCase{"-32769", vaInt32, -32769},
                    ValueCase{"2147483648", vaInt64, 2147483648},
                    ValueCase{"-9223372036854775808", vaInt64, INT64_MIN},
                    ValueCase{"9223372036854775807", vaInt64, INT64_MAX},
                    ValueCase{"'it''s'", vaString, 0, "it's"}, ValueCase{"''", vaString, 0, ""},
                    ValueCase{"'a'#10'b'", vaString, 0, "a\nb"}, ValueCase{"#$160'tart'", vaString, 0, "\xC5\xA0tart"},
                    ValueCase{"'ab' +\n    'cd' + #33", vaString, 0, "abcd!"},
                    ValueCase{"'" + std::string(255, 'x') + "'", vaString, 0, std::string(255, 'x')},
                    ValueCase{"'" + std::string(256, 'x') + "'", vaUTF8String, 0, std::string(256, 'x')},
                    ValueCase{"True", vaTrue}, ValueCase{"false", vaFalse}, ValueCase{"nil", vaNil},
                    ValueCase{"Button1Click", vaIdent, 0, "Button1Click"},
                    ValueCase{"Panel1.Button1", vaIdent, 0, "Panel1.Button1"}, ValueCase{"[]", vaSet},
                    ValueCase{"[fsBold, fsItalic]", vaSet, 0, "", {"fsBold", "fsItalic"}}));

// Hex pairs may be separated by spaces and newlines and may use either letter case.
TEST(LayoutParser, ReadsBinaryHex) {
  const TStreamValue value = ParseValue("{\n  0A ff\n  10 }");
  EXPECT_EQ(value.Type, vaBinary);
  EXPECT_EQ(value.Bytes, (std::vector<uint8_t>{0x0A, 0xFF, 0x10}));
}

// A plain object gets flags 0 and inherited gives 1. A bracketed position adds 2 and stores the
// position, and inline gives 4. Comments starting with // run to the end of the line.
TEST(LayoutParser, BuildsTheTreeWithFlagsAndOrder) {
  const auto root = Parse(
      "// a comment\n"
      "object Form1: TForm1 // another\n"
      "  Font.Style = []\n"
      "  object Image1: TImage\n"
      "  end\n"
      "  inherited Panel1: TPanel [2]\n"
      "    inline Frame1: TFrame1\n"
      "    end\n"
      "  end\n"
      "end\n");
  EXPECT_EQ(root.ClassName, "TForm1");
  EXPECT_EQ(root.Properties.at(0).Name, "Font.Style");
  ASSERT_EQ(root.Children.size(), 2u);
  EXPECT_EQ(root.Children[0].ObjectName, "Image1");
  EXPECT_EQ(root.Children[0].Flags, 0);
  EXPECT_EQ(root.Children[1].Flags, 1 | 2);
  EXPECT_EQ(root.Children[1].ChildPosition, 2);
  EXPECT_EQ(root.Children[1].Children.at(0).Flags, 4);
}

// The binary value is the class name as a short string, then a four-byte little-endian length,
// then the file's bytes.
TEST(LayoutParser, PictureEmbedsTheFileWithClassAndLength) {
  FakeFiles files;
  files.files["art/title.jpg"] = {0xFF, 0xD8, 0xFF};
  const auto root = Parse("object A: T\n  Picture.Data = Picture('TJpegImage', 'art/title.jpg')\nend\n", &files);
  // The loader gets the path exactly as written, and only once.
  EXPECT_EQ(files.requested, (std::vector<std::string>{"art/title.jpg"}));
  const TStreamValue& value = root.Properties.at(0).Value;
  EXPECT_EQ(value.Type, vaBinary);
  // The explicit length 15 is needed because the literal holds zero bytes: 0x0A (10, the length of
  // TJpegImage), the ten letters, then 03 00 00 00 for three file bytes.
  const std::string expected = std::string("\x0ATJpegImage\x03\x00\x00\x00", 15) + "\xFF\xD8\xFF";
  EXPECT_EQ(std::string(value.Bytes.begin(), value.Bytes.end()), expected);
}

struct ErrorCase {
  const char* name;
  std::string text;
  int line;
  int column;
  std::string message;

  friend void PrintTo(const ErrorCase& c, std::ostream* out) { *out << c.name; }
};

class ParseErrorTest : public testing::TestWithParam<ErrorCase> {};

// Each case must report its place through Line and Column, begin its message with
// form.lfm:line:column:, and contain the expected text.
TEST_P(ParseErrorTest, NamesFileLineAndColumn) {
  const ErrorCase& c = GetParam();
  try {
    Parse(c.text);
    FAIL() << "no error";
  } catch (const rescomp::CompileError& error) {
    EXPECT_EQ(error.Line(), c.line) << error.what();
    EXPECT_EQ(error.Column(), c.column) << error.what();
    const std::string where = "form.lfm:" + std::to_string(c.line) + ":" + std::to_string(c.column) + ": ";
    // rfind starting at 0 can only match at the front, so this is a prefix test.
    EXPECT_EQ(std::string(error.what()).rfind(where, 0), 0u) << error.what();
    EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
  }
}

// Columns count from 1. In NoColon, TForm1 starts at column 14. In ColumnsCountCharacters the 5
// sits at column 17 because Š counts once though it is two bytes. In Float the error points at the
// dot, column 10. The picture path errors point at the opening quote of the second argument,
// column 29; EmptyGraphicClass points at the first argument, column 15. 9223372036854775808 is one
// past INT64_MAX.
INSTANTIATE_TEST_SUITE_P(
    Errors, ParseErrorTest,
    testing::Values(
        ErrorCase{"NoObject", "Left = 1", 1, 1, "expected 'object', found identifier 'Left'"},
        ErrorCase{"LongPropertyName", "object A: T\n  " + std::string(200, 'a') + "." + std::string(60, 'b') + " = 1\nend",
                  2, 3, "a property name longer than 255 bytes"},
        ErrorCase{"NoColon", "object Form1 TForm1\nend", 1, 14, "expected ':'"},
        ErrorCase{"NoEnd", "object A: T\n  Left = 1\n", 3, 1, "expected a property, 'object' or 'end', found end of file"},
        ErrorCase{"NoEquals", "object A: T\n  Left 1\nend", 2, 8, "expected '='"},
        ErrorCase{"NoValue", "object A: T\n  Left =\nend", 3, 1, "expected a value"},
        ErrorCase{"ColumnsCountCharacters", "object A: T\n  Caption = '\xC5\xA0' 5\nend", 2, 17, "found integer 5"},
        ErrorCase{"UnterminatedString", "object A: T\n  Caption = 'abc\nend", 2, 13, "unterminated string"},
        ErrorCase{"PlusWithoutString", "object A: T\n  Caption = 'a' + 1\nend", 2, 19, "expected a string after '+'"},
        ErrorCase{"BadCharacterCode", "object A: T\n  Caption = #xyz\nend", 2, 14, "digits of a character code"},
        ErrorCase{"SurrogateCode", "object A: T\n  Caption = #55296\nend", 2, 13, "surrogate"},
        ErrorCase{"OddHex", "object A: T\n  Data = { 0A 1 }\nend", 2, 17, "odd number of hex digits"},
        ErrorCase{"BadHex", "object A: T\n  Data = { 0G }\nend", 2, 13, "expected a hex digit"},
        ErrorCase{"UnterminatedBinary", "object A: T\n  Data = { 0A", 2, 10, "missing '}'"},
        ErrorCase{"IntegerTooLarge", "object A: T\n  Tag = 9223372036854775808\nend", 2, 9, "out of range"},
        ErrorCase{"Float", "object A: T\n  Tag = 1.5\nend", 2, 10, "floating-point"},
        ErrorCase{"SetWithoutComma", "object A: T\n  Style = [a b]\nend", 2, 14, "expected ',' or ']'"},
        ErrorCase{"PropertyAfterChild", "object A: T\n  object B: T\n  end\n  Left = 1\nend", 4, 3, "properties come first"},
        ErrorCase{"TextAfterRoot", "object A: T\nend\nend", 3, 1, "expected end of file"},
        ErrorCase{"UnknownFunction", "object A: T\n  P = Image('x')\nend", 2, 7, "unknown function 'Image'"},
        ErrorCase{"StrayCharacter", "object A: T\n  Left = 1;\nend", 2, 11, "unexpected character ';'"},
        ErrorCase{"AbsolutePicturePath", "object A: T\n  P = Picture('TJpegImage', '/etc/passwd')\nend", 2, 29,
                  "must be relative"},
        ErrorCase{"PicturePathLeavesFolder", "object A: T\n  P = Picture('TJpegImage', 'a/../../x.jpg')\nend", 2, 29,
                  "must not contain '..'"},
        ErrorCase{"MissingPictureFile", "object A: T\n  P = Picture('TJpegImage', 'gone.jpg')\nend", 2, 29,
                  "cannot read the picture file 'gone.jpg': no such file"},
        ErrorCase{"EmptyGraphicClass", "object A: T\n  P = Picture('', 'x.jpg')\nend", 2, 15, "graphic class name"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutParser, RefusesDeepNesting) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "object A: T\n";
  for (int i = 0; i < 40; ++i) text += "end\n";
  try {
    Parse(text);
    FAIL() << "no error";
  } catch (const rescomp::CompileError& error) {
    EXPECT_EQ(error.Line(), 33);
    EXPECT_NE(std::string(error.what()).find("nested deeper than 32"), std::string::npos) << error.what();
  }
}

}  // namespace
