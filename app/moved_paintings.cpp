/*
 * Scans the state folder for journals whose room file has gone and prints a line for each one
 * whose painting began from the same cells as that room in the open file.
 */
#include "app/moved_paintings.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "data/recovery_journal.h"
#include "data/room_file.h"
#include "platform/state_folder.h"

namespace app {

namespace {

std::optional<data::JournalContent> MovedPainting(Program& program, platform::FileSystem& folder,
                                                  const std::string& name, const std::string& roomFile) {
  std::optional<std::vector<std::uint8_t>> bytes = platform::ReadAll(folder, name);
  if (!bytes || bytes->empty()) return std::nullopt;
  std::variant<data::JournalContent, data::JournalDamage> read = data::ReadJournal(*bytes);
  const auto* content = std::get_if<data::JournalContent>(&read);
  // Worth telling only when the painting differs from its start and belongs to another file that
  // is gone from its place; a stroke painted and then undone leaves the cells equal and is passed
  // over.
  if (!content || content->changeRecords == 0 || content->cells.Cells() == content->start.base.Cells() ||
      content->start.roomFilePath == roomFile || platform::IsFileAt(content->start.roomFilePath))
    return std::nullopt;
  data::RoomGrid inFile;
  data::ReadRoom(program.pc.UseDisk(), content->start.room, inFile);
  // One differing cell is enough to rule the room out.
  if (inFile.Cells() != content->start.base.Cells()) return std::nullopt;
  return *content;
}

}  // namespace

void TellMovedPaintings(Program& program, platform::FileSystem& folder, const std::string& roomFile) {
  std::vector<std::string> names = folder.List();
  // Sorted so that the lines come in the same order however the folder lists its names.
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    if (!name.ends_with(".journal") || name.find(".damaged-") != std::string::npos) continue;
    std::optional<data::JournalContent> moved = MovedPainting(program, folder, name, roomFile);
    if (!moved) continue;
    program.pc.PrintLine("Room " + std::to_string(moved->start.room) + " has unsaved painting kept for " +
                         moved->start.roomFilePath +
                         ", which is no longer there; it fits this room file (see zoba recover)");
  }
}

}  // namespace app
