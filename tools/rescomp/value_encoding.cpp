/*
 * Builds stream values for the compiler, each with the smallest tag that holds it. Integers are
 * ranked by the narrowest signed width that takes them, text by whether it fits a short string,
 * and picture data is packed into one Binary byte vector with its class name and file length in
 * front.
 */
#include "value_encoding.h"

#include <limits>

#include "compile_error.h"

namespace rescomp {
namespace {

using lcl::stream_format::kMaxShortString;


// True when value lies within T's signed range: Fits<int8_t>(-128) holds, Fits<int8_t>(128) does
// not.
template <typename T>
bool Fits(int64_t value) {
  return value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max();
}

}  // namespace

lcl::TStreamValue IntegerValue(int64_t value) {
  lcl::TStreamValue result;
  result.Integer = value;
  // Tests run narrowest first, so 300 fails Int8 and gets Int16; the full value is stored whatever
  // the tag.
  if (Fits<int8_t>(value)) {
    result.Type = lcl::TValueType::vaInt8;
  } else if (Fits<int16_t>(value)) {
    result.Type = lcl::TValueType::vaInt16;
  } else if (Fits<int32_t>(value)) {
    result.Type = lcl::TValueType::vaInt32;
  } else {
    result.Type = lcl::TValueType::vaInt64;
  }
  return result;
}

lcl::TStreamValue TextValue(std::string text) {
  lcl::TStreamValue result;
  // The size is counted in bytes, so multi-byte UTF-8 characters each count once per byte.
  result.Type = text.size() <= kMaxShortString ? lcl::TValueType::vaString : lcl::TValueType::vaUTF8String;
  result.Text = std::move(text);
  return result;
}

lcl::TStreamValue IdentValue(std::string name) {
  lcl::TStreamValue result;
  result.Type = lcl::TValueType::vaIdent;
  result.Text = std::move(name);
  return result;
}

lcl::TStreamValue BooleanValue(bool value) {
  lcl::TStreamValue result;
  result.Type = value ? lcl::TValueType::vaTrue : lcl::TValueType::vaFalse;
  return result;
}

lcl::TStreamValue PictureDataValue(const std::string& graphic_class, std::span<const uint8_t> file) {
  if (graphic_class.empty() || graphic_class.size() > kMaxShortString) {
    throw CompileError("the graphic class name must be 1 to 255 bytes long");
  }
  // Keeps the whole value (1 length byte, the class name, 4 length bytes and the file) within
  // int32 range; subtracting on the right cannot wrap because the name is at most 255 bytes.
  if (file.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max()) - graphic_class.size() - 5) {
    throw CompileError("the picture file is too large for a 4-byte length");
  }
  lcl::TStreamValue result;
  result.Type = lcl::TValueType::vaBinary;
  std::vector<uint8_t>& bytes = result.Bytes;
  bytes.reserve(1 + graphic_class.size() + 4 + file.size());
  bytes.push_back(static_cast<uint8_t>(graphic_class.size()));
  bytes.insert(bytes.end(), graphic_class.begin(), graphic_class.end());
  const auto length = static_cast<uint32_t>(file.size());
  // Low byte first: a length of 0x0102 gives 02 01 00 00.
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(length >> shift));
  bytes.insert(bytes.end(), file.begin(), file.end());
  return result;
}

}  // namespace rescomp
