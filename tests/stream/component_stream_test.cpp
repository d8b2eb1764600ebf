// The binary reader and writer: every tag decodes to the documented value,
// a read stream writes back to the same bytes, and damaged data of any kind
// ends in an EReadError that says what and where.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "byte_builder.h"
#include "platform/rtl/exceptions.h"
#include "platform/stream/object_tree.h"

namespace {

using lcl::TStreamObject;
using lcl::TStreamValue;
using lcl::TValueType;

// One property of every tag, a child with a child position, an inherited
// grandchild, and collections with and without order values.
std::vector<uint8_t> EveryTagStream() {
  // Properties follow the root header as a short-string name, a tag byte and that tag's payload; a
  // zero byte ends each property list and each children list, so every object needs two End calls.
  ByteBuilder b;
  // The header takes 17 bytes: four of signature, 1+6 for the class name and 1+5 for the object
  // name. The damaged-stream offsets further down count from these.
  b.Root("TForm1", "Form1");
  // Tag 2 holds one signed byte, so 0x80 must decode as -128, not 128.
  b.Short("I8").Byte(2).Byte(0x80);
  // Tag 3 is two bytes little-endian: -1000 is 0xFC18, written as 0x18 then 0xFC.
  b.Short("I16").Byte(3).LittleEndian(-1000, 2);
  // Tag 4 is four bytes: 100000 is 0x000186A0, written A0 86 01 00.
  b.Short("I32").Byte(4).LittleEndian(100000, 4);
  // Tag 19 carries eight bytes; -5000000000 lies outside the Int32 range, so no shorter integer
  // tag could hold it.
  b.Short("I64").Byte(19).LittleEndian(-5000000000, 8);
  // Tag 5 is followed by exactly ten raw bytes, which the reader keeps undecoded in Bytes.
  b.Short("Ext").Byte(5).Raw("0123456789");
  // Tags 6 and 7 both carry a one-byte length and text; the test tells them apart by Type, since
  // an identifier does not count as text.
  b.Short("Str").Byte(6).Short("Form1");
  b.Short("Id").Byte(7).Short("FormCreate");
  // Tags 8 and 9 have no payload: the tag alone is the value.
  b.Short("No").Byte(8);
  b.Short("Yes").Byte(9);
  // Tag 10 has a four-byte length (3 here) and then that many bytes; 0 and 0xFF check that no byte
  // value is treated specially.
  b.Short("Bin").Byte(10).LittleEndian(3, 4).Byte(0).Byte(0xFF).Byte(7);
  // Tag 11 lists members as short strings until a zero byte. That zero byte is why a member cannot
  // be empty.
  b.Short("Style").Byte(11).Short("fsBold").Short("fsItalic").End();
  // Tag 12 is text with a four-byte length instead of one byte.
  b.Short("Long").Byte(12).LittleEndian(2, 4).Raw("ab");
  b.Short("Nothing").Byte(13);
  // Tags 15, 16 and 17 take four, eight and eight raw bytes, kept as Bytes.
  b.Short("Single").Byte(15).Raw("abcd");
  b.Short("Money").Byte(16).Raw("12345678");
  b.Short("When").Byte(17).Raw("87654321");
  // "Š" and U+1F600 as a surrogate pair.
  b.Short("Wide").Byte(18).LittleEndian(3, 4).LittleEndian(0x160, 2).LittleEndian(0xD83D, 2).LittleEndian(0xDE00, 2);
  // Tag 20 has a four-byte length counted in bytes of UTF-8.
  b.Short("Utf8").Byte(20).LittleEndian(3, 4).Raw("xyz");
  // Tag 1 opens a list of bare values until a zero byte, each a tag and payload with no name: here
  // the string 'a' and Int8 5.
  b.Short("Strings").Byte(1).Byte(6).Short("a").Byte(2).Byte(5).End();
  // Tag 14 opens a collection. Each item starts with a List tag (1), holds named properties and
  // ends with a zero byte. This first item has no order value, so ItemOrders stays empty.
  b.Short("Items").Byte(14).Byte(1).Short("Width").Byte(2).Byte(40).End();
  // The second item; the final zero byte closes the collection itself.
  b.Byte(1).Short("Caption").Byte(6).Short("x").End().End();
  // Each item here is preceded by an integer order value. 7 fits tag 2, but 300 exceeds 127, so it
  // takes tag 3 with two bytes. Both items are empty, so the List tag and End follow directly.
  b.Short("Ordered").Byte(14).Byte(2).Byte(7).Byte(1).End().Byte(3).LittleEndian(300, 2).Byte(1).End().End();
  // Ends the root's property list; children follow.
  b.End();
  // The low bits of the prefix byte become Flags (0xF2 gives 2). Flag 2 means an integer child
  // position comes before the header: Int8 3 here.
  b.Byte(0xF2).Byte(2).Byte(3).Object("TButton", "Button1").Short("Tag").Byte(2).Byte(1).End();
  // Prefix 0xF1 sets flag 1 with no position. This label is Button1's child, so its two zero bytes
  // end its properties and its children.
  b.Byte(0xF1).Object("TLabel", "Label1").End().End();
  // Ends Button1's children; the next zero byte ends the root's children.
  b.End();
  b.End();
  return b.Build();
}

// Returns the first property with that name. Throwing on a miss turns a missing property into a
// failed test instead of a dangling reference.
const TStreamValue& ValueOf(const TStreamObject& object, const std::string& name) {
  for (const auto& property : object.Properties) {
    if (property.Name == name) return property.Value;
  }
  throw std::runtime_error("no property " + name);
}

// Copies the characters of a literal into bytes, for comparing with raw payloads.
std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(ComponentStream, DecodesEveryTag) {
  const TStreamObject root = lcl::ReadComponentStream(EveryTagStream());
  EXPECT_EQ(root.ClassName, "TForm1");
  EXPECT_EQ(root.ObjectName, "Form1");
  EXPECT_EQ(ValueOf(root, "I8").Integer, -128);
  EXPECT_EQ(ValueOf(root, "I16").Integer, -1000);
  EXPECT_EQ(ValueOf(root, "I32").Integer, 100000);
  EXPECT_EQ(ValueOf(root, "I64").Integer, -5000000000);
  EXPECT_EQ(ValueOf(root, "I64").Type, TValueType::vaInt64);
  EXPECT_TRUE(ValueOf(root, "I64").IsInteger());
  EXPECT_EQ(ValueOf(root, "Ext").Bytes, Bytes("0123456789"));
  EXPECT_EQ(ValueOf(root, "Str").Text, "Form1");
  EXPECT_EQ(ValueOf(root, "Id").Type, TValueType::vaIdent);
  EXPECT_FALSE(ValueOf(root, "Id").IsText());
  EXPECT_EQ(ValueOf(root, "No").Type, TValueType::vaFalse);
  EXPECT_EQ(ValueOf(root, "Yes").Type, TValueType::vaTrue);
  EXPECT_TRUE(ValueOf(root, "Yes").IsBoolean());
  EXPECT_EQ(ValueOf(root, "Bin").Bytes, (std::vector<uint8_t>{0, 0xFF, 7}));
  EXPECT_EQ(ValueOf(root, "Style").Set, (std::vector<std::string>{"fsBold", "fsItalic"}));
  EXPECT_EQ(ValueOf(root, "Long").Text, "ab");
  EXPECT_EQ(ValueOf(root, "Nothing").Type, TValueType::vaNil);
  EXPECT_EQ(ValueOf(root, "Single").Bytes, Bytes("abcd"));
  EXPECT_EQ(ValueOf(root, "Money").Bytes, Bytes("12345678"));
  EXPECT_EQ(ValueOf(root, "When").Bytes, Bytes("87654321"));
  // Three UTF-16 code units: 0x160 becomes C5 A0, and the pair D83D DE00 combines to U+1F600,
  // which becomes F0 9F 98 80.
  EXPECT_EQ(ValueOf(root, "Wide").Text, "\xC5\xA0\xF0\x9F\x98\x80");
  EXPECT_TRUE(ValueOf(root, "Wide").IsText());
  EXPECT_EQ(ValueOf(root, "Utf8").Text, "xyz");

  const TStreamValue& list = ValueOf(root, "Strings");
  ASSERT_EQ(list.Items.size(), 2u);
  EXPECT_EQ(list.Items[0].Text, "a");
  EXPECT_EQ(list.Items[1].Integer, 5);

  const TStreamValue& items = ValueOf(root, "Items");
  ASSERT_EQ(items.Items.size(), 2u);
  EXPECT_TRUE(items.ItemOrders.empty());
  EXPECT_EQ(items.Items[0].Properties.at(0).Name, "Width");
  EXPECT_EQ(items.Items[0].Properties.at(0).Value.Integer, 40);
  EXPECT_EQ(items.Items[1].Properties.at(0).Value.Text, "x");
  EXPECT_EQ(ValueOf(root, "Ordered").ItemOrders, (std::vector<int64_t>{7, 300}));

  // Only Button1 is a direct child; the label sits under it.
  ASSERT_EQ(root.Children.size(), 1u);
  const TStreamObject& button = root.Children[0];
  EXPECT_EQ(button.ObjectName, "Button1");
  EXPECT_EQ(button.Flags, 2);
  EXPECT_EQ(button.ChildPosition, 3);
  ASSERT_EQ(button.Children.size(), 1u);
  EXPECT_EQ(button.Children[0].Flags, 1);
  EXPECT_EQ(button.Children[0].ClassName, "TLabel");
}

TEST(ComponentStream, WritesAReadStreamBackByteForByte) {
  const std::vector<uint8_t> original = EveryTagStream();
  // The test requires every value here to already use the form the writer chooses, so reading and
  // writing must give identical bytes.
  EXPECT_EQ(lcl::WriteComponentStream(lcl::ReadComponentStream(original)), original);
}

// Each entry: a stream with one fault, and the parts its message must name.
struct DamagedStream {
  const char* name;
  std::vector<uint8_t> bytes;
  std::vector<std::string> message_parts;

  // Gives gtest the entry's name to print instead of a dump of the byte vector.
  friend void PrintTo(const DamagedStream& damaged, std::ostream* out) { *out << damaged.name; }
};

std::vector<DamagedStream> DamagedStreams() {
  // The root header alone, left open so each entry appends its own damage.
  auto form = [] { return ByteBuilder().Root("TForm1", "Form1"); };
  // Closes the root's properties and starts child Image2 with no prefix byte, so messages give its
  // path as Form1.Image2.
  auto image2 = [&form] { return form().End().Object("TImage", "Image2"); };
  // Offsets count from the first byte. In UnknownTag, the 17-byte header plus the 5-byte name Left
  // put the tag at 22. In BinaryLengthPastEnd, 17 + 1 End + 14 for Image2's header + 13 for
  // Picture.Data + 1 tag byte put the length field at 46.
  return {
      {"BadSignature", ByteBuilder().Raw("TPF1").Object("TForm1", "Form1").End().End().Build(),
       {"signature", "byte offset 0"}},
      {"ShortSignature", Bytes("TP"), {"signature"}},
      {"UnknownTag", form().Short("Left").Byte(21).Build(), {"unknown value tag 21", "Form1", "Left", "offset 22"}},
      {"NullAsValue", form().Short("Left").Byte(0).Build(), {"list end", "Left"}},
      {"BinaryLengthPastEnd",
       image2().Short("Picture.Data").Byte(10).LittleEndian(1000, 4).Raw("abc").Build(),
       {"binary data length 1000 runs past the end", "Form1.Image2", "Picture.Data", "offset 46"}},
      {"BinaryLengthHuge", image2().Short("Picture.Data").Byte(10).LittleEndian(0x7FFFFFFF, 4).Build(),
       {"runs past the end", "Picture.Data"}},
      {"NegativeLength", form().Short("Text").Byte(12).LittleEndian(-1, 4).Build(),
       {"negative", "Text"}},
      {"WideCountPastEnd", form().Short("Hint").Byte(18).LittleEndian(2, 4).Raw("ab").Build(),
       {"WString value length 2 runs past the end", "Hint"}},
      {"UnpairedSurrogate", form().Short("Hint").Byte(18).LittleEndian(1, 4).LittleEndian(0xD800, 2).Build(),
       {"surrogate", "Hint"}},
      {"TruncatedInt16", form().Short("Height").Byte(3).Byte(0xED).Build(),
       {"end of data in an Int16 value", "Height"}},
      {"TruncatedChildName", form().End().Short("TImage").Byte(6).Raw("Ima").Build(),
       {"object name", "Form1.<child 1>"}},
      {"TrailingBytes", form().End().End().Raw("xy").Build(), {"2 bytes after the end of the root object"}},
      {"EmptyClassName", form().End().Byte(0xF1).Short("").Short("Image1").Build(), {"empty class name", "<child 1>"}},
      {"UnknownPrefixFlags", form().End().Byte(0xF8).Object("TImage", "Image1").Build(), {"prefix flags 8"}},
      {"ChildPositionNotInteger", form().End().Byte(0xF2).Byte(6).Short("x").Build(),
       {"child position has tag 6"}},
      {"ListItemTruncated", form().Short("Lines").Byte(1).Byte(6).Short("a").Byte(6).Byte(9).Build(),
       {"Lines[1]"}},
      {"CollectionItemWithoutList", form().Short("Items").Byte(14).Byte(6).Build(),
       {"does not start with a List tag", "Items[0]"}},
      {"CollectionMixesOrders",
       form().Short("Items").Byte(14).Byte(2).Byte(1).Byte(1).End().Byte(1).End().End().End().End().Build(),
       {"mix stored order values", "Items[1]"}},
      {"SetWithoutEnd", form().Short("Font.Style").Byte(11).Short("fsBold").Build(),
       {"set member", "Font.Style"}},
  };
}

class DamagedStreamTest : public testing::TestWithParam<DamagedStream> {};

TEST_P(DamagedStreamTest, ThrowsReadErrorNamingThePlace) {
  const DamagedStream& damaged = GetParam();
  try {
    lcl::ReadComponentStream(damaged.bytes);
    // Reached only when nothing was thrown. An exception of another type escapes the catch, and
    // gtest fails the test on it.
    FAIL() << "no error for " << damaged.name;
  } catch (const lcl::EReadError& error) {
    const std::string message = error.what();
    // Each part is looked up on its own, so the failure output names exactly the parts that are
    // missing.
    for (const std::string& part : damaged.message_parts) {
      EXPECT_NE(message.find(part), std::string::npos) << "'" << part << "' missing from: " << message;
    }
  }
}

// Entries are named by their name field, which therefore must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Faults, DamagedStreamTest, testing::ValuesIn(DamagedStreams()),
                         [](const auto& info) { return std::string(info.param.name); });

// Every proper prefix, from the empty one up to one byte short, must be refused with EReadError
// rather than read as a smaller tree.
TEST(ComponentStream, EveryTruncationThrowsReadError) {
  const std::vector<uint8_t> whole = EveryTagStream();
  for (size_t length = 0; length < whole.size(); ++length) {
    const std::span<const uint8_t> prefix(whole.data(), length);
    EXPECT_THROW(lcl::ReadComponentStream(prefix), lcl::EReadError) << "prefix of " << length << " bytes";
  }
}

// Each List tag opens a level and each zero byte closes one; the last two zero bytes close the
// root's properties and children.
std::vector<uint8_t> NestedLists(int depth) {
  ByteBuilder b;
  b.Root("TForm1", "Form1").Short("Deep");
  for (int i = 0; i < depth; ++i) b.Byte(1);
  for (int i = 0; i < depth; ++i) b.End();
  return b.End().End().Build();
}

// Each level is a prefix-less header plus a zero byte ending its properties, so the next object
// becomes its child. The second loop closes the children lists, innermost first.
std::vector<uint8_t> NestedObjects(int depth) {
  ByteBuilder b;
  b.Raw("TPF0");
  for (int i = 0; i < depth; ++i) b.Object("TPanel", "P").End();
  for (int i = 0; i < depth; ++i) b.End();
  return b.Build();
}

// 63 nested lists under the root pass and 64 fail; 64 nested objects pass and 65 fail. 100000
// lists must give the same message as 64.
TEST(ComponentStream, NestingHasALimit) {
  EXPECT_NO_THROW(lcl::ReadComponentStream(NestedLists(63)));
  EXPECT_NO_THROW(lcl::ReadComponentStream(NestedObjects(64)));
  for (const auto& deep : {NestedLists(64), NestedLists(100000), NestedObjects(65)}) {
    try {
      lcl::ReadComponentStream(deep);
      FAIL() << "no error for deep nesting";
    } catch (const lcl::EReadError& error) {
      EXPECT_NE(std::string(error.what()).find("nesting deeper than 64"), std::string::npos) << error.what();
    }
  }
}

// Trees the writer refuses, as their bytes would not read back as the tree.
TEST(ComponentStream, WriterRefusesValuesItsTagsCannotHold) {
  // Builds the smallest root that carries one value, so any refusal comes from that value.
  auto with_value = [](TStreamValue value) {
    TStreamObject root;
    root.ClassName = "TForm1";
    root.ObjectName = "Form1";
    root.Properties.push_back({"Prop", std::move(value)});
    return root;
  };
  auto value_of = [](TValueType type) {
    TStreamValue value;
    value.Type = type;
    return value;
  };
  // 256 bytes cannot fit the one-byte length of tag 6.
  TStreamValue long_short_string = value_of(TValueType::vaString);
  long_short_string.Text = std::string(256, 'x');
  // 128 lies outside the Int8 range of -128 to 127.
  TStreamValue wide_int8 = value_of(TValueType::vaInt8);
  wide_int8.Integer = 128;
  // Tag 5 is read back as exactly ten bytes, so three bytes could not round-trip.
  TStreamValue short_extended = value_of(TValueType::vaExtended);
  short_extended.Bytes = {1, 2, 3};
  // A zero tag byte is read as the end of a list, never as a value.
  TStreamValue null_value = value_of(TValueType::vaNull);
  TStreamValue bad_utf8_wide = value_of(TValueType::vaWString);
  // A lone lead byte is not complete UTF-8, so it has no UTF-16 form to write.
  bad_utf8_wide.Text = "\xC5";
  TStreamValue empty_member = value_of(TValueType::vaSet);
  // An empty member would be written as a zero length byte, which the reader takes as the end of
  // the set.
  empty_member.Set = {""};
  for (const TStreamValue& value :
       {long_short_string, wide_int8, short_extended, null_value, bad_utf8_wide, empty_member}) {
    try {
      lcl::WriteComponentStream(with_value(value));
      FAIL() << "no error for tag " << static_cast<int>(value.Type);
    } catch (const lcl::Exception& error) {
      EXPECT_NE(std::string(error.what()).find("object Form1, property Prop"), std::string::npos) << error.what();
    }
  }
}

}  // namespace
