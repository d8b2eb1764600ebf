#pragma once
// A fixed array indexed from Low to High, as "array[Low..High] of T".
// An index outside that range raises ERangeError rather than touching
// memory that is not the array's.

#include <array>
#include <cstdint>
#include <string>

#include "platform/rtl/exceptions.h"

namespace lcl {

class ERangeError : public Exception {
  using Exception::Exception;
};

template <class T, int32_t Low, int32_t High>
class TStaticArray {
  static_assert(Low <= High);

 public:
  T& operator[](int32_t index) { return items_[Offset(index)]; }
  const T& operator[](int32_t index) const { return items_[Offset(index)]; }

 private:
  static size_t Offset(int32_t index) {
    if (index < Low || index > High)
      throw ERangeError("index " + std::to_string(index) + " is out of the array's range");
    return static_cast<size_t>(index - Low);
  }

  std::array<T, High - Low + 1> items_{};
};

}  // namespace lcl
