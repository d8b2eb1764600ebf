/*
 * Builds expected pictures for the tests and compares them with screenshots. ShotOf copies a drawn
 * surface into a screenshot, dropping each pixel's top byte. The title picture and the application
 * icon are read from the source tree's resource files. CountDifferences and IsPlain judge
 * screenshots pixel by pixel.
 */
#include "e2e/expected_pictures.h"

#include <cstdlib>
#include <stdexcept>

#include "e2e/child_process.h"
#include "platform/imaging/icon.h"
#include "platform/imaging/picture.h"

namespace e2e {
namespace {

std::vector<uint8_t> ResourceBytes(const std::string& name) {
  const std::string path = std::string(SOURCE_DIR) + "/resources/" + name;
  const std::string content = ReadFile(path);
  // An unreadable file also gives empty content, so both cases throw here.
  if (content.empty()) throw std::runtime_error("cannot read " + path);
  return {content.begin(), content.end()};
}

int ChannelDistance(uint32_t a, uint32_t b) {
  int largest = 0;
  // Takes the largest difference among the three low bytes: 0x102030 against 0x10202A gives 6.
  for (int shift = 0; shift < 24; shift += 8) {
    largest = std::max(largest, std::abs(static_cast<int>((a >> shift) & 0xFF) -
                                         static_cast<int>((b >> shift) & 0xFF)));
  }
  return largest;
}

}  // namespace

TScreenshot ShotOf(const lcl::TSurface& surface, int32_t width, int32_t height) {
  TScreenshot shot(width, height);
  for (int32_t y = 0; y < height; ++y) {
    for (int32_t x = 0; x < width; ++x) shot.At(x, y) = surface.Pixel(x, y) & 0xFFFFFF;
  }
  return shot;
}

TScreenshot TitlePictureCorner(int32_t width, int32_t height) {
  lcl::TJpegImage picture;
  picture.LoadFromBytes(ResourceBytes("title.jpg"));
  return ShotOf(picture.Surface(), width, height);
}

TWindowIcon ApplicationIconImage(int32_t size) {
  lcl::TIcon icon;
  icon.LoadFromBytes(ResourceBytes("project1.ico"));
  const lcl::TIconImage* image = icon.ImageOfSize(size);
  if (image == nullptr) throw std::runtime_error("the icon file has no image of that size");
  return {image->Width, image->Height, image->Pixels};
}

int32_t CountDifferences(const TScreenshot& a, const TScreenshot& b, int tolerance) {
  // Pictures of different sizes count every pixel of a as different.
  if (a.Width() != b.Width() || a.Height() != b.Height()) return a.Width() * a.Height();
  int32_t count = 0;
  for (int32_t y = 0; y < a.Height(); ++y) {
    for (int32_t x = 0; x < a.Width(); ++x)
      count += ChannelDistance(a.At(x, y), b.At(x, y)) > tolerance;
  }
  return count;
}

bool IsPlain(const TScreenshot& shot) {
  // True when every pixel equals the top-left one.
  return shot.Count(lcl::Rect(0, 0, shot.Width(), shot.Height()), shot.At(0, 0)) ==
         shot.Width() * shot.Height();
}

}  // namespace e2e
