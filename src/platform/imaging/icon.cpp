// ICO files: a 6-byte header, a directory of 16-byte entries, then the
// images, each a PNG file or an icon bitmap.

#include "platform/imaging/icon.h"

#include <string>

#include "platform/imaging/byte_reader.h"
#include "platform/imaging/icon_bitmap.h"
#include "platform/imaging/png_reader.h"
#include "platform/rtl/exceptions.h"

namespace lcl {
namespace {

constexpr size_t kHeaderSize = 6;
constexpr size_t kEntrySize = 16;
constexpr uint16_t kIconType = 1;
// Entries may share their data, so the file's size does not bound what its
// images hold; this does, generously (our own icon holds some 90,000).
constexpr uint64_t kMaxTotalPixels = uint64_t{1} << 22;

[[noreturn]] void Fail(const std::string& why) { throw EInvalidGraphic("icon file: " + why); }

struct DirectoryEntry {
  int32_t width = 0;
  int32_t height = 0;
  uint32_t size = 0;
  uint32_t offset = 0;
};

size_t ReadHeader(imaging::ByteReader& reader) {
  if (reader.Remaining() < kHeaderSize) Fail("the header is truncated");
  uint16_t reserved = reader.U16LE();
  uint16_t type = reader.U16LE();
  uint16_t count = reader.U16LE();
  if (reserved != 0) Fail("the reserved header field is " + std::to_string(reserved) + ", not 0");
  if (type != kIconType) Fail("the file type is " + std::to_string(type) + ", not 1 (icon)");
  if (count == 0) Fail("the file holds no images");
  if (reader.Remaining() < count * kEntrySize)
    Fail("the directory of " + std::to_string(count) + " images runs past the end of the file");
  return count;
}

int32_t SideFromDirectory(uint8_t stored) { return stored == 0 ? 256 : stored; }

// The colour count, planes and bit count of an entry are only hints, often
// left zero; the image's own header says how its pixels are stored.
DirectoryEntry ReadEntry(imaging::ByteReader& reader) {
  DirectoryEntry entry;
  entry.width = SideFromDirectory(reader.U8());
  entry.height = SideFromDirectory(reader.U8());
  reader.Take(6);
  entry.size = reader.U32LE();
  entry.offset = reader.U32LE();
  return entry;
}

std::span<const uint8_t> ImageData(std::span<const uint8_t> file, const DirectoryEntry& entry,
                                   size_t directory_end) {
  if (entry.offset < directory_end) throw EInvalidGraphic("its data overlaps the directory");
  if (uint64_t{entry.offset} + entry.size > file.size())
    throw EInvalidGraphic("its data runs past the end of the file");
  return file.subspan(entry.offset, entry.size);
}

uint64_t PixelsOf(const DirectoryEntry& entry) {
  return static_cast<uint64_t>(entry.width) * static_cast<uint64_t>(entry.height);
}

std::vector<DirectoryEntry> ReadDirectory(imaging::ByteReader& reader) {
  size_t count = ReadHeader(reader);
  std::vector<DirectoryEntry> directory;
  uint64_t total_pixels = 0;
  for (size_t i = 0; i < count; ++i) {
    directory.push_back(ReadEntry(reader));
    total_pixels += PixelsOf(directory.back());
  }
  if (total_pixels > kMaxTotalPixels)
    Fail("the images hold more than " + std::to_string(kMaxTotalPixels) + " pixels");
  return directory;
}

// A bitmap starts with the size of its header, 40, so a first byte of the
// PNG signature means a PNG, even one whose signature is damaged. A bitmap
// holds no more pixels than its data has room for; a PNG is held to the
// size the directory gives before it is decompressed.
TIconImage DecodeImage(std::span<const uint8_t> data, const DirectoryEntry& entry) {
  if (!data.empty() && data[0] == imaging::kPngSignature[0])
    return imaging::DecodePng(data, PixelsOf(entry));
  return imaging::DecodeIconBitmap(data);
}

void CheckSize(const TIconImage& image, const DirectoryEntry& entry) {
  if (image.Width != entry.width || image.Height != entry.height)
    throw EInvalidGraphic("the image is " + std::to_string(image.Width) + " by " +
                          std::to_string(image.Height) + " pixels, the directory says " +
                          std::to_string(entry.width) + " by " + std::to_string(entry.height));
}

}  // namespace

void TIcon::LoadFromBytes(std::span<const uint8_t> bytes) {
  imaging::ByteReader reader(bytes, "icon file");
  std::vector<DirectoryEntry> directory = ReadDirectory(reader);
  size_t directory_end = kHeaderSize + directory.size() * kEntrySize;
  std::vector<TIconImage> images;
  images.reserve(directory.size());
  for (size_t i = 0; i < directory.size(); ++i) {
    try {
      images.push_back(DecodeImage(ImageData(bytes, directory[i], directory_end), directory[i]));
      CheckSize(images.back(), directory[i]);
    } catch (const EInvalidGraphic& error) {
      throw EInvalidGraphic("icon image " + std::to_string(i + 1) + ": " + error.Message());
    }
  }
  images_ = std::move(images);
}

const TIconImage* TIcon::ImageOfSize(int32_t width) const {
  for (const TIconImage& image : images_)
    if (image.Width == width) return &image;
  return nullptr;
}

}  // namespace lcl
