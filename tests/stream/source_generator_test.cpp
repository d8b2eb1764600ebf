// The generated C++ source: the data cut into the asked number of pieces,
// literals that a compiler turns back into exactly the data, and a run that
// fails leaving no output file behind.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <numeric>
#include <regex>
#include <string>
#include <vector>

#include "rescomp/command_line.h"
#include "rescomp/compile_error.h"
#include "rescomp/source_generator.h"

namespace {

using namespace std::string_literals;

// Input size, piece count and the piece sizes expected, in order.
struct CutCase {
  size_t data_size;
  size_t count;
  std::vector<size_t> sizes;
};

void PrintTo(const CutCase& c, std::ostream* out) { *out << c.data_size << " bytes into " << c.count; }

class CutTest : public testing::TestWithParam<CutCase> {};

// Filling the data with 0, 1, 2, and so on makes any misplaced or dropped byte show in the joined
// result.
TEST_P(CutTest, PiecesAreConsecutiveAndAsEqualAsPossible) {
  const CutCase& c = GetParam();
  std::vector<uint8_t> data(c.data_size);
  std::iota(data.begin(), data.end(), 0);
  const auto pieces = rescomp::CutIntoPieces(data, c.count);
  std::vector<size_t> sizes;
  std::vector<uint8_t> joined;
  for (const auto& piece : pieces) {
    sizes.push_back(piece.size());
    joined.insert(joined.end(), piece.begin(), piece.end());
  }
  EXPECT_EQ(sizes, c.sizes);
  EXPECT_EQ(joined, data);
}

// Remainder bytes go to the first pieces. 10 into 3 gives 4,3,3 since 10 = 3*3 + 1, and 11 into 4
// gives 3,3,3,2 since 11 = 4*2 + 3.
INSTANTIATE_TEST_SUITE_P(Sizes, CutTest,
                         testing::Values(CutCase{10, 3, {4, 3, 3}}, CutCase{5, 1, {5}}, CutCase{3, 3, {1, 1, 1}},
                                         CutCase{11, 4, {3, 3, 3, 2}}));

// Every piece must hold at least one byte, so more pieces than bytes, empty data and zero pieces
// are all errors.
TEST(SourceGenerator, RefusesMorePiecesThanBytes) {
  const std::vector<uint8_t> two(2);
  EXPECT_THROW(rescomp::CutIntoPieces(two, 3), rescomp::CompileError);
  EXPECT_THROW(rescomp::CutIntoPieces({}, 1), rescomp::CompileError);
  EXPECT_THROW(rescomp::CutIntoPieces(two, 0), rescomp::CompileError);
}

// Reads the pieces back out of the generated text as a C++ compiler would:
// adjacent literals joined, three-digit octal escapes decoded. Each piece's
// stated length must match its literal.
std::vector<std::string> DecodePieces(const std::string& source) {
  std::vector<std::string> pieces;
  // Matches std::string_view( and a newline, then one or more lines each holding one quoted
  // literal with no raw quote inside, then the stated length. Group 1 is the literals and group 2
  // the length.
  const std::regex piece_pattern(R"(std::string_view\(\n((?:\s*"[^"\n]*"\n)+)\s*, (\d+)\))");
  for (std::sregex_iterator it(source.begin(), source.end(), piece_pattern), end; it != end; ++it) {
    std::string decoded;
    const std::string literals = (*it)[1];
    bool inside = false;
    for (size_t i = 0; i < literals.size(); ++i) {
      // A quote toggles between inside and outside a literal, so whitespace between adjacent
      // literals is skipped.
      if (literals[i] == '"') {
        inside = !inside;
      } else if (inside && literals[i] == '\\') {
        decoded += static_cast<char>(std::stoi(literals.substr(i + 1, 3), nullptr, 8));
        i += 3;
      } else if (inside) {
        decoded += literals[i];
      }
    }
    // The stated length must equal the decoded byte count.
    EXPECT_EQ(decoded.size(), std::stoul((*it)[2])) << "piece " << pieces.size();
    pieces.push_back(decoded);
  }
  return pieces;
}

TEST(SourceGenerator, LiteralsHoldExactlyTheData) {
  // The data starts with trigraph sequences, a quote, a backslash and a tab. It also holds a zero
  // byte followed by the digit 1, which would merge into one escape if the zero were written with
  // fewer than three digits. All 256 byte values follow, three times.
  std::string data = "?\?=?\?/ \"quoted\" back\\slash 0\0001 \t"s;
  for (int round = 0; round < 3; ++round) {
    for (int byte = 0; byte < 256; ++byte) data += static_cast<char>(byte);
  }
  const std::vector<uint8_t> bytes(data.begin(), data.end());
  const std::string source = rescomp::GenerateResourceSource(bytes, 7, "SOME_DATA", "some.bin");

  const std::vector<std::string> pieces = DecodePieces(source);
  ASSERT_EQ(pieces.size(), 7u);
  std::string joined;
  for (const std::string& piece : pieces) {
    EXPECT_FALSE(piece.empty());
    joined += piece;
  }
  EXPECT_EQ(joined, data);
  EXPECT_EQ(source.find('?'), std::string::npos) << "a '?' could form a trigraph";
  std::istringstream lines(source);
  // At 80 characters a line cannot hold a whole piece of this data, so the pieces must be split
  // across several literals.
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 80u) << line;
}

TEST(SourceGenerator, DeclaresTheSpanInNamespaceResources) {
  const std::vector<uint8_t> bytes = {'T', 'P', 'F', '0'};
  const std::string source = rescomp::GenerateResourceSource(bytes, 2, "TFORM1_LAYOUT", "unit1.lfm");
  for (const std::string part : {
           "#include <span>\n#include <string_view>\n",
           "namespace resources {\n",
           "static constexpr std::string_view pieces_array[2] = {\n",
           "extern const std::span<const std::string_view> TFORM1_LAYOUT;\n",
           "const std::span<const std::string_view> TFORM1_LAYOUT(pieces_array);\n",
       }) {
    EXPECT_NE(source.find(part), std::string::npos) << "missing: " << part;
  }
  // A symbol must be a C++ identifier and must not clash with the internal name pieces_array.
  EXPECT_THROW(rescomp::GenerateResourceSource(bytes, 2, "1abc", "x"), rescomp::CompileError);
  EXPECT_THROW(rescomp::GenerateResourceSource(bytes, 2, "pieces_array", "x"), rescomp::CompileError);
}

TEST(CommandLine, ParsesOptionsInAnyOrder) {
  const std::vector<std::string> arguments = {"layout", "in.lfm", "--output", "out.cpp",
                                              "--symbol", "NAME",  "--pieces", "36"};
  const rescomp::CommandLine command = rescomp::ParseCommandLine(arguments);
  EXPECT_EQ(command.Kind, rescomp::InputKind::Layout);
  EXPECT_EQ(command.Input, "in.lfm");
  EXPECT_EQ(command.Pieces, 36u);
  EXPECT_EQ(command.Symbol, "NAME");
  EXPECT_EQ(command.Output, "out.cpp");
}

TEST(CommandLine, RefusesBadArguments) {
  // In order: an unknown input kind, no --output, zero pieces, a count with trailing text, a
  // symbol that is not an identifier, a repeated option, an option with no value, an unknown
  // option, and the kind alone.
  const std::vector<std::vector<std::string>> bad = {
      {"icon", "x", "--pieces", "1", "--symbol", "S", "--output", "o"},
      {"file", "x", "--pieces", "1", "--symbol", "S"},
      {"file", "x", "--pieces", "0", "--symbol", "S", "--output", "o"},
      {"file", "x", "--pieces", "3x", "--symbol", "S", "--output", "o"},
      {"file", "x", "--pieces", "1", "--symbol", "a-b", "--output", "o"},
      {"file", "x", "--pieces", "1", "--pieces", "2", "--symbol", "S", "--output", "o"},
      {"file", "x", "--pieces", "1", "--symbol", "S", "--output"},
      {"file", "x", "--colour", "1"},
      {"file"},
  };
  for (const auto& arguments : bad) {
    EXPECT_THROW(rescomp::ParseCommandLine(arguments), rescomp::CompileError) << arguments.size();
  }
}

class CommandRun : public testing::Test {
 protected:
  // Each test gets its own folder named after it. Removing the folder first clears anything left
  // from an earlier run, and data.bin holds the six bytes abcdef.
  void SetUp() override {
    folder_ = std::filesystem::path(testing::TempDir()) /
              ("rescomp_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    std::ofstream(folder_ / "data.bin", std::ios::binary) << "abcdef";
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // A file command that reads data.bin and writes data.cpp in the test folder under the symbol
  // DATA.
  rescomp::CommandLine FileCommand(size_t pieces) const {
    return {rescomp::InputKind::File, folder_ / "data.bin", pieces, "DATA", folder_ / "data.cpp"};
  }

  std::filesystem::path folder_;
};

TEST_F(CommandRun, WritesTheSourceAndNothingElse) {
  rescomp::RunCommandLine(FileCommand(3));
  std::ifstream in(folder_ / "data.cpp");
  const std::string source{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Six bytes into three pieces gives two bytes each.
  EXPECT_EQ(DecodePieces(source), (std::vector<std::string>{"ab", "cd", "ef"}));
  // Two entries, data.bin and data.cpp, so the run leaves no other file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), std::filesystem::directory_iterator()), 2);
}

TEST_F(CommandRun, FailedRunLeavesNoOutput) {
  // Seven pieces cannot be cut from six bytes.
  EXPECT_THROW(rescomp::RunCommandLine(FileCommand(7)), rescomp::CompileError);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "data.cpp"));
  rescomp::CommandLine missing_input = FileCommand(1);
  missing_input.Input = folder_ / "missing.bin";
  EXPECT_THROW(rescomp::RunCommandLine(missing_input), rescomp::CompileError);
  rescomp::CommandLine no_folder = FileCommand(1);
  no_folder.Output = folder_ / "absent" / "data.cpp";
  EXPECT_THROW(rescomp::RunCommandLine(no_folder), rescomp::CompileError);
  // Only data.bin remains after all three failures.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), std::filesystem::directory_iterator()), 1);
}

}  // namespace
