// Decoding JPEG files, and refusing damaged ones.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "imaging/byte_fixtures.h"
#include "platform/imaging/picture.h"
#include "platform/rtl/exceptions.h"

namespace {

using fixtures::Bytes;
using lcl::TColor;

struct Probe {
  int32_t x, y;
  TColor color;  // 0x00BBGGRR
};

struct JpegFile {
  const char* file;
  int32_t width, height;
  std::vector<Probe> probes;
};

// gtest calls this to name the parameter in failure output, so a failing case shows the file name
// instead of the struct's bytes.
void PrintTo(const JpegFile& f, std::ostream* os) { *os << f.file; }

// Three 16-pixel squares side by side, made with ImageMagick.
const std::vector<Probe> kRedBlueGreen = {{8, 8, 0x0000FF}, {24, 8, 0xFF0000}, {40, 8, 0x00FF00}};
// Each probe sits at the centre of one 16-pixel square (x 8, 24 and 40), away from the borders
// between squares.
const JpegFile kJpegFiles[] = {
    {"red_blue_green.jpg", 48, 16, kRedBlueGreen},
    {"red_blue_green_progressive.jpg", 48, 16, kRedBlueGreen},
    {"grey.jpg", 48, 16, {{8, 8, 0x202020}, {24, 8, 0xE0E0E0}, {40, 8, 0x808080}}},
};

// Compares red, green and blue separately and ignores the top byte. Each channel may differ by up
// to 12 because JPEG decoding does not give back colours exactly. For example, expected 0x0000FF
// against decoded 0x0508F4 passes, with differences of 11 in red, 8 in green and 5 in blue.
bool Near(TColor a, TColor b) {
  auto close = [](int x, int y) { return std::abs(x - y) <= 12; };
  return close(lcl::RedOf(a), lcl::RedOf(b)) && close(lcl::GreenOf(a), lcl::GreenOf(b)) &&
         close(lcl::BlueOf(a), lcl::BlueOf(b));
}

class JpegFiles : public testing::TestWithParam<JpegFile> {};

TEST_P(JpegFiles, DecodeToTheirColoursInOrder) {
  lcl::TJpegImage image;
  image.LoadFromBytes(fixtures::TestData(GetParam().file));
  ASSERT_EQ(image.Width(), GetParam().width);
  ASSERT_EQ(image.Height(), GetParam().height);
  for (const Probe& p : GetParam().probes)
    EXPECT_TRUE(Near(image.Surface().ColorAt(p.x, p.y), p.color))
        << std::hex << "at " << std::dec << p.x << "," << p.y << ": " << std::hex
        << image.Surface().ColorAt(p.x, p.y) << " instead of " << p.color;
}

INSTANTIATE_TEST_SUITE_P(BaselineProgressiveAndGrey, JpegFiles, testing::ValuesIn(kJpegFiles));

// The small picture with the width and height of its frame replaced.
Bytes WithFrameSize(uint32_t width, uint32_t height) {
  Bytes jpeg = fixtures::TestData("red_blue_green.jpg");
  // Walks the segments from just after the start-of-image marker. Each step jumps the two marker
  // bytes plus the big-endian length, which counts itself. The test at + 9 < size keeps every byte
  // written below inside the file.
  for (size_t at = 2; at + 9 < jpeg.size(); at += 2 + fixtures::U16BE(jpeg, at + 2)) {
    if (jpeg[at + 1] != 0xC0) continue;
    // In a baseline frame header the length and the precision byte come first, so the height sits
    // at at + 5 and the width at at + 7, both big-endian.
    jpeg[at + 5] = static_cast<uint8_t>(height >> 8);
    jpeg[at + 6] = static_cast<uint8_t>(height);
    jpeg[at + 7] = static_cast<uint8_t>(width >> 8);
    jpeg[at + 8] = static_cast<uint8_t>(width);
    return jpeg;
  }
  // Reached only when no baseline frame header is found; the unchanged file is returned.
  ADD_FAILURE() << "no SOF0 marker";
  return jpeg;
}

struct DamagedJpeg {
  const char* name;
  std::function<Bytes()> make;
  const char* message;
};

void PrintTo(const DamagedJpeg& c, std::ostream* os) { *os << c.name; }

// Each case's message is matched as a substring of the exception message, so a case may give only
// the fixed prefix, as TooManyPixels does.
const DamagedJpeg kDamagedJpegs[] = {
    {"Empty", [] { return Bytes{}; }, "JPEG image: Empty input file"},
    {"Garbage", [] { return Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0}; },
     "JPEG image: Not a JPEG file: starts with 0x47 0x49"},
    {"OnlyTheStartMarker", [] { return Bytes{0xFF, 0xD8}; },
     "JPEG image: Premature end of JPEG file"},
    {"TruncatedInTheHeaders",
     [] {
       Bytes b = fixtures::TestData("red_blue_green.jpg");
       b.resize(100);
       return b;
     },
     "JPEG image: Premature end of JPEG file"},
    {"TruncatedInTheScan",
     [] {
       Bytes b = fixtures::ReadFile("resources/title.jpg");
       b.resize(b.size() / 2);
       return b;
     },
     "JPEG image: Premature end of JPEG file"},
    {"TooWide", [] { return WithFrameSize(20000, 16); },
     "JPEG image: the picture is too large (20000 by 16 pixels)"},
    {"TooManyPixels", [] { return WithFrameSize(16000, 16000); },
     "JPEG image: the picture is too large"},
};

class DamagedJpegs : public testing::TestWithParam<DamagedJpeg> {};

TEST_P(DamagedJpegs, AreRefusedWithLibjpegsOrOurMessage) {
  lcl::TJpegImage image;
  // A good picture is loaded first so that, after the refused load, a width of 48 shows the
  // earlier picture was kept.
  image.LoadFromBytes(fixtures::TestData("red_blue_green.jpg"));
  try {
    image.LoadFromBytes(GetParam().make());
    // Reached only if loading did not throw; an exception of another type escapes the catch and
    // fails the test as well.
    FAIL() << "no exception";
  } catch (const lcl::EInvalidGraphic& error) {
    EXPECT_NE(error.Message().find(GetParam().message), std::string::npos) << error.Message();
  }
  EXPECT_EQ(image.Width(), 48) << "the picture changed";
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedJpegs, testing::ValuesIn(kDamagedJpegs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
