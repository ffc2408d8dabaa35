/*
 * Reads tile pictures from text for either display mode. Each tile is a heading and its pixel
 * rows, and ParseTileArt repeats this until the lines run out, so an empty source gives an empty
 * list. One character stands for one colour, and the mode sets the highest that is taken.
 */
#include "tools/zoba/demo/demo_tile_art.h"

#include <charconv>

#include "tools/zoba/demo/demo_source_lines.h"

namespace zoba {

namespace {

constexpr int kNoColour = -1;

// Letters count only in lower case: 'c' gives 12, 'C' no colour. A dot is another way to write 0.
int ColourOfCharacter(char ch) {
  if (ch == '.') return 0;
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return kNoColour;
}

// The digit '7' therefore passes in the 16-colour mode and is refused in the 4-colour mode.
int HighestColour(platform::ScreenMode mode) { return mode == platform::ScreenMode::Colour4 ? 3 : 15; }

TileArt ReadHeading(const SourceLines& lines, const SourceLine& line) {
  constexpr std::string_view kKeyword = "slot ";
  if (!line.text.starts_with(kKeyword)) lines.Fail(line, "expected \"slot N meaning\"");
  TileArt tile;
  const char* first = line.text.data() + kKeyword.size();
  const char* last = line.text.data() + line.text.size();
  auto [end, error] = std::from_chars(first, last, tile.slot);
  if (error != std::errc() || end == first) lines.Fail(line, "the slot number is missing");
  std::string_view rest(end, static_cast<std::size_t>(last - end));
  // For "slot 12 door" the rest is " door" and the meaning "door". Without a meaning the search
  // gives npos, which the minimum turns into the size; substr then gives an empty string, where
  // npos would make it throw.
  tile.meaning = std::string(rest.substr(std::min(rest.find_first_not_of(' '), rest.size())));
  return tile;
}

void ReadPixelRow(const SourceLines& lines, const SourceLine& row, platform::ScreenMode mode,
                  std::array<std::uint8_t, kTilePx>& pixels) {
  // Blanks after the last pixel count as characters, so a row that has them is refused.
  if (row.text.size() != kTilePx) lines.Fail(row, "a pixel row holds 16 characters");
  for (int x = 0; x < kTilePx; ++x) {
    int colour = ColourOfCharacter(row.text[x]);
    if (colour == kNoColour || colour > HighestColour(mode)) {
      lines.Fail(row, std::string("no colour of this sheet: '") + row.text[x] + "'");
    }
    pixels[x] = static_cast<std::uint8_t>(colour);
  }
}

}  // namespace

std::vector<TileArt> ParseTileArt(const std::string& sourceName, std::string_view text,
                                  platform::ScreenMode mode) {
  SourceLines lines(sourceName, text);
  std::vector<TileArt> tiles;
  while (!lines.AtEnd()) {
    TileArt tile = ReadHeading(lines, lines.Next());
    for (auto& pixelRow : tile.pixels) ReadPixelRow(lines, lines.NextIndented("a pixel row"), mode, pixelRow);
    tiles.push_back(std::move(tile));
  }
  return tiles;
}

}  // namespace zoba
