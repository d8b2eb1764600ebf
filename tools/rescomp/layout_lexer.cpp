/*
 * Turns layout text into tokens one at a time. Next skips spaces and // comments, then picks a
 * reader by the first character. Each reader consumes its characters through Advance, which keeps
 * the line and column that tokens and errors report. Start stamps a token with the position before
 * its first character. Errors throw CompileError with the file name and a position.
 */
#include "layout_lexer.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "compile_error.h"
#include "platform/stream/unicode.h"

namespace rescomp {
namespace {

bool IsIdentifierStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool IsIdentifierChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Bytes of the form 10xxxxxx, which continue a multi-byte UTF-8 sequence.
bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

bool Token::IsKeyword(std::string_view keyword) const {
  // std::equal with both ranges also requires equal lengths, so 'EndX' does not match 'end'.
  // Letters compare through std::tolower.
  return Kind == TokenKind::Identifier &&
         std::equal(Text.begin(), Text.end(), keyword.begin(), keyword.end(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

std::string Token::Describe() const {
  switch (Kind) {
    case TokenKind::Identifier:
      return "identifier '" + Text + "'";
    case TokenKind::Integer:
      return "integer " + std::to_string(Magnitude);
    case TokenKind::String:
      return "a string";
    case TokenKind::Binary:
      return "binary data";
    case TokenKind::Symbol:
      return "'" + Text + "'";
    case TokenKind::End:
      break;
  }
  return "end of file";
}

LayoutLexer::LayoutLexer(std::string_view text, std::string file_name)
    : text_(text), file_name_(std::move(file_name)) {}

void LayoutLexer::Fail(int line, int column, const std::string& message) const {
  throw CompileError(file_name_, line, column, message);
}

// Columns count characters, so a UTF-8 sequence moves the column once.
void LayoutLexer::Advance() {
  // Must not be called at the end, since text_[pos_] is read unchecked. The two bytes of 'é' move
  // the column by one, because only the first byte counts.
  if (text_[pos_] == '\n') {
    ++line_;
    column_ = 1;
  } else if (!IsUtf8Continuation(text_[pos_])) {
    ++column_;
  }
  ++pos_;
}

void LayoutLexer::SkipSpaceAndComments() {
  while (!AtEnd()) {
    if (IsSpace(Peek())) {
      Advance();
    } else if (Peek() == '/' && Peek(1) == '/') {
      while (!AtEnd() && Peek() != '\n') Advance();
    } else {
      return;
    }
  }
}

Token LayoutLexer::Start(TokenKind kind) const {
  Token token;
  token.Kind = kind;
  token.Line = line_;
  token.Column = column_;
  return token;
}

Token LayoutLexer::Next() {
  SkipSpaceAndComments();
  if (AtEnd()) return Start(TokenKind::End);
  const char c = Peek();
  if (IsIdentifierStart(c)) return ReadIdentifier();
  if (IsDigit(c)) return ReadInteger();
  // '#' also starts a string, because a character code is a string part.
  if (c == '\'' || c == '#') return ReadString();
  if (c == '{') return ReadBinary();
  static constexpr std::string_view kSymbols = ":=.,[]()+-";
  if (kSymbols.find(c) != std::string_view::npos) {
    Token token = Start(TokenKind::Symbol);
    token.Text = std::string(1, c);
    Advance();
    return token;
  }
  // Printable characters are quoted in the error; other bytes are given by number.
  if (c >= 0x20 && c < 0x7F) Fail(line_, column_, std::string("unexpected character '") + c + "'");
  Fail(line_, column_, "unexpected byte " + std::to_string(static_cast<unsigned char>(c)));
}

Token LayoutLexer::ReadIdentifier() {
  Token token = Start(TokenKind::Identifier);
  while (!AtEnd() && IsIdentifierChar(Peek())) {
    token.Text += Peek();
    Advance();
  }
  return token;
}

Token LayoutLexer::ReadInteger() {
  Token token = Start(TokenKind::Integer);
  constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
  while (!AtEnd() && IsDigit(Peek())) {
    const auto digit = static_cast<uint64_t>(Peek() - '0');
    // Checks before multiplying that Magnitude * 10 + digit fits in 64 bits. With
    // 1844674407370955161 already read, digit 5 still fits and gives the maximum, while digit 6
    // fails.
    if (token.Magnitude > (kMax - digit) / 10) Fail(token.Line, token.Column, "integer out of range");
    token.Magnitude = token.Magnitude * 10 + digit;
    Advance();
  }
  // A number glued to letters or a dot, as in 12px or 1.5, is refused. At the end, Peek yields
  // '\0', which passes.
  if (IsIdentifierChar(Peek()) || Peek() == '.') {
    Fail(line_, column_, "expected a decimal integer (floating-point values are not supported)");
  }
  return token;
}

Token LayoutLexer::ReadString() {
  Token token = Start(TokenKind::String);
  // Parts must touch: a space ends the token, and what follows is lexed as a new token.
  while (Peek() == '\'' || Peek() == '#') {
    if (Peek() == '\'') {
      ReadQuotedPart(token.Text);
    } else {
      ReadCharacterCode(token.Text);
    }
  }
  return token;
}

void LayoutLexer::ReadQuotedPart(std::string& value) {
  const int line = line_;
  const int column = column_;
  Advance();
  for (;;) {
    // A string may not span lines; the error points at the opening quote.
    if (AtEnd() || Peek() == '\n' || Peek() == '\r') Fail(line, column, "unterminated string");
    if (Peek() == '\'') {
      Advance();
      // After a quote, a second quote is a literal one, kept by the append below: 'it''s' gives
      // it's.
      if (Peek() != '\'') return;
    }
    value += Peek();
    Advance();
  }
}

void LayoutLexer::ReadCharacterCode(std::string& value) {
  const int line = line_;
  const int column = column_;
  Advance();
  const bool hex = Peek() == '$';
  if (hex) Advance();
  const uint32_t base = hex ? 16 : 10;
  uint32_t code = 0;
  int digits = 0;
  for (;;) {
    const int digit = HexDigitValue(Peek());
    if (digit < 0 || static_cast<uint32_t>(digit) >= base) break;
    code = code * base + static_cast<uint32_t>(digit);
    // Checked after each digit, which also keeps code from overflowing 32 bits.
    if (code > 0x10FFFF) Fail(line, column, "character code above U+10FFFF");
    ++digits;
    Advance();
  }
  if (digits == 0) Fail(line_, column_, "expected the digits of a character code after '#'");
  if (!lcl::AppendUtf8(value, code)) Fail(line, column, "character code " + std::to_string(code) + " is a surrogate");
}

Token LayoutLexer::ReadBinary() {
  Token token = Start(TokenKind::Binary);
  Advance();
  // high holds a pending first hex digit, or -1. Whitespace may fall between the two digits of a
  // byte, so {A B} yields 0xAB, and {} yields no bytes.
  int high = -1;
  for (;;) {
    if (AtEnd()) Fail(token.Line, token.Column, "unterminated binary data: missing '}'");
    const char c = Peek();
    if (c == '}') break;
    if (!IsSpace(c)) {
      const int digit = HexDigitValue(c);
      if (digit < 0) Fail(line_, column_, "expected a hex digit or '}' in binary data");
      if (high < 0) {
        high = digit;
      } else {
        token.Bytes.push_back(static_cast<uint8_t>(high * 16 + digit));
        high = -1;
      }
    }
    Advance();
  }
  if (high >= 0) Fail(line_, column_, "binary data has an odd number of hex digits");
  Advance();
  return token;
}

}  // namespace rescomp
