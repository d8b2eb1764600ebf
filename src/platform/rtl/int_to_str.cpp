/*
 * Formats a 64-bit integer as decimal text with std::to_string.
 */
#include "platform/rtl/int_to_str.h"

namespace lcl {

std::string IntToStr(int64_t value) { return std::to_string(value); }

}  // namespace lcl
