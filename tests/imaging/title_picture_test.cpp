// The title picture in resources/: its JPEG markers, read byte by byte, and
// its decoding.

#include <gtest/gtest.h>

#include <algorithm>

#include "imaging/byte_fixtures.h"
#include "platform/imaging/picture.h"

namespace {

using fixtures::Bytes;
using fixtures::U16BE;

struct Segment {
  uint8_t marker;
  Bytes payload;  // without the length field
};

// Second bytes of the JPEG markers this file looks for; each marker is 0xFF followed by one of
// these.
constexpr uint8_t kSoi = 0xD8, kEoi = 0xD9, kApp0 = 0xE0, kSof0 = 0xC0, kSos = 0xDA, kDri = 0xDD;

// Any start-of-frame marker from 0xC0 to 0xCF, leaving out 0xC4, 0xC8 and 0xCC, which the JPEG
// standard gives to other segments.
bool IsStartOfFrame(uint8_t m) {
  return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}

// Skips the entropy-coded data after a scan header: up to the next marker
// that is neither a stuffed zero byte nor a restart marker.
size_t SkipScanData(const Bytes& jpeg, size_t at) {
  // 0xFF followed by 0 is a stuffed data byte, and 0xFF followed by 0xD0 to 0xD7 is a restart
  // marker, so both belong to the scan. The loop stops on the 0xFF of the next real marker, or at
  // the last byte if there is none.
  while (at + 1 < jpeg.size() &&
         !(jpeg[at] == 0xFF && jpeg[at + 1] != 0 && (jpeg[at + 1] < 0xD0 || jpeg[at + 1] > 0xD7)))
    ++at;
  return at;
}

std::vector<Segment> ReadSegments(const Bytes& jpeg) {
  std::vector<Segment> segments;
  size_t at = 0;
  while (at + 1 < jpeg.size()) {
    if (jpeg[at] != 0xFF) {
      ADD_FAILURE() << "no marker at " << at;
      break;
    }
    uint8_t marker = jpeg[at + 1];
    at += 2;
    // Start and end of image carry no length field. Reading stops at the end marker, so any bytes
    // after it are ignored.
    if (marker == kSoi || marker == kEoi) {
      segments.push_back({marker, {}});
      if (marker == kEoi) break;
      continue;
    }
    // The big-endian length counts its own two bytes, so the payload runs from at + 2 to at +
    // length.
    size_t length = U16BE(jpeg, at);
    segments.push_back({marker, Bytes(jpeg.begin() + at + 2, jpeg.begin() + at + length)});
    at += length;
    // The scan header's length covers only the header, so the compressed data after it must be
    // skipped to reach the next marker.
    if (marker == kSos) at = SkipScanData(jpeg, at);
  }
  return segments;
}

class TitlePicture : public testing::Test {
 protected:
  // Declared before segments_ so it is set up first, since members are initialised in declaration
  // order.
  Bytes file_ = fixtures::ReadFile("resources/title.jpg");
  std::vector<Segment> segments_ = ReadSegments(file_);

  // Takes a plain function pointer, so only captureless lambdas, like the one below, can be
  // passed.
  long Count(bool (*is)(uint8_t)) const {
    return std::count_if(segments_.begin(), segments_.end(),
                         [&](const Segment& s) { return is(s.marker); });
  }
  // Returns the first segment with the marker, as a pointer into segments_ that lives as long as
  // the fixture.
  const Segment* Find(uint8_t marker) const {
    for (const Segment& s : segments_)
      if (s.marker == marker) return &s;
    return nullptr;
  }
};

TEST_F(TitlePicture, IsABaselineJfifJpegOf960By709InOneInterleavedScan) {
  ASSERT_GE(segments_.size(), 4u);
  EXPECT_EQ(segments_.front().marker, kSoi);
  EXPECT_EQ(segments_.back().marker, kEoi);
  ASSERT_EQ(segments_[1].marker, kApp0);
  EXPECT_EQ(std::string(segments_[1].payload.begin(), segments_[1].payload.begin() + 5),
            std::string("JFIF\0", 5));

  EXPECT_EQ(Count(IsStartOfFrame), 1);
  const Segment* frame = Find(kSof0);
  ASSERT_NE(frame, nullptr) << "not a baseline frame";
  const Bytes& f = frame->payload;
  // Precision, height, width and component count take 6 bytes, then each component takes 3:
  // identifier, sampling factors and table number.
  ASSERT_EQ(f.size(), 6u + 3 * 3);
  EXPECT_EQ(f[0], 8) << "bits per sample";
  // The frame header stores the height before the width.
  EXPECT_EQ(U16BE(f, 1), 709u);
  EXPECT_EQ(U16BE(f, 3), 960u);
  ASSERT_EQ(f[5], 3) << "components";
  // Luminance is sampled 2 by 2 and both chrominance components 1 by 1, so chrominance has half
  // the resolution in each direction.
  EXPECT_EQ(f[6 + 1], 0x22) << "luminance sampling";
  EXPECT_EQ(f[9 + 1], 0x11) << "first chrominance sampling";
  EXPECT_EQ(f[12 + 1], 0x11) << "second chrominance sampling";

  EXPECT_EQ(Count([](uint8_t m) { return m == kSos; }), 1);
  const Segment* scan = Find(kSos);
  ASSERT_NE(scan, nullptr);
  EXPECT_EQ(scan->payload.at(0), 3) << "components in the scan";
  EXPECT_EQ(Find(kDri), nullptr) << "has a restart interval";
}

TEST_F(TitlePicture, DecodesTo960By709Pixels) {
  lcl::TJpegImage image;
  image.LoadFromBytes(file_);
  EXPECT_EQ(image.Width(), 960);
  EXPECT_EQ(image.Height(), 709);
}

}  // namespace
