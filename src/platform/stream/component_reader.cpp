// The binary reader: every read is checked against the bytes that are left,
// so damaged data ends in an EReadError naming what was being read, the
// object path, the property and the byte offset.

#include <algorithm>
#include <string>
#include <utility>

#include "platform/rtl/exceptions.h"
#include "platform/stream/object_tree.h"
#include "platform/stream/unicode.h"

namespace lcl {
namespace {

using lcl::stream_format::kPrefixMark;
using lcl::stream_format::kKnownFlags;
using lcl::stream_format::kChildPositionFlag;
using lcl::stream_format::kLastTag;

// Objects and nested values together; deeper data is taken as damaged.
constexpr int kMaxNesting = 64;

// Replaces a string for the lifetime of the guard and restores it after.
class ScopedText {
 public:
  // Swaps text into the slot and keeps the old value, which the destructor puts back when the
  // scope ends, also during unwinding.
  ScopedText(std::string& slot, std::string text) : slot_(slot), saved_(std::exchange(slot, std::move(text))) {}
  ~ScopedText() { slot_ = std::move(saved_); }
  ScopedText(const ScopedText&) = delete;
  ScopedText& operator=(const ScopedText&) = delete;

 private:
  std::string& slot_;
  std::string saved_;
};

// Reads the stream in one pass with pos_ as the cursor. object_path_ holds one entry for each
// object being read, and property_ holds the dotted property path with list indexes; both serve
// only the error messages.
class ComponentReader {
 public:
  explicit ComponentReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  // The signature comes first, then the root object, and every byte must be consumed. "<root>"
  // stands in the path until ReadObject replaces it with the name.
  TStreamObject ReadStream() {
    ReadSignature();
    object_path_.push_back("<root>");
    TStreamObject root = ReadObject(1);
    if (pos_ != bytes_.size()) {
      Fail(std::to_string(bytes_.size() - pos_) + " bytes after the end of the root object", pos_);
    }
    return root;
  }

 private:
  // The message always gives the byte offset, and adds the object path and the property only when
  // they are known.
  [[noreturn]] void Fail(const std::string& what, size_t offset) const {
    std::string message = "Invalid component stream: " + what + " at byte offset " + std::to_string(offset);
    if (!object_path_.empty()) message += ", object " + ObjectPath();
    if (!property_.empty()) message += ", property " + property_;
    throw EReadError(message);
  }

  std::string ObjectPath() const {
    std::string path;
    for (const std::string& name : object_path_) {
      if (!path.empty()) path += '.';
      path += name;
    }
    return path;
  }

  void CheckNesting(int depth) const {
    if (depth > kMaxNesting) Fail("nesting deeper than " + std::to_string(kMaxNesting) + " levels", pos_);
  }

  // Every read passes through here, so the bounds check sits in one place; pos_ never passes the
  // end, so left cannot wrap.
  std::span<const uint8_t> ReadBytes(size_t count, const std::string& what) {
    const size_t left = bytes_.size() - pos_;
    if (count > left) {
      Fail("unexpected end of data in " + what + " (" + std::to_string(count) + " bytes needed, " +
               std::to_string(left) + " left)",
           pos_);
    }
    const auto read = bytes_.subspan(pos_, count);
    pos_ += count;
    return read;
  }

  uint8_t ReadByte(const std::string& what) { return ReadBytes(1, what)[0]; }

  // Does not advance the cursor; the callers use it to find the zero byte that ends a list.
  uint8_t PeekByte(const std::string& what) {
    if (pos_ == bytes_.size()) Fail("unexpected end of data before " + what, pos_);
    return bytes_[pos_];
  }

  // A little-endian two's-complement integer of 1, 2, 4 or 8 bytes.
  int64_t ReadSigned(size_t size, const std::string& what) {
    // The bytes are joined from the last to the first, which puts them in little-endian order,
    // then sign-extended by shifting left and back with an arithmetic shift. Example: FE FF with
    // size 2 gives 0xFFFE, then −2.
    const auto raw = ReadBytes(size, what);
    uint64_t value = 0;
    for (size_t i = size; i-- > 0;) value = (value << 8) | raw[i];
    const unsigned unused_bits = 64 - 8 * static_cast<unsigned>(size);
    return static_cast<int64_t>(value << unused_bits) >> unused_bits;
  }

  // A 4-byte count of `unit_size`-byte units that must fit in the bytes left.
  size_t ReadLength(const std::string& what, size_t unit_size = 1) {
    // The offset of the length field is kept so that failures point at it.
    const size_t offset = pos_;
    const int64_t length = ReadSigned(4, what + " length");
    if (length < 0) Fail("negative " + what + " length " + std::to_string(length), offset);
    const size_t left = bytes_.size() - pos_;
    // The comparison counts units rather than bytes, so nothing is multiplied before the check.
    // Example: with unit size 2 and 5 bytes left, at most 2 units fit, so a length of 3 fails.
    if (static_cast<uint64_t>(length) > left / unit_size) {
      Fail(what + " length " + std::to_string(length) + " runs past the end of the data (" + std::to_string(left) +
               " bytes left)",
           offset);
    }
    return static_cast<size_t>(length) * unit_size;
  }

  std::string ReadShortString(const std::string& what) {
    // The one-byte length limits short strings to 255 bytes.
    const size_t length = ReadByte(what + " length");
    const auto raw = ReadBytes(length, what);
    return {raw.begin(), raw.end()};
  }

  std::vector<uint8_t> ReadRaw(size_t count, const std::string& what) {
    const auto raw = ReadBytes(count, what);
    return {raw.begin(), raw.end()};
  }

  void ReadSignature() {
    static constexpr uint8_t kSignature[] = {'T', 'P', 'F', '0'};
    const auto raw = ReadBytes(4, "the signature");
    // The offset is 0 because the signature opens the stream.
    if (!std::equal(raw.begin(), raw.end(), kSignature)) Fail("the signature is not \"TPF0\"", 0);
  }

  TStreamObject ReadObject(int depth) {
    CheckNesting(depth);
    TStreamObject object;
    ReadPrefix(object);
    const size_t class_offset = pos_;
    object.ClassName = ReadShortString("the class name");
    if (object.ClassName.empty()) Fail("empty class name", class_offset);
    object.ObjectName = ReadShortString("the object name");
    // Replaces the "<root>" or "<child N>" placeholder that the caller pushed, so errors inside
    // the object name it.
    object_path_.back() = object.ObjectName.empty() ? "<unnamed>" : object.ObjectName;
    ReadProperties(object.Properties, depth);
    ReadChildren(object, depth);
    return object;
  }

  // A first byte whose high nibble is kPrefixMark is a prefix holding the flags in its low nibble.
  // Any other byte is the class name's length and stays unread. Flags outside kKnownFlags fail,
  // and a child position follows only when its flag is set.
  void ReadPrefix(TStreamObject& object) {
    const size_t offset = pos_;
    const uint8_t first = PeekByte("the class name");
    if ((first & 0xF0) != kPrefixMark) return;
    ++pos_;
    object.Flags = first & 0x0F;
    if ((object.Flags & ~kKnownFlags) != 0) Fail("unknown prefix flags " + std::to_string(object.Flags), offset);
    if ((object.Flags & kChildPositionFlag) != 0) object.ChildPosition = ReadSmallInteger("the child position");
  }

  static bool IsSmallIntegerTag(uint8_t tag) {
    const auto type = static_cast<TValueType>(tag);
    return type == TValueType::vaInt8 || type == TValueType::vaInt16 || type == TValueType::vaInt32;
  }

  // An Int8, Int16 or Int32 value with its tag, as child positions and
  // collection orders are stored.
  int64_t ReadSmallInteger(const std::string& what) {
    const size_t offset = pos_;
    const uint8_t tag = ReadByte(what + " tag");
    if (!IsSmallIntegerTag(tag)) Fail(what + " has tag " + std::to_string(tag) + ", not an integer", offset);
    // The sizes are looked up by the raw tag byte, and only the three integer tags accepted above
    // reach this line.
    static constexpr size_t kSizes[] = {0, 0, 1, 2, 4};
    return ReadSigned(kSizes[tag], what);
  }

  // Reads name and value pairs until a zero byte. The value sits one nesting level deeper, and its
  // name is added to property_ only while it is read. The final increment consumes the terminator
  // that PeekByte has shown is there.
  void ReadProperties(std::vector<TStreamProperty>& properties, int depth) {
    while (PeekByte("the end of the property list") != 0) {
      TStreamProperty property;
      property.Name = ReadShortString("a property name");
      ScopedText current(property_, property_.empty() ? property.Name : property_ + "." + property.Name);
      property.Value = ReadValue(depth + 1);
      properties.push_back(std::move(property));
    }
    ++pos_;
  }

  void ReadChildren(TStreamObject& object, int depth) {
    while (PeekByte("the end of the child list") != 0) {
      // The placeholder numbers children from 1 and stays until ReadObject has read the name.
      object_path_.push_back("<child " + std::to_string(object.Children.size() + 1) + ">");
      object.Children.push_back(ReadObject(depth + 1));
      object_path_.pop_back();
    }
    ++pos_;
  }

  TStreamValue ReadValue(int depth) {
    CheckNesting(depth);
    const size_t offset = pos_;
    const uint8_t tag = ReadByte("the value tag");
    // The tag is range-checked before the cast, so value.Type only ever holds a tag the switch
    // below knows.
    if (tag > kLastTag) Fail("unknown value tag " + std::to_string(tag), offset);
    TStreamValue value;
    value.Type = static_cast<TValueType>(tag);
    ReadPayload(value, offset, depth);
    return value;
  }

  // A tag of 0 is refused because here it would end a list. Float, currency and date payloads are
  // kept as raw bytes of fixed size; false, true and nil carry no payload.
  void ReadPayload(TStreamValue& value, size_t tag_offset, int depth) {
    switch (value.Type) {
      case TValueType::vaNull:
        Fail("a list end (tag 0) where a value is expected", tag_offset);
      case TValueType::vaList:
        return ReadListItems(value, depth);
      case TValueType::vaInt8:
        value.Integer = ReadSigned(1, "an Int8 value");
        return;
      case TValueType::vaInt16:
        value.Integer = ReadSigned(2, "an Int16 value");
        return;
      case TValueType::vaInt32:
        value.Integer = ReadSigned(4, "an Int32 value");
        return;
      case TValueType::vaInt64:
        value.Integer = ReadSigned(8, "an Int64 value");
        return;
      case TValueType::vaExtended:
        value.Bytes = ReadRaw(10, "an Extended value");
        return;
      case TValueType::vaSingle:
        value.Bytes = ReadRaw(4, "a Single value");
        return;
      case TValueType::vaCurrency:
        value.Bytes = ReadRaw(8, "a Currency value");
        return;
      case TValueType::vaDate:
        value.Bytes = ReadRaw(8, "a Date value");
        return;
      case TValueType::vaString:
        value.Text = ReadShortString("a String value");
        return;
      case TValueType::vaIdent:
        value.Text = ReadShortString("an Ident value");
        return;
      case TValueType::vaLString:
        value.Text = ReadLongString("an LString value");
        return;
      case TValueType::vaUTF8String:
        value.Text = ReadLongString("a UTF8String value");
        return;
      case TValueType::vaWString:
        value.Text = ReadWideString();
        return;
      case TValueType::vaBinary:
        // The 4-byte length comes first and has already been checked against the bytes left, so
        // the read that follows cannot run short.
        value.Bytes = ReadRaw(ReadLength("binary data"), "binary data");
        return;
      case TValueType::vaSet:
        return ReadSetMembers(value);
      case TValueType::vaCollection:
        return ReadCollectionItems(value, depth);
      case TValueType::vaFalse:
      case TValueType::vaTrue:
      case TValueType::vaNil:
        return;
    }
  }

  std::string ReadLongString(const std::string& what) {
    const auto raw = ReadBytes(ReadLength(what), what);
    return {raw.begin(), raw.end()};
  }

  std::string ReadWideString() {
    // The offset of the length is kept for the error. With a unit size of 2, ReadLength returns
    // the count in bytes, twice the number of UTF-16 units.
    const size_t offset = pos_;
    const auto units = ReadBytes(ReadLength("a WString value", 2), "a WString value");
    std::optional<std::string> text = Utf16LeToUtf8(units);
    if (!text) Fail("a WString value holds an unpaired UTF-16 surrogate", offset);
    return std::move(*text);
  }

  // A zero-length member name ends the set.
  void ReadSetMembers(TStreamValue& value) {
    for (;;) {
      std::string member = ReadShortString("a set member");
      if (member.empty()) return;
      value.Set.push_back(std::move(member));
    }
  }

  void ReadListItems(TStreamValue& list, int depth) {
    while (PeekByte("the end of the list") != 0) {
      // Each item adds its index to the property path, as in "Items[2]".
      ScopedText current(property_, property_ + "[" + std::to_string(list.Items.size()) + "]");
      list.Items.push_back(ReadValue(depth + 1));
    }
    ++pos_;
  }

  void ReadCollectionItems(TStreamValue& collection, int depth) {
    while (PeekByte("the end of the collection") != 0) {
      ScopedText current(property_, property_ + "[" + std::to_string(collection.Items.size()) + "]");
      // Collection items do not pass through ReadValue, so their nesting is checked here. The
      // order value comes before each item's List tag, and the item's properties are read one
      // level deeper.
      CheckNesting(depth + 1);
      ReadCollectionOrder(collection);
      const size_t offset = pos_;
      if (ReadByte("a collection item tag") != static_cast<uint8_t>(TValueType::vaList)) {
        Fail("a collection item does not start with a List tag", offset);
      }
      TStreamValue item;
      item.Type = TValueType::vaList;
      ReadProperties(item.Properties, depth + 1);
      collection.Items.push_back(std::move(item));
    }
    ++pos_;
  }

  // Items carry an order value either all or none, so that ItemOrders runs
  // parallel to Items.
  void ReadCollectionOrder(TStreamValue& collection) {
    // The first item decides whether order values are present, because Items is still empty then.
    // Example: the first item has an order and the second none, so the second fails.
    const size_t offset = pos_;
    const bool has_order = IsSmallIntegerTag(PeekByte("a collection item"));
    const bool others_have_order = !collection.ItemOrders.empty();
    if (!collection.Items.empty() && has_order != others_have_order) {
      Fail("collection items mix stored order values and none", offset);
    }
    if (has_order) collection.ItemOrders.push_back(ReadSmallInteger("a collection item order"));
  }

  // bytes_ is the whole stream and pos_ the next byte to read.
  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
  std::vector<std::string> object_path_;
  std::string property_;
};

}  // namespace

// Each call uses a fresh reader, so no state carries over from one stream to the next.
TStreamObject ReadComponentStream(std::span<const uint8_t> bytes) { return ComponentReader(bytes).ReadStream(); }

}  // namespace lcl
