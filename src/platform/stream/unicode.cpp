/*
 * Converts between the UTF-16LE bytes of wide-string values and UTF-8, refusing malformed input on
 * either side instead of replacing it. Utf16LeToUtf8 pairs surrogate units into code points and
 * encodes each with AppendUtf8. Utf8ToUtf16Le measures each sequence with SequenceLength, checks
 * and decodes it with DecodeUtf8, then splits code points above U+FFFF into two units.
 */
#include "platform/stream/unicode.h"

namespace lcl {
namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Writes the low byte first, as little-endian order needs; the unit must be below 0x10000.
void AppendUtf16Unit(std::vector<uint8_t>& out, char32_t unit) {
  out.push_back(static_cast<uint8_t>(unit & 0xFF));
  out.push_back(static_cast<uint8_t>(unit >> 8));
}

// Length of the sequence that a lead byte starts, 0 for a byte that cannot
// start one.
int SequenceLength(uint8_t lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;
}

// Decodes the sequence at text[pos]; nullopt when it is malformed.
std::optional<char32_t> DecodeUtf8(std::string_view text, size_t pos, int length) {
  static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  static constexpr uint8_t kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  // A sequence cut off by the end of the text is rejected; the only caller keeps pos below
  // text.size(), so the subtraction cannot wrap.
  if (text.size() - pos < static_cast<size_t>(length)) return std::nullopt;
  char32_t c = static_cast<uint8_t>(text[pos]) & kLeadMask[length];
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<uint8_t>(text[pos + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (next & 0x3F);
  }
  // Rejects overlong forms: C0 80 decodes to 0, below the 0x80 that two bytes must reach. Lead
  // bytes F5 to F7 pass SequenceLength but decode above U+10FFFF, so they are rejected too.
  if (c < kSmallest[length] || c > kMaxCodePoint || IsSurrogate(c)) return std::nullopt;
  return c;
}

}  // namespace

bool AppendUtf8(std::string& text, char32_t c) {
  if (c > kMaxCodePoint || IsSurrogate(c)) return false;
  auto put = [&text](char32_t byte) { text.push_back(static_cast<char>(byte)); };
  if (c < 0x80) {
    put(c);
  } else if (c < 0x800) {
    put(0xC0 | (c >> 6));
    put(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    put(0xE0 | (c >> 12));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  } else {
    put(0xF0 | (c >> 18));
    put(0x80 | ((c >> 12) & 0x3F));
    put(0x80 | ((c >> 6) & 0x3F));
    put(0x80 | (c & 0x3F));
  }
  return true;
}

std::optional<std::string> Utf16LeToUtf8(std::span<const uint8_t> units) {
  if (units.size() % 2 != 0) return std::nullopt;
  auto unit_at = [&units](size_t i) -> char32_t { return units[2 * i] | (units[2 * i + 1] << 8); };
  const size_t count = units.size() / 2;
  std::string text;
  for (size_t i = 0; i < count; ++i) {
    char32_t c = unit_at(i);
    if (IsHighSurrogate(c)) {
      if (i + 1 == count || !IsLowSurrogate(unit_at(i + 1))) return std::nullopt;
      // Combines the pair: D83D DE00 gives (0x3D << 10) + 0x200 + 0x10000 = U+1F600. The result
      // never exceeds U+10FFFF and is never a surrogate, so AppendUtf8 below cannot fail.
      c = 0x10000 + ((c - 0xD800) << 10) + (unit_at(++i) - 0xDC00);
    } else if (IsLowSurrogate(c)) {
      return std::nullopt;
    }
    AppendUtf8(text, c);
  }
  return text;
}

std::optional<std::vector<uint8_t>> Utf8ToUtf16Le(std::string_view text) {
  std::vector<uint8_t> out;
  for (size_t pos = 0; pos < text.size();) {
    const int length = SequenceLength(static_cast<uint8_t>(text[pos]));
    if (length == 0) return std::nullopt;
    const std::optional<char32_t> c = DecodeUtf8(text, pos, length);
    if (!c) return std::nullopt;
    if (*c < 0x10000) {
      AppendUtf16Unit(out, *c);
    } else {
      // Splits the reverse way: U+1F600 minus 0x10000 is 0xF600, giving high unit 0xD800 + 0x3D
      // and low unit 0xDC00 + 0x200.
      AppendUtf16Unit(out, 0xD800 + ((*c - 0x10000) >> 10));
      AppendUtf16Unit(out, 0xDC00 + ((*c - 0x10000) & 0x3FF));
    }
    pos += static_cast<size_t>(length);
  }
  return out;
}

}  // namespace lcl
