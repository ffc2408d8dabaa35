// Turns the console font's readable pixel rows into the table the display draws from.
// Usage: make_console_font FONT.txt OUT.cpp
#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// Also the width of a glyph: ParseRow wants this many pixels in a row, so that one row fills one
// byte.
constexpr int kRows = 8;
constexpr int kCodes = 256;
using Glyph = std::array<std::uint8_t, kRows>;

// The leftmost pixel ends up in the highest bit: "#......." gives 128, "##......" 192 and
// ".......#" 1. A row of another length or with another character is refused, and so is one that
// ends in a carriage return, which counts as a ninth character.
bool ParseRow(const std::string& line, std::uint8_t& bits) {
  if (line.size() != kRows) return false;
  bits = 0;
  for (char pixel : line) {
    if (pixel != '#' && pixel != '.') return false;
    bits = static_cast<std::uint8_t>((bits << 1) | (pixel == '#' ? 1 : 0));
  }
  return true;
}

bool ReadFont(std::istream& in, std::array<Glyph, kCodes>& font, std::string& error) {
  std::string line;
  int lineNumber = 0;
  while (std::getline(in, line)) {
    ++lineNumber;
    // Comments and blank lines may stand only between glyphs. The eight rows after a heading are
    // read as they are, because a pixel row may itself begin with '#'.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream header(line);
    std::string word;
    int code = -1;
    if (!(header >> word >> code) || word != "char" || code < 0 || code >= kCodes) {
      error = "line " + std::to_string(lineNumber) + ": expected \"char CODE\"";
      return false;
    }
    for (int row = 0; row < kRows; ++row, ++lineNumber) {
      if (!std::getline(in, line) ||
          !ParseRow(line, font[static_cast<std::size_t>(code)][static_cast<std::size_t>(row)])) {
        error = "line " + std::to_string(lineNumber + 1) + ": expected a row of 8 pixels, '#' or '.'";
        return false;
      }
    }
  }
  return true;
}

void WriteTable(std::ostream& out, const std::array<Glyph, kCodes>& font) {
  out << "// Made from the console font's pixel rows at build time; edit those, not this.\n"
      << "#include \"platform/console_font.h\"\n\nnamespace platform {\n\nnamespace {\n\n"
      << "constexpr std::array<std::array<std::uint8_t, 8>, 256> kConsoleFont{{\n";
  for (const Glyph& glyph : font) {
    out << "    {{";
    // As an int the byte is written in digits; a std::uint8_t would go out as a character.
    for (std::size_t row = 0; row < glyph.size(); ++row) out << (row == 0 ? "" : ", ") << int{glyph[row]};
    out << "}},\n";
  }
  out << "}};\n\n}  // namespace\n\n"
      << "const std::array<std::uint8_t, 8>& ConsoleGlyph(unsigned char ch) { return kConsoleFont[ch]; }\n\n"
      << "}  // namespace platform\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_console_font FONT.txt OUT.cpp\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  // Starts all zero, so a code that the font leaves out is drawn blank.
  std::array<Glyph, kCodes> font{};
  std::string error;
  if (!in || !ReadFont(in, font, error)) {
    std::cerr << argv[1] << ": " << (in ? error : "cannot be read") << "\n";
    return 1;
  }
  std::ofstream out(argv[2]);
  WriteTable(out, font);
  return out ? 0 : 1;
}
