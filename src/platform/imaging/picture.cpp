// The graphic classes by name, and pictures loaded from stored picture data.

#include "platform/imaging/picture.h"

#include <string>

#include "platform/imaging/byte_reader.h"
#include "platform/rtl/exceptions.h"

namespace lcl {

// Only "TJpegImage" is known; any other name gives nullptr, which LoadFromStreamData reports as an
// unknown class.
std::unique_ptr<TGraphic> CreateGraphic(const std::string& class_name) {
  if (class_name == "TJpegImage") return std::make_unique<TJpegImage>();
  return nullptr;
}

// For a 200-byte JPEG the data is 1 length byte, 10 name bytes, 4 length bytes and then the
// 200-byte file.
void TPicture::LoadFromStreamData(std::span<const uint8_t> data) {
  imaging::ByteReader reader(data, "picture data");
  // Empty data throws here through ByteReader.
  uint8_t name_length = reader.U8();
  // Checking explicitly before Take lets the messages name the graphic class.
  if (name_length > reader.Remaining())
    throw EInvalidGraphic("picture data: the graphic class name runs past the end of the data");
  auto name_bytes = reader.Take(name_length);
  std::string class_name(name_bytes.begin(), name_bytes.end());
  if (reader.Remaining() < 4)
    throw EInvalidGraphic("picture data: the length of the " + class_name + " file is missing");
  uint32_t file_length = reader.U32LE();
  if (file_length > reader.Remaining())
    throw EInvalidGraphic("picture data: the " + class_name + " file of " +
                          std::to_string(file_length) + " bytes runs past the end of the data (" +
                          std::to_string(reader.Remaining()) + " bytes left)");
  std::unique_ptr<TGraphic> graphic = CreateGraphic(class_name);
  if (!graphic) throw EInvalidGraphic("picture data: unknown graphic class \"" + class_name + "\"");
  graphic->LoadFromBytes(reader.Take(file_length));
  // graphic_ is replaced only after decoding succeeds, so a throw leaves the previous graphic in
  // place.
  graphic_ = std::move(graphic);
}

}  // namespace lcl
