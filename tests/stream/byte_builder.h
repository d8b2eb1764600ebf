#pragma once
// Builds component stream bytes by hand for the reader tests.

#include <cstdint>
#include <string_view>
#include <vector>

class ByteBuilder {
 public:
  ByteBuilder& Raw(std::string_view text) {
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    return *this;
  }
  ByteBuilder& Byte(uint8_t byte) {
    bytes_.push_back(byte);
    return *this;
  }
  ByteBuilder& LittleEndian(int64_t value, int size) {
    for (int i = 0; i < size; ++i) bytes_.push_back(static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i)));
    return *this;
  }
  // A length byte, then the text.
  ByteBuilder& Short(std::string_view text) { return Byte(static_cast<uint8_t>(text.size())).Raw(text); }
  // The signature, then the prefix-less header of an object.
  ByteBuilder& Root(std::string_view class_name, std::string_view name) {
    return Raw("TPF0").Short(class_name).Short(name);
  }
  ByteBuilder& Object(std::string_view class_name, std::string_view name) { return Short(class_name).Short(name); }
  ByteBuilder& End() { return Byte(0); }
  std::vector<uint8_t> Build() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};
