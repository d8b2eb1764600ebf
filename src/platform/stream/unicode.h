#pragma once
// Conversions between the UTF-16 text of wide-string values and the UTF-8
// text the rest of the library works with.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace lcl {

// Appends the UTF-8 form of a code point; false (nothing appended) for a
// surrogate or a value above U+10FFFF.
bool AppendUtf8(std::string& text, char32_t code_point);

// Converts little-endian UTF-16 units (two bytes each) to UTF-8; nullopt for
// an odd byte count or an unpaired surrogate.
std::optional<std::string> Utf16LeToUtf8(std::span<const uint8_t> units);

// Converts UTF-8 to little-endian UTF-16 units; nullopt for malformed UTF-8
// (truncated or overlong sequences, surrogates, values above U+10FFFF).
std::optional<std::vector<uint8_t>> Utf8ToUtf16Le(std::string_view text);

}  // namespace lcl
