/*
 * Lists the journals in the state folder that hold unsaved painting for one room file, each with a
 * reason and whether it can be applied. KeptPaintingsOf goes through the names in sorted order and
 * lets Kept judge each one by its name, its contents and the room file it was made for. Journals
 * without any effect or of other files are passed over, except where the other file is gone and
 * the cells match.
 */
#include "tools/zoba/recovery/kept_paintings.h"

#include <algorithm>
#include <string_view>

#include "data/room_image.h"
#include "platform/run_time_error.h"
#include "platform/state_folder.h"

namespace zoba {

namespace {

constexpr std::string_view kJournalEnd = ".journal";

std::string Plural(int count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}

// A journal set aside as damaged: the records before the damage, when its start can
// be read and it is of this room file.
std::optional<KeptPainting> Damaged(const std::string& name, const data::JournalDamage& damage,
                                    const std::string& roomFile) {
  KeptPainting kept{name, damage.readable, damage.lostRecords, "set aside as damaged (" + damage.reason + ")",
                    true};
  // Without a readable start nothing tells which room file it was for, so it is listed but cannot
  // be applied. This must come before the path check, which reads that start.
  if (!damage.readable) {
    kept.applicable = false;
    kept.what += "; nothing of it can be read";
    return kept;
  }
  if (damage.readable->start.roomFilePath != roomFile) return std::nullopt;
  if (damage.lostRecords > 0)
    kept.what += "; " + Plural(damage.lostRecords, "record", "records") + " after the damage lost";
  return kept;
}

// A journal of another room file: this one's when that file has left its place and the
// painting began from this file's cells.
bool KeptForAMovedFile(const data::JournalContent& content, const std::vector<std::uint8_t>& roomFileBytes) {
  // RoomFromBytes takes the room number from the journal, so the same room of both files is
  // compared.
  return content.changeRecords > 0 && !platform::IsFileAt(content.start.roomFilePath) &&
         data::RoomFromBytes(roomFileBytes, content.start.room).Cells() == content.start.base.Cells();
}

std::optional<KeptPainting> Kept(platform::FileSystem& state, const std::string& name,
                                 const std::string& roomFile,
                                 const std::vector<std::uint8_t>& roomFileBytes) {
  std::optional<std::vector<std::uint8_t>> bytes = platform::ReadAll(state, name);
  if (!bytes || bytes->empty()) return std::nullopt;
  std::variant<data::JournalContent, data::JournalDamage> read = data::ReadJournal(*bytes);
  // The dot ends the stem, so a longer stem that begins the same way does not count.
  bool ours = name.starts_with(data::JournalStem(roomFile) + ".");
  if (const auto* damage = std::get_if<data::JournalDamage>(&read)) {
    // Damage is told only for a journal already set aside under such a name.
    if (!ours || name.find(".damaged-") == std::string::npos) return std::nullopt;
    return Damaged(name, *damage, roomFile);
  }
  const data::JournalContent& content = std::get<data::JournalContent>(read);
  // Changes that cancel out, as 0 to 5 and back to 0, leave records but no painted cell, and are
  // not listed.
  if (content.changeRecords == 0 || PaintedCells(content) == 0) return std::nullopt;
  if (content.start.roomFilePath != roomFile) {
    if (!KeptForAMovedFile(content, roomFileBytes)) return std::nullopt;
    return KeptPainting{name, content, 0,
                        "kept for " + content.start.roomFilePath + ", which is no longer there", true};
  }
  // Names set aside are dealt with before the number check, which passes over names that give no
  // journal number.
  if (name.find(".changed-") != std::string::npos)
    return KeptPainting{name, content, 0, "set aside: the room file changed since", true};
  if (!data::JournalNumberOf(name, roomFile)) return std::nullopt;
  // The hold is tried last, only for a journal that would be listed anyway. If it fails, the
  // painting is still listed, but not as applicable.
  if (!state.TryHold(name)) return KeptPainting{name, content, 0, "held by an editor running now", false};
  return KeptPainting{name, content, 0,
                      "left by an editor that ended unsaved; it comes back at the next start", true};
}

}  // namespace

// Compares the final cells with the starting ones, so a cell painted three times counts once and
// one painted back not at all.
int PaintedCells(const data::JournalContent& content) {
  int cells = 0;
  for (std::size_t cell = 0; cell < content.cells.Cells().size(); ++cell) {
    cells += content.cells.Cells()[cell] != content.start.base.Cells()[cell] ? 1 : 0;
  }
  return cells;
}

std::vector<KeptPainting> KeptPaintingsOf(platform::FileSystem& state, const std::string& roomFile,
                                          const std::vector<std::uint8_t>& roomFileBytes) {
  std::vector<std::string> names = state.List();
  std::sort(names.begin(), names.end());
  std::vector<KeptPainting> kept;
  for (const std::string& name : names) {
    if (!name.ends_with(kJournalEnd)) continue;
    // The try is inside the loop, so an unreadable journal drops out alone and the rest are still
    // listed.
    try {
      if (std::optional<KeptPainting> painting = Kept(state, name, roomFile, roomFileBytes))
        kept.push_back(std::move(*painting));
    } catch (const platform::RunTimeError&) {
      // A journal that cannot be read is no painting anyone can apply.
    }
  }
  return kept;
}

}  // namespace zoba
