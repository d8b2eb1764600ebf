// Damaged or unsupported icon files: each is refused with a message that
// tells what is wrong, and the icon keeps what it held.

#include <gtest/gtest.h>

#include <functional>

#include "imaging/icon_fixtures.h"
#include "platform/imaging/icon.h"
#include "platform/rtl/exceptions.h"

namespace {

using fixtures::Bytes;
using fixtures::PngChunk;

// Image 1 a 16 by 12 PNG, image 2 a 3 by 3 bitmap.
constexpr size_t kPng = 0, kBitmap = 1;

// 3 × 3 × 4 colour bytes of 0x80 and a mask of three rows, each padded to 4 bytes, all zero.
Bytes BitmapImage() { return fixtures::MakeIconBitmap(3, Bytes(3 * 3 * 4, 0x80), Bytes(3 * 4, 0)); }

// Image 1 is the 16 by 12 PNG, image 2 the 3 by 3 bitmap, matching kPng and kBitmap.
Bytes GoodIco(const Bytes& png) {
  return fixtures::MakeIco({{16, 12, png}, {3, 3, BitmapImage()}});
}
Bytes GoodIco() { return GoodIco(fixtures::TestData("rgba_filter4.png")); }

// The image's start in the file, as its directory entry gives it.
size_t ImageStart(const Bytes& ico, size_t index) {
  return fixtures::U32LE(ico, fixtures::EntryOffset(index));
}

// An icon whose PNG has its chunks changed by `change` (CRCs made right).
Bytes IcoWithPngChunks(const std::function<void(std::vector<PngChunk>&)>& change) {
  // The chunks are edited apart and joined again by JoinPng, so only the intended damage reaches
  // the reader.
  std::vector<PngChunk> chunks = fixtures::SplitPng(fixtures::TestData("rgba_filter4.png"));
  change(chunks);
  return GoodIco(fixtures::JoinPng(chunks));
}

// The directory takes the header's sides cut to one byte each.
Bytes IcoWithPng(const fixtures::PngHeader& header, const Bytes& filtered) {
  return fixtures::MakeIco(
      {{static_cast<uint8_t>(header.width), static_cast<uint8_t>(header.height),
        fixtures::MakePng(header, filtered)}});
}

// Two rows of two RGBA pixels, each row with the filter byte given.
Bytes TwoRows(uint8_t first_filter, uint8_t second_filter) {
  // Each row is one filter byte and two pixels of four bytes, 9 bytes; the pixel bytes are all
  // 0x11.
  Bytes rows(2 * 9, 0x11);
  rows[0] = first_filter;
  rows[9] = second_filter;
  return rows;
}

// The header fields are width, height, bit depth, colour type and interlace; the lambda copies
// header and rows, so each call builds a fresh file, and the two default rows fit a 2 by 2 header.
std::function<Bytes()> PngIco(fixtures::PngHeader header, Bytes filtered = TwoRows(0, 0)) {
  return [=] { return IcoWithPng(header, filtered); };
}

// `field` is a byte offset within the bitmap image; as_u16 picks a 2-byte write over a 4-byte one.
Bytes WithBitmapField(size_t field, uint32_t value, bool as_u16) {
  Bytes ico = GoodIco();
  size_t at = ImageStart(ico, kBitmap) + field;
  if (as_u16)
    fixtures::SetU16LE(ico, at, value);
  else
    fixtures::SetU32LE(ico, at, value);
  return ico;
}

// The good icon with its PNG cut to its first `keep` bytes.
Bytes WithPngCut(size_t keep) {
  // The cut PNG becomes image 1 of an otherwise good icon.
  Bytes png = fixtures::TestData("rgba_filter4.png");
  png.resize(keep);
  return GoodIco(png);
}

// The good icon with its bitmap, the last image, cut to its first `keep`
// bytes.
Bytes WithBitmapCut(size_t keep) {
  // The directory entry is set to the cut size, so that the file checks pass and only the bitmap
  // reader meets the cut.
  Bytes ico = GoodIco();
  ico.resize(ImageStart(ico, kBitmap) + keep);
  fixtures::SetU32LE(ico, fixtures::EntrySize(kBitmap), static_cast<uint32_t>(keep));
  return ico;
}

// The good icon changed by `edit`.
std::function<Bytes()> Edited(std::function<void(Bytes&)> edit) {
  // The edit is applied to a new good icon each time the case is built.
  return [edit] {
    Bytes ico = GoodIco();
    edit(ico);
    return ico;
  };
}

struct DamagedIcon {
  const char* name;
  std::function<Bytes()> make;
  const char* message;  // a part of the expected message
};

// Lets the test log name a case by its name alone.
void PrintTo(const DamagedIcon& c, std::ostream* os) { *os << c.name; }

// Byte counts used below: the PNG signature is 8 bytes and the IHDR chunk 25 (length, type, 13
// data bytes, CRC), so offset 8 + 25 + 10 lies two bytes into the IDAT data; two directory entries
// need 6 + 32 = 38 bytes, so 32 bytes cut off the second and offset 20 lies inside the directory.
const DamagedIcon kDamagedIcons[] = {
    // The header and the directory.
    {"Empty", [] { return Bytes{}; }, "icon file: the header is truncated"},
    {"TruncatedHeader", Edited([](Bytes& b) { b.resize(3); }),
     "icon file: the header is truncated"},
    {"ReservedNotZero", Edited([](Bytes& b) { b[0] = 1; }), "reserved header field is 1"},
    {"CursorType", Edited([](Bytes& b) { b[2] = 2; }), "file type is 2, not 1"},
    {"NoImages", Edited([](Bytes& b) { fixtures::SetU16LE(b, 4, 0); }),
     "icon file: the file holds no images"},
    {"AbsurdCount", Edited([](Bytes& b) { fixtures::SetU16LE(b, 4, 65535); }),
     "directory of 65535 images runs past the end of the file"},
    {"DirectoryPastTheEnd", Edited([](Bytes& b) { b.resize(6 + 16 + 10); }),
     "directory of 2 images runs past the end of the file"},
    {"OffsetPastTheEnd",
     Edited([](Bytes& b) { fixtures::SetU32LE(b, fixtures::EntryOffset(kBitmap), 0xFFFFFFF0u); }),
     "icon image 2: its data runs past the end of the file"},
    {"SizePastTheEnd", Edited([](Bytes& b) {
       // The bitmap is the last image, so one byte more than its size runs past the end of the
       // file.
       fixtures::SetU32LE(b, fixtures::EntrySize(kBitmap), BitmapImage().size() + 1);
     }),
     "icon image 2: its data runs past the end of the file"},
    {"OffsetInsideTheDirectory",
     Edited([](Bytes& b) { fixtures::SetU32LE(b, fixtures::EntryOffset(kPng), 20); }),
     "icon image 1: its data overlaps the directory"},
    {"SizeDisagreesWithTheDirectory", Edited([](Bytes& b) { b[fixtures::EntryAt(kPng)] = 17; }),
     "icon image 1: the image is 16 by 12 pixels, the directory says 17 by 12"},
    // PNG images.
    {"BadPngSignature", Edited([](Bytes& b) { b[ImageStart(b, kPng) + 4] = '\n'; }),
     "icon image 1: PNG image: the file does not start with the PNG signature"},
    {"BadCrc", Edited([](Bytes& b) { b[ImageStart(b, kPng) + 8 + 25 + 10] ^= 1; }),
     "icon image 1: PNG image: the IDAT chunk has a bad CRC"},
    {"IdatPastTheEnd", [] { return WithPngCut(8 + 25 + 20); },  // into the IDAT data
     "icon image 1: PNG image: the IDAT chunk runs past the end of the file"},
    {"IdatDataTruncated",
     [] { return IcoWithPngChunks([](auto& c) { c[1].data.resize(c[1].data.size() / 2); }); },
     "icon image 1: PNG image: the compressed data is truncated"},
    {"IdatDataCorrupt", [] { return IcoWithPngChunks([](auto& c) { c[1].data[0] = 0x77; }); },
     "icon image 1: PNG image: the compressed data is damaged"},
    {"NoIend", [] { return IcoWithPngChunks([](auto& c) { c.pop_back(); }); },
     "PNG image: the file ends before its IEND chunk"},
    {"NoIdat", [] { return IcoWithPngChunks([](auto& c) { c.erase(c.begin() + 1); }); },
     "PNG image: the file has no IDAT chunk"},
    {"IhdrNotFirst", [] { return IcoWithPngChunks([](auto& c) { std::swap(c[0], c[1]); }); },
     "PNG image: the first chunk is IDAT, not IHDR"},
    {"UnknownCriticalChunk",
     [] { return IcoWithPngChunks([](auto& c) {
            // An uppercase first letter makes a PNG chunk critical, so a reader that does not know
            // ZZZZ has to refuse it.
            c.insert(c.begin() + 1, {"ZZZZ", {1}});
          }); },
     "PNG image: unsupported critical chunk ZZZZ"},
    {"BitDepth16", PngIco({2, 2, 16, 6, 0}), "PNG image: bit depth 16 is not supported"},
    {"BitDepth4", PngIco({2, 2, 4, 2, 0}), "PNG image: bit depth 4 is not supported"},
    {"PaletteColourType", PngIco({2, 2, 8, 3, 0}), "PNG image: palette images are not supported"},
    {"InvalidColourType", PngIco({2, 2, 8, 5, 0}), "PNG image: invalid colour type 5"},
    {"Interlaced", PngIco({2, 2, 8, 6, 1}), "PNG image: interlaced images are not supported"},
    {"NoPixels", PngIco({0, 2, 8, 6, 0}), "PNG image: the image has no pixels"},
    {"AbsurdDimensions", PngIco({1u << 30, 1u << 30, 8, 6, 0}),
     "PNG image: the image is too large"},
    {"PngLargerThanItsEntry",
     [] {
       // Sets IHDR's width (bytes 0 to 3) and height (bytes 4 to 7) to 4000, while the directory
       // entry still says 16 by 12.
       return IcoWithPngChunks([](auto& c) {
         fixtures::SetU32BE(c[0].data, 0, 4000);
         fixtures::SetU32BE(c[0].data, 4, 4000);
       });
     },
     "icon image 1: PNG image: the image is too large (4000 by 4000 pixels)"},
    {"ImagesHoldTooManyPixels",
     [] {
       // A 0 in the directory means 256, so 70 entries claim 70 × 65536 = 4587520 pixels, more
       // than 4194304 = 64 × 65536, though each bitmap is only 3 by 3.
       return fixtures::MakeIco(std::vector<fixtures::IcoImage>(70, {0, 0, BitmapImage()}));
     },
     "icon file: the images hold more than 4194304 pixels"},
    {"TooMuchImageData", PngIco({2, 1, 8, 6, 0}),
     "PNG image: the data decompresses to more than the image holds"},
    {"UnknownFilterType", PngIco({2, 2, 8, 6, 0}, TwoRows(0, 5)),
     "PNG image: unknown filter type 5 in row 1"},
    // Bitmap images.
    {"BitmapHeaderTruncated", [] { return WithBitmapCut(30); },
     "icon image 2: bitmap: the information header is truncated"},
    {"BitmapHeaderSize", [] { return WithBitmapField(fixtures::kBitmapHeaderSize, 108, false); },
     "icon image 2: bitmap: the information header is 108 bytes, not 40"},
    {"BitmapHeightNotTwiceTheWidth",
     [] { return WithBitmapField(fixtures::kBitmapHeight, 3, false); },
     "icon image 2: bitmap: the height 3 is not twice the width 3"},
    {"BitmapTopDown",
     [] { return WithBitmapField(fixtures::kBitmapHeight, static_cast<uint32_t>(-6), false); },
     "icon image 2: bitmap: the height -6 is not twice the width 3"},
    {"Bitmap24Bits", [] { return WithBitmapField(fixtures::kBitmapBitCount, 24, true); },
     "icon image 2: bitmap: 24 bits per pixel are not supported"},
    {"BitmapCompressed", [] { return WithBitmapField(fixtures::kBitmapCompression, 3, false); },
     "icon image 2: bitmap: compression 3 is not supported"},
    {"BitmapPixelsTruncated", [] { return WithBitmapCut(40 + 20); },
     "icon image 2: bitmap: the pixels run past the end of the image data"},
    {"BitmapMaskTruncated", [] { return WithBitmapCut(BitmapImage().size() - 1); },
     "icon image 2: bitmap: the mask runs past the end of the image data"},
};

class DamagedIcons : public testing::TestWithParam<DamagedIcon> {};

// A good icon is loaded first, so the final count of 2 shows that the failed load left the icon's
// images as they were.
TEST_P(DamagedIcons, AreRefusedWithATellingMessage) {
  lcl::TIcon icon;
  icon.LoadFromBytes(GoodIco());
  Bytes damaged = GetParam().make();
  try {
    icon.LoadFromBytes(damaged);
    FAIL() << "no exception";
  } catch (const lcl::EInvalidGraphic& error) {
    EXPECT_NE(error.Message().find(GetParam().message), std::string::npos) << error.Message();
  }
  EXPECT_EQ(icon.Images().size(), 2u) << "the icon changed";
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedIcons, testing::ValuesIn(kDamagedIcons),
                         [](const auto& info) { return std::string(info.param.name); });

// Checks the undamaged base file, so that a failure in DamagedIcons comes from the damage alone.
TEST(DamagedIconFixture, IsAGoodIconBeforeItIsDamaged) {
  lcl::TIcon icon;
  icon.LoadFromBytes(GoodIco());
  ASSERT_EQ(icon.Images().size(), 2u);
  EXPECT_EQ(icon.Images()[0].Width, 16);
  EXPECT_EQ(icon.Images()[1].Width, 3);
}

}  // namespace
