/*
 * Turns the rooms source into grids, and grids into the bytes of the room file. ParseRoomSource
 * first collects the legend, then ReadRoom looks up every character of a room in it, so the whole
 * legend must stand before the first room. Rooms are numbered from 1 but stored from index 0.
 */
#include "tools/zoba/demo/demo_rooms.h"

#include <charconv>
#include <map>

#include "data/room_file.h"
#include "data/room_image.h"
#include "tools/zoba/demo/demo_source_lines.h"

namespace zoba {

namespace {

constexpr const char* kSourceName = "rooms source";
// The lead-in names the file for whoever opens it; the game's own reader never looks.
constexpr std::string_view kLeadInText = "ZUZAREVE DEMO ROOMS 1.0\r\n\x1a";

using Legend = std::map<char, data::TileCode>;

// A start beyond the text is pulled back to its end, so a short line fails as a missing number and
// is not read out of bounds. Reading stops at the first character that is no digit: "12 wall"
// gives 12. No blanks are skipped before the number, and one too large for an int fails too.
int NumberAfter(const SourceLines& lines, const SourceLine& line, std::size_t start, const char* what) {
  int value = 0;
  const char* first = line.text.data() + std::min(start, line.text.size());
  auto [end, error] = std::from_chars(first, line.text.data() + line.text.size(), value);
  if (error != std::errc() || end == first) lines.Fail(line, std::string(what) + " is missing");
  return value;
}

void ReadLegendLine(const SourceLines& lines, const SourceLine& line, Legend& legend) {
  constexpr std::string_view kKeyword = "legend ";
  // The shortest line has 10 characters: the 7 of the keyword, then the character, a blank and one
  // digit.
  if (line.text.size() < kKeyword.size() + 3 || line.text[kKeyword.size() + 1] != ' ') {
    lines.Fail(line, "expected \"legend CHARACTER CODE meaning\"");
  }
  char ch = line.text[kKeyword.size()];
  int code = NumberAfter(lines, line, kKeyword.size() + 2, "the tile code");
  if (!legend.emplace(ch, static_cast<data::TileCode>(code)).second)
    lines.Fail(line, "a character given twice");
}

void ReadRoom(SourceLines& lines, const Legend& legend, int room, data::RoomGrid& grid) {
  const SourceLine& heading = lines.Next();
  if (!heading.text.starts_with("room ") || NumberAfter(lines, heading, 5, "the room number") != room) {
    lines.Fail(heading, "expected \"room " + std::to_string(room) + "\"");
  }
  for (int row = 1; row <= data::RoomGrid::kRows; ++row) {
    // Leading blanks are cut, so a blank cannot be the first tile of a row. A row that begins with
    // "#" must be indented, or SourceLines takes it for a comment.
    SourceLine line = lines.NextIndented("a row of the room");
    if (line.text.size() != data::RoomGrid::kColumns) lines.Fail(line, "a room row holds 16 characters");
    for (int column = 1; column <= data::RoomGrid::kColumns; ++column) {
      auto found = legend.find(line.text[column - 1]);
      if (found == legend.end())
        lines.Fail(line, std::string("no legend for '") + line.text[column - 1] + "'");
      grid.At(column, row) = found->second;
    }
  }
}

// Low byte first: 25 becomes 0x19 0x00, and 300 becomes 0x2C 0x01.
void AppendWord(std::vector<std::uint8_t>& bytes, int value) {
  bytes.push_back(static_cast<std::uint8_t>(value & 0xFF));
  bytes.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

}  // namespace

DemoRooms ParseRoomSource(std::string_view text) {
  SourceLines lines(kSourceName, text);
  Legend legend;
  // Stops at the first other line; a legend line further down then fails where a room heading or
  // row is due.
  while (!lines.AtEnd() && lines.Peek().text.starts_with("legend "))
    ReadLegendLine(lines, lines.Next(), legend);
  DemoRooms rooms{};
  for (int room = 1; room <= data::kRoomCount; ++room) ReadRoom(lines, legend, room, rooms[room - 1]);
  if (!lines.AtEnd()) lines.Fail(lines.Peek(), "more than the 25 rooms");
  return rooms;
}

std::vector<std::uint8_t> RoomFileBytes(const DemoRooms& rooms) {
  std::vector<std::uint8_t> bytes(kLeadInText.begin(), kLeadInText.end());
  // Fills up with zeros to where the cells of room 1 begin. The lead-in must not be longer than
  // that, as resize would cut it.
  bytes.resize(static_cast<std::size_t>(data::RoomCellsOffset(1)), 0);
  for (int room = 1; room <= data::kRoomCount; ++room) {
    std::array<std::uint8_t, 2 * data::RoomGrid::kCells> cells{};
    data::PutRoomBytes(rooms[room - 1], cells);
    bytes.insert(bytes.end(), cells.begin(), cells.end());
    // Each room's tail holds its number, so that a room found in a hex dump tells itself.
    AppendWord(bytes, room);
  }
  return bytes;
}

}  // namespace zoba
