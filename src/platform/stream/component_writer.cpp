// The binary writer: each value goes out with the tag it holds. Values that
// cannot be written under their tag (a short string over 255 bytes, an
// integer outside its tag's range, a float payload of the wrong size) are
// refused with an Exception naming the object and the property.
//
// Two things carry no tag in the tree: the prefix byte is written only when
// a flag is set, and child positions and collection orders take the
// smallest integer tag. A stream stored otherwise reads back to the same
// tree but not to the same bytes.

#include <limits>
#include <string>

#include "platform/rtl/exceptions.h"
#include "platform/stream/object_tree.h"
#include "platform/stream/unicode.h"

namespace lcl {
namespace {

using lcl::stream_format::kPrefixMark;
using lcl::stream_format::kKnownFlags;
using lcl::stream_format::kChildPositionFlag;
using lcl::stream_format::kMaxShortString;


// Writes into out_, which WriteStream moves out at the end, so each writer serves one stream.
// object_path_ and property_ are dotted texts used only in error messages.
class ComponentWriter {
 public:
  // The signature comes first, then the root object with everything nested in it.
  std::vector<uint8_t> WriteStream(const TStreamObject& root) {
    for (const char c : {'T', 'P', 'F', '0'}) out_.push_back(static_cast<uint8_t>(c));
    WriteObject(root);
    return std::move(out_);
  }

 private:
  // Throws the base Exception, not EReadError.
  [[noreturn]] void Fail(const std::string& what) const {
    std::string message = "Cannot write component stream: " + what;
    if (!object_path_.empty()) message += ", object " + object_path_;
    if (!property_.empty()) message += ", property " + property_;
    throw Exception(message);
  }

  void WriteByte(uint8_t byte) { out_.push_back(byte); }

  void WriteTag(TValueType type) { WriteByte(static_cast<uint8_t>(type)); }

  // Writes the two's-complement bits low byte first and truncates them to size bytes; callers
  // check the range first. Example: −2 with size 2 gives FE FF.
  void WriteLittleEndian(int64_t value, size_t size) {
    const auto bits = static_cast<uint64_t>(value);
    for (size_t i = 0; i < size; ++i) WriteByte(static_cast<uint8_t>(bits >> (8 * i)));
  }

  void WriteRaw(const void* data, size_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    out_.insert(out_.end(), bytes, bytes + size);
  }

  // Oversized text is refused before anything is written, because the length must fit in one byte.
  void WriteShortString(const std::string& text, const std::string& what) {
    if (text.size() > kMaxShortString) {
      Fail(what + " of " + std::to_string(text.size()) + " bytes is longer than 255 bytes");
    }
    WriteByte(static_cast<uint8_t>(text.size()));
    WriteRaw(text.data(), text.size());
  }

  void WriteLength(size_t length, const std::string& what) {
    // The limit is the int32 maximum because the reader takes the length as a signed 4-byte value
    // and refuses negatives.
    if (length > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
      Fail(what + " of " + std::to_string(length) + " is too long for a 4-byte length");
    }
    WriteLittleEndian(static_cast<int64_t>(length), 4);
  }

  void WriteLongData(const void* data, size_t size, const std::string& what) {
    WriteLength(size, what);
    WriteRaw(data, size);
  }

  // Child positions and collection orders take the smallest integer tag.
  void WriteSmallInteger(int64_t value, const std::string& what) {
    // Example: 200 is above the Int8 maximum of 127, so it goes out as Int16 with C8 00; −129 also
    // takes Int16.
    if (value >= std::numeric_limits<int8_t>::min() && value <= std::numeric_limits<int8_t>::max()) {
      WriteTag(TValueType::vaInt8);
      WriteLittleEndian(value, 1);
    } else if (value >= std::numeric_limits<int16_t>::min() && value <= std::numeric_limits<int16_t>::max()) {
      WriteTag(TValueType::vaInt16);
      WriteLittleEndian(value, 2);
    } else if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max()) {
      WriteTag(TValueType::vaInt32);
      WriteLittleEndian(value, 4);
    } else {
      Fail(what + " " + std::to_string(value) + " does not fit in 32 bits");
    }
  }

  void WriteObject(const TStreamObject& object) {
    // The path is saved and restored around the object, and an unnamed object adds an empty
    // segment. After the properties, which end with their own zero, the children follow and one
    // zero ends the child list.
    const std::string saved_path = object_path_;
    object_path_ += (object_path_.empty() ? "" : ".") + object.ObjectName;
    WritePrefix(object);
    if (object.ClassName.empty()) Fail("empty class name");
    WriteShortString(object.ClassName, "the class name");
    WriteShortString(object.ObjectName, "the object name");
    WriteProperties(object.Properties);
    for (const TStreamObject& child : object.Children) WriteObject(child);
    WriteByte(0);
    object_path_ = saved_path;
  }

  void WritePrefix(const TStreamObject& object) {
    // With no flags, no prefix byte is written and the object starts with its class name.
    // Otherwise the mark fills the high nibble and the flags the low one, followed by the child
    // position when its flag is set.
    if (object.Flags == 0) return;
    if ((object.Flags & ~kKnownFlags) != 0) Fail("unknown prefix flags " + std::to_string(object.Flags));
    WriteByte(kPrefixMark | object.Flags);
    if ((object.Flags & kChildPositionFlag) != 0) WriteSmallInteger(object.ChildPosition, "the child position");
  }

  // property_ is set afresh for each property and restored afterwards. The zero written at the end
  // closes the property list.
  void WriteProperties(const std::vector<TStreamProperty>& properties) {
    const std::string saved_property = property_;
    for (const TStreamProperty& property : properties) {
      property_ = saved_property.empty() ? property.Name : saved_property + "." + property.Name;
      if (property.Name.empty()) Fail("empty property name");
      WriteShortString(property.Name, "the property name");
      WriteValue(property.Value);
    }
    property_ = saved_property;
    WriteByte(0);
  }

  // Every case writes the value's own tag and then its payload; nested lists and collections
  // recurse back into this method.
  void WriteValue(const TStreamValue& value) {
    switch (value.Type) {
      case TValueType::vaNull:
        Fail("a Null value (a list end) stored as a value");
      case TValueType::vaInt8:
      case TValueType::vaInt16:
      case TValueType::vaInt32:
      case TValueType::vaInt64:
        return WriteInteger(value);
      case TValueType::vaExtended:
        return WriteFixed(value, 10, "an Extended value");
      case TValueType::vaSingle:
        return WriteFixed(value, 4, "a Single value");
      case TValueType::vaCurrency:
        return WriteFixed(value, 8, "a Currency value");
      case TValueType::vaDate:
        return WriteFixed(value, 8, "a Date value");
      case TValueType::vaString:
      case TValueType::vaIdent:
        WriteTag(value.Type);
        return WriteShortString(value.Text, "the text");
      case TValueType::vaLString:
      case TValueType::vaUTF8String:
        WriteTag(value.Type);
        return WriteLongData(value.Text.data(), value.Text.size(), "the text");
      case TValueType::vaWString:
        return WriteWideString(value);
      case TValueType::vaBinary:
        WriteTag(value.Type);
        return WriteLongData(value.Bytes.data(), value.Bytes.size(), "the binary data");
      case TValueType::vaSet:
        return WriteSet(value);
      case TValueType::vaList:
        return WriteList(value);
      case TValueType::vaCollection:
        return WriteCollection(value);
      case TValueType::vaFalse:
      case TValueType::vaTrue:
      case TValueType::vaNil:
        return WriteTag(value.Type);
    }
    // Reached only for a Type outside the enumerators listed above.
    Fail("unknown value tag " + std::to_string(static_cast<int>(value.Type)));
  }

  void WriteInteger(const TStreamValue& value) {
    static constexpr struct {
      TValueType type;
      size_t size;
      int64_t min;
      int64_t max;
    } kRanges[] = {
        {TValueType::vaInt8, 1, std::numeric_limits<int8_t>::min(), std::numeric_limits<int8_t>::max()},
        {TValueType::vaInt16, 2, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()},
        {TValueType::vaInt32, 4, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()},
        {TValueType::vaInt64, 8, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max()},
    };
    // Called only for the four integer tags, each of which has a row. Example: an Int8 of 300
    // fails, because its row allows −128 to 127.
    for (const auto& range : kRanges) {
      if (range.type != value.Type) continue;
      if (value.Integer < range.min || value.Integer > range.max) {
        Fail("the integer " + std::to_string(value.Integer) + " does not fit its tag");
      }
      WriteTag(value.Type);
      return WriteLittleEndian(value.Integer, range.size);
    }
  }

  // The size must match the tag exactly: 10 bytes for Extended, 4 for Single, 8 for Currency and
  // Date.
  void WriteFixed(const TStreamValue& value, size_t size, const std::string& what) {
    if (value.Bytes.size() != size) {
      Fail(what + " needs " + std::to_string(size) + " bytes, not " + std::to_string(value.Bytes.size()));
    }
    WriteTag(value.Type);
    WriteRaw(value.Bytes.data(), size);
  }

  void WriteWideString(const TStreamValue& value) {
    const std::optional<std::vector<uint8_t>> units = Utf8ToUtf16Le(value.Text);
    if (!units) Fail("the text of a WString value is not valid UTF-8");
    WriteTag(value.Type);
    // The length counts UTF-16 units, half the bytes, to match the reader's unit size of 2.
    WriteLength(units->size() / 2, "the text");
    WriteRaw(units->data(), units->size());
  }

  void WriteSet(const TStreamValue& value) {
    WriteTag(value.Type);
    for (const std::string& member : value.Set) {
      // An empty member is refused because the reader takes an empty name as the end of the set.
      if (member.empty()) Fail("an empty set member");
      WriteShortString(member, "a set member");
    }
    WriteByte(0);
  }

  void WriteList(const TStreamValue& value) {
    WriteTag(value.Type);
    for (const TStreamValue& item : value.Items) WriteValue(item);
    // The zero byte ends the list's items.
    WriteByte(0);
  }

  void WriteCollection(const TStreamValue& value) {
    // ItemOrders must be empty or match Items one for one, the rule the reader enforces. Each
    // order is written before its item's List tag, and each item's properties close with their own
    // zero.
    if (!value.ItemOrders.empty() && value.ItemOrders.size() != value.Items.size()) {
      Fail("a collection with " + std::to_string(value.Items.size()) + " items and " +
           std::to_string(value.ItemOrders.size()) + " order values");
    }
    WriteTag(value.Type);
    for (size_t i = 0; i < value.Items.size(); ++i) {
      if (!value.ItemOrders.empty()) WriteSmallInteger(value.ItemOrders[i], "a collection item order");
      if (value.Items[i].Type != TValueType::vaList) Fail("a collection item that is not a List");
      WriteTag(TValueType::vaList);
      WriteProperties(value.Items[i].Properties);
    }
    WriteByte(0);
  }

  std::vector<uint8_t> out_;
  std::string object_path_;
  std::string property_;
};

}  // namespace

// A temporary writer is used for each call, so output and path state start empty every time.
std::vector<uint8_t> WriteComponentStream(const TStreamObject& root) { return ComponentWriter().WriteStream(root); }

}  // namespace lcl
