/*
 * Parses a layout text into a TStreamObject tree by recursive descent with one token of lookahead.
 * current_ is always the next unconsumed token, and Advance returns it while fetching the one
 * after. ParseObject reads a header, then properties, then child objects up to 'end'. ParseValue
 * chooses a value form by the current token and hands the result to the value-encoding helpers.
 * Picture(...) values load their file through the given loader, and all errors become CompileError
 * at a token's line and column.
 */
#include "layout_parser.h"

#include <filesystem>
#include <limits>

#include "compile_error.h"
#include "layout_lexer.h"
#include "value_encoding.h"

namespace rescomp {
namespace {

using lcl::stream_format::kChildPositionFlag;

// Well below the reader's limit on objects and values nested together.
constexpr int kMaxObjectNesting = 32;

// Bits OR'd into Flags for the 'inherited' and 'inline' keywords, alongside kChildPositionFlag.
constexpr uint8_t kInheritedFlag = 1;
constexpr uint8_t kInlineFlag = 4;

bool IsObjectKeyword(const Token& token) {
  return token.IsKeyword("object") || token.IsKeyword("inherited") || token.IsKeyword("inline");
}

// Why a picture path is refused, or empty if it is fine.
std::string ProblemWithRelativePath(const std::string& path) {
  if (path.empty()) return "the picture file path is empty";
  const std::filesystem::path parsed(path);
  // Root names and root directories are refused as well as absolute paths, so a path like
  // '/pics/a.png' fails.
  if (parsed.is_absolute() || parsed.has_root_name() || parsed.has_root_directory()) {
    return "the picture file path '" + path + "' must be relative to the layout file's folder";
  }
  for (const auto& part : parsed) {
    // Only whole '..' parts are refused: 'a/..b' passes, but 'a/../b' does not.
    if (part == "..") return "the picture file path '" + path + "' must not contain '..'";
  }
  return {};
}

class LayoutParser {
 public:
  LayoutParser(std::string_view text, const std::string& file_name, const FileLoader& load_file)
      : lexer_(text, file_name), load_file_(load_file) {
    // Primes current_ with the first token.
    Advance();
  }

  lcl::TStreamObject ParseFile() {
    if (!IsObjectKeyword(current_)) FailExpected("'object'");
    lcl::TStreamObject root = ParseObject(1);
    if (current_.Kind != TokenKind::End) FailExpected("end of file after the root object's 'end'");
    return root;
  }

 private:
  [[noreturn]] void Fail(const Token& at, const std::string& message) const {
    throw CompileError(lexer_.FileName(), at.Line, at.Column, message);
  }

  [[noreturn]] void FailExpected(const std::string& expected) const {
    Fail(current_, "expected " + expected + ", found " + current_.Describe());
  }

  Token Advance() {
    Token previous = std::move(current_);
    current_ = lexer_.Next();
    return previous;
  }

  void Expect(char symbol) {
    if (!current_.IsSymbol(symbol)) FailExpected(std::string("'") + symbol + "'");
    Advance();
  }

  std::string ExpectIdentifier(const std::string& what) {
    if (current_.Kind != TokenKind::Identifier) FailExpected(what);
    // Copied before Advance moves current_ away, so a too-long name is reported at its own
    // position.
    const Token start = current_;
    return CheckedShortName(start, Advance().Text, what);
  }

  // Names are stored as short strings: at most 255 bytes.
  std::string CheckedShortName(const Token& start, std::string name, const std::string& what) const {
    if (name.size() > 255) Fail(start, what + " longer than 255 bytes");
    return name;
  }

  lcl::TStreamObject ParseObject(int depth) {
    // The root has depth 1, so a 33rd level of nesting fails.
    if (depth > kMaxObjectNesting) {
      Fail(current_, "objects nested deeper than " + std::to_string(kMaxObjectNesting) + " levels");
    }
    lcl::TStreamObject object;
    ParseObjectHeader(object);
    // At the end of the text current_ is End, which none of the branches take, so a missing 'end'
    // fails there.
    while (!current_.IsKeyword("end")) {
      if (IsObjectKeyword(current_)) {
        object.Children.push_back(ParseObject(depth + 1));
      } else if (current_.Kind == TokenKind::Identifier) {
        if (!object.Children.empty()) Fail(current_, "a property after a child object; properties come first");
        object.Properties.push_back(ParseProperty());
      } else {
        FailExpected("a property, 'object' or 'end'");
      }
    }
    Advance();
    return object;
  }

  void ParseObjectHeader(lcl::TStreamObject& object) {
    // The caller has checked that this is one of the three object keywords; 'object' sets no flag.
    const Token keyword = Advance();
    if (keyword.IsKeyword("inherited")) object.Flags |= kInheritedFlag;
    if (keyword.IsKeyword("inline")) object.Flags |= kInlineFlag;
    object.ObjectName = ExpectIdentifier("an object name");
    Expect(':');
    object.ClassName = ExpectIdentifier("a class name");
    if (current_.IsSymbol('[')) {
      Advance();
      object.Flags |= kChildPositionFlag;
      // The position goes through ParseInteger, so it may be negative.
      object.ChildPosition = ParseInteger();
      Expect(']');
    }
  }

  lcl::TStreamProperty ParseProperty() {
    lcl::TStreamProperty property;
    property.Name = ParseDottedName("a property name");
    Expect('=');
    property.Value = ParseValue();
    return property;
  }

  std::string ParseDottedName(const std::string& what) {
    const Token start = current_;
    std::string name = ExpectIdentifier(what);
    while (current_.IsSymbol('.')) {
      Advance();
      name += "." + ExpectIdentifier("a name after '.'");
    }
    // Checked again once joined, since each part alone may fit while 'Font.Style' as a whole
    // exceeds 255 bytes.
    return CheckedShortName(start, std::move(name), what);
  }

  lcl::TStreamValue ParseValue() {
    switch (current_.Kind) {
      case TokenKind::Integer:
        return IntegerValue(ParseInteger());
      case TokenKind::String:
        return TextValue(ParseStringExpression());
      case TokenKind::Binary: {
        lcl::TStreamValue value;
        value.Type = lcl::TValueType::vaBinary;
        value.Bytes = Advance().Bytes;
        return value;
      }
      case TokenKind::Identifier:
        return ParseIdentifierValue();
      case TokenKind::Symbol:
        // A leading '-' can only start an integer, and ParseInteger consumes it.
        if (current_.IsSymbol('-')) return IntegerValue(ParseInteger());
        if (current_.IsSymbol('[')) return ParseSet();
        break;
      case TokenKind::End:
        break;
    }
    FailExpected("a value");
  }

  int64_t ParseInteger() {
    const bool negative = current_.IsSymbol('-');
    if (negative) Advance();
    if (current_.Kind != TokenKind::Integer) FailExpected("an integer");
    const Token digits = Advance();
    constexpr auto kMaxPositive = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    // A negative value may reach 2^63, one more than a positive one. -9223372036854775808 passes
    // and is built as INT64_MIN directly, because negating its magnitude as int64_t would
    // overflow.
    if (digits.Magnitude > kMaxPositive + (negative ? 1 : 0)) Fail(digits, "integer out of range");
    if (!negative) return static_cast<int64_t>(digits.Magnitude);
    return digits.Magnitude == kMaxPositive + 1 ? std::numeric_limits<int64_t>::min()
                                                : -static_cast<int64_t>(digits.Magnitude);
  }

  std::string ParseStringExpression() {
    if (current_.Kind != TokenKind::String) FailExpected("a string");
    std::string text = Advance().Text;
    // Strings joined by '+', e.g. 'a' + #10 + 'b', become one value.
    while (current_.IsSymbol('+')) {
      Advance();
      if (current_.Kind != TokenKind::String) FailExpected("a string after '+'");
      text += Advance().Text;
    }
    return text;
  }

  lcl::TStreamValue ParseIdentifierValue() {
    // 'end' and the object keywords cannot be values. True, False and nil match in any case.
    if (current_.IsKeyword("end") || IsObjectKeyword(current_)) FailExpected("a value");
    if (current_.IsKeyword("true") || current_.IsKeyword("false")) {
      // The token is consumed first, and the boolean is read from the returned copy.
      return BooleanValue(Advance().IsKeyword("true"));
    }
    if (current_.IsKeyword("nil")) {
      Advance();
      lcl::TStreamValue value;
      value.Type = lcl::TValueType::vaNil;
      return value;
    }
    const Token start = current_;
    std::string name = ParseDottedName("an identifier");
    if (current_.IsSymbol('(')) {
      // The function name compares exactly, so 'picture(' fails, while 'TRUE' above is still a
      // boolean.
      if (name != "Picture") Fail(start, "unknown function '" + name + "'; the only one is Picture");
      return ParsePicture();
    }
    return IdentValue(std::move(name));
  }

  lcl::TStreamValue ParseSet() {
    Expect('[');
    lcl::TStreamValue value;
    value.Type = lcl::TValueType::vaSet;
    // [] is an empty set. After a ',' another name is required, so [a,] fails.
    if (current_.IsSymbol(']')) {
      Advance();
      return value;
    }
    for (;;) {
      value.Set.push_back(ExpectIdentifier("a set member"));
      if (current_.IsSymbol(']')) break;
      if (!current_.IsSymbol(',')) FailExpected("',' or ']'");
      Advance();
    }
    Advance();
    return value;
  }

  lcl::TStreamValue ParsePicture() {
    Expect('(');
    const Token class_token = current_;
    const std::string graphic_class = ParseStringExpression();
    Expect(',');
    const Token path_token = current_;
    const std::string path = ParseStringExpression();
    Expect(')');
    // Both arguments are checked only after the closing ')' is read, and errors point at each
    // argument's first token.
    if (graphic_class.empty() || graphic_class.size() > 255) {
      Fail(class_token, "the graphic class name must be 1 to 255 bytes long");
    }
    if (const std::string problem = ProblemWithRelativePath(path); !problem.empty()) Fail(path_token, problem);
    std::vector<uint8_t> file;
    try {
      file = load_file_(path);
    } catch (const std::exception& error) {
      Fail(path_token, "cannot read the picture file '" + path + "': " + error.what());
    }
    try {
      return PictureDataValue(graphic_class, file);
    } catch (const CompileError& error) {
      Fail(path_token, error.what());
    }
  }

  LayoutLexer lexer_;
  // Held by reference, so the loader must outlive the parser, as it does inside ParseLayoutText.
  const FileLoader& load_file_;
  Token current_;
};

}  // namespace

lcl::TStreamObject ParseLayoutText(std::string_view text, const std::string& file_name, const FileLoader& load_file) {
  return LayoutParser(text, file_name, load_file).ParseFile();
}

}  // namespace rescomp
