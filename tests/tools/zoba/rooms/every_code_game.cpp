/*
 * Builds one demo game by running the demo command, paints the codes of kEveryCode over the last
 * row of rooms 1 and 6, and hands out copies of its files. Tests change their copies, never the
 * shared source.
 */
#include "tests/tools/zoba/rooms/every_code_game.h"

#include <stdexcept>

#include "data/room_file.h"
#include "tests/tools/zoba/command_line/zoba_runner.h"

namespace testing_support {

namespace {

const std::array<std::string, 6> kGameFiles{"ZOBA.ROO", "ZOBA.DAT", "ZOBA.TIT",
                                            "ZOBA.EGA", "ZOBA.CGA", "ZUZAREVE.TXT"};

}  // namespace

void PutCode(std::string& file, int room, int column, int row, std::int16_t code) {
  auto at = static_cast<std::size_t>(data::RoomCellsOffset(room) + 2 * (16 * (row - 1) + (column - 1)));
  file[at] = static_cast<char>(code & 0xFF);
  // 1000 is 0x03E8 and is stored as E8 03; -1 gives FF FF.
  file[at + 1] = static_cast<char>((code >> 8) & 0xFF);
}

const EveryCodeGame& EveryCodeGame::Made() {
  // Made at the first call. If the constructor throws, the next call tries again.
  static const EveryCodeGame game;
  return game;
}

void EveryCodeGame::CopyInto(const TempDirectory& folder) const {
  for (const std::string& name : kGameFiles) folder.Write(name, source_.Read(name));
}

EveryCodeGame::EveryCodeGame() {
  auto made = RunZoba("demo --force " + source_.Path());
  if (made.exitStatus != 0) throw std::runtime_error("zoba demo failed: " + made.err);
  std::string rooms = source_.Read("ZOBA.ROO");
  for (int room : {1, 6}) {
    for (int column = 1; column <= 16; ++column) PutCode(rooms, room, column, 12, kEveryCode[column - 1]);
  }
  source_.Write("ZOBA.ROO", rooms);
}

}  // namespace testing_support
