#pragma once
// Splits the text form of a layout into tokens.
//
// Identifiers are letters, digits and '_' (not starting with a digit).
// Integers are unsigned decimal digits; the parser takes a leading '-'.
// A string token is a run of quoted parts ('it''s' for a quote) and
// character codes (#233 or #$E9, a Unicode code point) with nothing between
// them, e.g. 'line'#10'next'; its value is UTF-8. Binary data is hex digits
// in braces, white space allowed inside. A line comment starts with "//".

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rescomp {

enum class TokenKind { Identifier, Integer, String, Binary, Symbol, End };

struct Token {
  TokenKind Kind = TokenKind::End;
  std::string Text;            // identifier name, string value, or the symbol character
  uint64_t Magnitude = 0;      // Integer
  std::vector<uint8_t> Bytes;  // Binary
  int Line = 1;
  int Column = 1;

  bool IsSymbol(char symbol) const { return Kind == TokenKind::Symbol && Text.size() == 1 && Text[0] == symbol; }
  // Keywords and True/False/nil compare without regard to case.
  bool IsKeyword(std::string_view keyword) const;
  // For error messages: "identifier 'Left'", "'='", "end of file", ...
  std::string Describe() const;
};

class LayoutLexer {
 public:
  // `file_name` is used in error messages only.
  LayoutLexer(std::string_view text, std::string file_name);

  // The next token; a Token of kind End at the end of the text. Throws
  // CompileError for text that forms no token.
  Token Next();

  const std::string& FileName() const { return file_name_; }

 private:
  [[noreturn]] void Fail(int line, int column, const std::string& message) const;
  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek(size_t ahead = 0) const { return pos_ + ahead < text_.size() ? text_[pos_ + ahead] : '\0'; }
  void Advance();
  void SkipSpaceAndComments();
  Token Start(TokenKind kind) const;
  Token ReadIdentifier();
  Token ReadInteger();
  Token ReadString();
  void ReadQuotedPart(std::string& value);
  void ReadCharacterCode(std::string& value);
  Token ReadBinary();

  std::string_view text_;
  std::string file_name_;
  size_t pos_ = 0;
  int line_ = 1;
  int column_ = 1;
};

}  // namespace rescomp
