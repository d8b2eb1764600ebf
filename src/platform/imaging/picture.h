#pragma once
// Pictures that controls show: a graphic decoded once, when it is loaded.

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/graphics/surface.h"

namespace lcl {

class TGraphic {
 public:
  virtual ~TGraphic() = default;
  virtual const char* ClassName() const = 0;
  // Decodes a whole picture file. Throws EInvalidGraphic naming what is wrong.
  virtual void LoadFromBytes(std::span<const uint8_t> bytes) = 0;
  // The decoded pixels, opaque.
  virtual const TSurface& Surface() const = 0;
  int32_t Width() const { return Surface().Width(); }
  int32_t Height() const { return Surface().Height(); }
};

// A baseline or progressive JPEG file, decoded with libjpeg.
class TJpegImage : public TGraphic {
 public:
  const char* ClassName() const override { return "TJpegImage"; }
  void LoadFromBytes(std::span<const uint8_t> bytes) override;
  const TSurface& Surface() const override { return surface_; }

 private:
  TSurface surface_;
};

// Makes an empty graphic of a registered class ("TJpegImage"), or nullptr.
std::unique_ptr<TGraphic> CreateGraphic(const std::string& class_name);

class TPicture {
 public:
  TGraphic* Graphic() const { return graphic_.get(); }
  void SetGraphic(std::unique_ptr<TGraphic> graphic) { graphic_ = std::move(graphic); }

  // Loads stored picture data: the graphic's class name as a short string,
  // the length of the file as a 4-byte little-endian number, then the file.
  // Throws EInvalidGraphic for damaged data or an unknown class.
  void LoadFromStreamData(std::span<const uint8_t> data);

 private:
  std::unique_ptr<TGraphic> graphic_;
};

}  // namespace lcl
