#pragma once

#include <cstdint>
#include <string>

namespace lcl {

// Plain decimal digits, with a leading minus sign for negative values.
std::string IntToStr(int64_t value);

}  // namespace lcl
