#pragma once
// The tree that a component stream holds: objects with their class, name,
// properties in stored order, and children in creation order. The binary
// reader builds it from bytes; the form loader applies it to components;
// the build's resource compiler writes it back to bytes.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace lcl {

// The value tags of the binary stream.
enum class TValueType : uint8_t {
  vaNull = 0,
  vaList = 1,
  vaInt8 = 2,
  vaInt16 = 3,
  vaInt32 = 4,
  vaExtended = 5,
  vaString = 6,
  vaIdent = 7,
  vaFalse = 8,
  vaTrue = 9,
  vaBinary = 10,
  vaSet = 11,
  vaLString = 12,
  vaNil = 13,
  vaCollection = 14,
  vaSingle = 15,
  vaCurrency = 16,
  vaDate = 17,
  vaWString = 18,
  vaInt64 = 19,
  vaUTF8String = 20,
};

struct TStreamProperty;

// The byte layout shared by every reader and writer of the stream.
namespace stream_format {
inline constexpr uint8_t kPrefixMark = 0xF0;  // upper nibble of an object's optional prefix
inline constexpr uint8_t kInheritedFlag = 0x01;
inline constexpr uint8_t kChildPositionFlag = 0x02;
inline constexpr uint8_t kInlineFlag = 0x04;
inline constexpr uint8_t kKnownFlags = kInheritedFlag | kChildPositionFlag | kInlineFlag;
inline constexpr size_t kMaxShortString = 255;
inline constexpr uint8_t kLastTag = static_cast<uint8_t>(TValueType::vaUTF8String);
}  // namespace stream_format

struct TStreamValue {
  TValueType Type = TValueType::vaNull;
  int64_t Integer = 0;             // vaInt8, vaInt16, vaInt32, vaInt64
  std::string Text;                // vaString, vaIdent, vaLString, vaUTF8String; vaWString as UTF-8
  std::vector<std::string> Set;    // vaSet members, in stored order
  std::vector<uint8_t> Bytes;      // vaBinary; the raw payload of vaExtended, vaSingle, vaCurrency, vaDate
  std::vector<TStreamValue> Items; // vaList items; vaCollection items (each a vaList)
  std::vector<TStreamProperty> Properties;  // the properties of a vaCollection item
  // For vaCollection items stored with an order value: that value, else unset.
  std::vector<int64_t> ItemOrders;

  bool IsInteger() const;
  bool IsText() const;  // any of the string tags
  bool IsBoolean() const { return Type == TValueType::vaFalse || Type == TValueType::vaTrue; }
};

struct TStreamProperty {
  std::string Name;  // may be a dotted path such as "Font.Height"
  TStreamValue Value;
};

struct TStreamObject {
  uint8_t Flags = 0;        // the prefix's flags: 1 inherited, 2 child position, 4 inline
  int64_t ChildPosition = 0;  // when flag 2 is set
  std::string ClassName;
  std::string ObjectName;
  std::vector<TStreamProperty> Properties;
  std::vector<TStreamObject> Children;
};

// Reads a whole stream, signature "TPF0" first. Throws EReadError naming what
// is wrong and where (object and property) for truncated or malformed bytes
// and for trailing bytes after the root object.
TStreamObject ReadComponentStream(std::span<const uint8_t> bytes);

// Writes the tree back with the tags it holds; ReadComponentStream of the
// result gives the same tree, and a read stream written again gives the same
// bytes, but for two longer forms that the reader takes and the writer never
// makes: a prefix byte without flags, which is left out, and a child position
// or collection order with a wider integer tag than its value needs, which
// gets the smallest.
std::vector<uint8_t> WriteComponentStream(const TStreamObject& root);

}  // namespace lcl
