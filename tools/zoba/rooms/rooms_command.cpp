// zoba rooms: the cells of the rooms as text that diffs well, or as JSON for scripts.
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>

#include "data/game_file_names.h"
#include "data/room_image.h"
#include "data/room_tables.h"
#include "tools/zoba/command_line/dir_option.h"
#include "tools/zoba/command_line/subcommand.h"
#include "tools/zoba/folder/game_folder.h"
#include "tools/zoba/rooms/room_rules.h"

namespace zoba {

namespace {

// Room 0 stands for all rooms, which is what runs when no room is given.
struct RoomsOptions {
  std::string directory = ".";
  std::string file = data::kRoomFileName;
  int room = 0;
  bool json = false;
};

void PrintText(std::ostream& out, int room, const data::RoomGrid& grid) {
  out << "room " << room << " style " << data::RoomStyle(room) << " gems " << data::GemCountText(room)
      << "\n";
  for (int row = 1; row <= data::RoomGrid::kRows; ++row) {
    for (int column = 1; column <= data::RoomGrid::kColumns; ++column) {
      // The width of 2 holds for the next value only, so it is set again for each cell. Codes of
      // one digit are padded, which keeps the columns aligned from row to row.
      out << (column > 1 ? " " : "") << std::setw(2) << grid.At(column, row);
    }
    out << "\n";
  }
}

void PrintJson(std::ostream& out, int room, const data::RoomGrid& grid, bool last) {
  out << "  {\"room\": " << room << ", \"style\": " << data::RoomStyle(room)
      << ", \"gems\": " << SidebarGems(room) << ", \"cells\": [\n";
  for (int row = 1; row <= data::RoomGrid::kRows; ++row) {
    out << "    [";
    for (int column = 1; column <= data::RoomGrid::kColumns; ++column) {
      out << (column > 1 ? ", " : "") << grid.At(column, row);
    }
    out << (row < data::RoomGrid::kRows ? "],\n" : "]\n");
  }
  // JSON allows no comma after the last element, so the caller has to say which room is the last;
  // the rows above are treated the same way.
  out << (last ? "  ]}\n" : "  ]},\n");
}

int Rooms(const RoomsOptions& options) {
  std::vector<std::uint8_t> file = GameFolder(options.directory).Read(options.file);
  int first = options.room == 0 ? 1 : CheckedRoom(options.room);
  // Room 7 alone gives the range 7 to 7, and 0 gives 1 to the room count, so one loop serves both
  // cases.
  int last = options.room == 0 ? data::kRoomCount : first;
  // Output is gathered first and printed at the end, so an exception at a later room leaves no
  // half list or broken JSON on standard output.
  std::ostringstream out;
  if (options.json) out << "[\n";
  for (int room = first; room <= last; ++room) {
    data::RoomGrid grid = WholeRoom(file, options.file, room);
    if (options.json) {
      PrintJson(out, room, grid, room == last);
    } else {
      if (room > first) out << "\n";
      PrintText(out, room, grid);
    }
  }
  if (options.json) out << "]\n";
  std::cout << out.str();
  return 0;
}

Run AddRoomsOptions(CLI::App& rooms) {
  auto options = std::make_shared<RoomsOptions>();
  rooms.add_option("--room", options->room, "Only this room (1 to 25)");
  rooms.add_option("--file", options->file,
                   std::string("The room file (default ") + data::kRoomFileName + ")");
  rooms.add_flag("--json", options->json, "JSON for scripts");
  AddDirOption(rooms, options->directory);
  // The function holds a share of the options, because the command line writes into them after
  // this method has returned.
  return [options] { return Rooms(*options); };
}

}  // namespace

Subcommand RoomsSubcommand() {
  return {"rooms", "Print the cells of the rooms, one grid row a line", AddRoomsOptions};
}

}  // namespace zoba
