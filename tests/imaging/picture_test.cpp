// Graphic classes by name, and pictures loaded from stored picture data.

#include "platform/imaging/picture.h"

#include <gtest/gtest.h>

#include <functional>

#include "imaging/byte_fixtures.h"
#include "platform/rtl/exceptions.h"

namespace {

using fixtures::Bytes;

// Builds stored picture data: one byte for the class name's length, the name, a 32-bit
// little-endian file length, then the file. The length is passed apart from the file so cases can
// declare more bytes than follow. A name longer than 255 characters would wrap in its length byte.
Bytes StreamData(const std::string& class_name, uint32_t length, const Bytes& file) {
  Bytes data;
  data.reserve(1 + class_name.size() + 4 + file.size());
  data.push_back(static_cast<uint8_t>(class_name.size()));
  for (char c : class_name) data.push_back(static_cast<uint8_t>(c));
  fixtures::AppendU32LE(data, length);
  data.insert(data.end(), file.begin(), file.end());
  return data;
}

Bytes SmallJpeg() { return fixtures::TestData("red_blue_green.jpg"); }
Bytes GoodData() {
  return StreamData("TJpegImage", static_cast<uint32_t>(SmallJpeg().size()), SmallJpeg());
}

// Lookup is by exact, case-sensitive name, and only the JPEG class is found; a PNG class name
// gives nullptr just as an empty name does.
TEST(CreateGraphic, KnowsTheJpegClassOnly) {
  std::unique_ptr<lcl::TGraphic> jpeg = lcl::CreateGraphic("TJpegImage");
  ASSERT_NE(jpeg, nullptr);
  EXPECT_STREQ(jpeg->ClassName(), "TJpegImage");
  EXPECT_EQ(lcl::CreateGraphic("TPortableNetworkGraphic"), nullptr);
  EXPECT_EQ(lcl::CreateGraphic("tjpegimage"), nullptr);
  EXPECT_EQ(lcl::CreateGraphic(""), nullptr);
}

TEST(PictureData, LoadsTheGraphicOfTheNamedClass) {
  lcl::TPicture picture;
  picture.LoadFromStreamData(GoodData());
  ASSERT_NE(picture.Graphic(), nullptr);
  EXPECT_STREQ(picture.Graphic()->ClassName(), "TJpegImage");
  EXPECT_EQ(picture.Graphic()->Width(), 48);
  EXPECT_EQ(picture.Graphic()->Height(), 16);
}

struct DamagedData {
  const char* name;
  std::function<Bytes()> make;
  const char* message;
};

void PrintTo(const DamagedData& c, std::ostream* os) { *os << c.name; }

// In NoLength the name Tab is followed by only two of the four length bytes. LengthPastTheEnd
// declares 1000 bytes where 999 follow, and its message reports both counts.
const DamagedData kDamagedData[] = {
    {"Empty", [] { return Bytes{}; }, "picture data ends too early"},
    {"TruncatedClassName",
     [] {
       // The length byte promises 10 name characters but only 3 follow.
       return Bytes{10, 'T', 'J', 'p'};
     },
     "picture data: the graphic class name runs past the end of the data"},
    {"NoLength", [] { return Bytes{3, 'T', 'a', 'b', 1, 0}; },
     "picture data: the length of the Tab file is missing"},
    {"LengthPastTheEnd", [] { return StreamData("TJpegImage", 1000, Bytes(999, 0)); },
     "picture data: the TJpegImage file of 1000 bytes runs past the end of the data (999 bytes "
     "left)"},
    {"UnknownClass",
     [] {
       // The length and the file are well formed, so the class name alone leads to refusal.
       return StreamData("TBitmap", 3, {1, 2, 3});
     },
     "picture data: unknown graphic class \"TBitmap\""},
    {"DamagedFile",
     [] {
       // A start-of-image marker followed at once by end-of-image. The stored data is well formed
       // and the class is known, so the error comes from the JPEG decoder, and only its prefix is
       // checked.
       return StreamData("TJpegImage", 4, {0xFF, 0xD8, 0xFF, 0xD9});
     },
     "JPEG image: "},
};

class DamagedPictureData : public testing::TestWithParam<DamagedData> {};

TEST_P(DamagedPictureData, IsRefusedAndLeavesThePictureAsItWas) {
  lcl::TPicture picture;
  picture.LoadFromStreamData(GoodData());
  // Kept as a pointer, so the check below proves the very same graphic object survives, not merely
  // one of the same size.
  const lcl::TGraphic* before = picture.Graphic();
  try {
    picture.LoadFromStreamData(GetParam().make());
    FAIL() << "no exception";
  } catch (const lcl::EInvalidGraphic& error) {
    EXPECT_NE(error.Message().find(GetParam().message), std::string::npos) << error.Message();
  }
  EXPECT_EQ(picture.Graphic(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedPictureData, testing::ValuesIn(kDamagedData),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
