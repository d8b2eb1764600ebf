#pragma once
// Reads numbers and byte runs from a block of file data, refusing to step
// past its end.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

#include "platform/rtl/exceptions.h"

namespace lcl::imaging {

class ByteReader {
 public:
  // `what` names the data in the message of a read past its end.
  ByteReader(std::span<const uint8_t> bytes, std::string what)
      : bytes_(bytes), what_(std::move(what)) {}

  size_t Position() const { return position_; }
  size_t Remaining() const { return bytes_.size() - position_; }

  uint8_t U8() { return Take(1)[0]; }
  uint16_t U16LE() {
    auto b = Take(2);
    return static_cast<uint16_t>(b[0] | b[1] << 8);
  }
  uint32_t U32LE() {
    auto b = Take(4);
    return uint32_t{b[0]} | uint32_t{b[1]} << 8 | uint32_t{b[2]} << 16 | uint32_t{b[3]} << 24;
  }
  int32_t I32LE() { return static_cast<int32_t>(U32LE()); }
  uint32_t U32BE() {
    auto b = Take(4);
    return uint32_t{b[0]} << 24 | uint32_t{b[1]} << 16 | uint32_t{b[2]} << 8 | uint32_t{b[3]};
  }

  std::span<const uint8_t> Take(size_t count) {
    if (count > Remaining()) throw EInvalidGraphic(what_ + " ends too early");
    auto taken = bytes_.subspan(position_, count);
    position_ += count;
    return taken;
  }

 private:
  std::span<const uint8_t> bytes_;
  std::string what_;
  size_t position_ = 0;
};

}  // namespace lcl::imaging
