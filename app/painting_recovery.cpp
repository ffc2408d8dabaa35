#include "app/painting_recovery.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/program.h"
#include "data/game_file_names.h"
#include "data/recovery_journal.h"
#include "data/room_file.h"
#include "platform/run_time_error.h"
#include "platform/state_folder.h"

namespace app {

namespace {

constexpr int kMostSetAside = 999;

std::optional<std::vector<std::uint8_t>> JournalBytes(platform::FileSystem& folder, const std::string& name) {
  std::unique_ptr<platform::OsFile> file = folder.Open(name, platform::FileAccess::Read, false);
  if (!file) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file->Length()));
  bytes.resize(file->ReadAt(0, bytes));
  return bytes;
}

// The journal under the first free name of its kind beside it: NAME.KIND-N.journal.
std::string SetAside(platform::FileSystem& folder, const std::string& name, const std::string& kind,
                     const std::vector<std::uint8_t>& bytes) {
  std::string stem = name.substr(0, name.size() - std::string(".journal").size());
  std::vector<std::string> names = folder.List();
  for (int n = 1; n <= kMostSetAside; ++n) {
    std::string aside = stem + "." + kind + "-" + std::to_string(n) + ".journal";
    if (std::find(names.begin(), names.end(), aside) != names.end()) continue;
    folder.Replace(aside, bytes);
    folder.Remove(name);
    return folder.HostPath() + "/" + aside;
  }
  platform::Raise(platform::ErrorCode::TooManyFiles);
}

// Each cell as the painting found it or as the painting left it: a save of this
// painting that stopped part-way leaves the room so.
bool RoomStillFitsPainting(const data::RoomGrid& inFile, const data::JournalContent& journal) {
  for (std::size_t cell = 0; cell < inFile.Cells().size(); ++cell) {
    data::TileCode code = inFile.Cells()[cell];
    if (code != journal.start.base.Cells()[cell] && code != journal.cells.Cells()[cell]) return false;
  }
  return true;
}

// The editor opens at the room with the painting unsaved; one undo takes it all back.
void BringBack(Program& program, const data::JournalContent& journal, const data::RoomGrid& inFile) {
  editor::EditorState& state = program.editor;
  state.currentRoom = journal.start.room;
  state.roomGrid = journal.cells;
  state.savedGrid = inFile;
  state.history.Clear();
  for (std::size_t cell = 0; cell < inFile.Cells().size(); ++cell) {
    if (inFile.Cells()[cell] == journal.cells.Cells()[cell]) continue;
    state.history.Paint(static_cast<std::uint8_t>(cell), inFile.Cells()[cell], journal.cells.Cells()[cell]);
  }
  state.history.EndStroke();
  state.dirtyFlag = true;
  state.keepBufferFlag = true;
  program.journal.Resume(journal.wholeBytes);
  program.pc.PrintLine("Room " + std::to_string(journal.start.room) +
                       " was not saved; its painting is back. S saves it, n when leaving drops it.");
}

void Recover(Program& program, platform::FileSystem& folder, const std::string& name,
             const std::string& roomFile) {
  std::optional<std::vector<std::uint8_t>> bytes = JournalBytes(folder, name);
  if (!bytes || bytes->empty()) return;
  std::variant<data::JournalContent, data::JournalDamage> read = data::ReadJournal(*bytes);
  if (const auto* damage = std::get_if<data::JournalDamage>(&read)) {
    program.pc.PrintLine("A damaged recovery journal (" + damage->reason + ") was set aside as " +
                         SetAside(folder, name, "damaged", *bytes));
    return;
  }
  const data::JournalContent& journal = std::get<data::JournalContent>(read);
  if (journal.start.roomFilePath != roomFile) {
    program.pc.PrintLine("The recovery journal of " + journal.start.roomFilePath + " was set aside as " +
                         SetAside(folder, name, "damaged", *bytes));
    return;
  }
  data::RoomGrid inFile;
  data::ReadRoom(program.pc.UseDisk(), journal.start.room, inFile);
  if (journal.changeRecords == 0 || inFile.Cells() == journal.cells.Cells()) {
    // Nothing is unsaved: the painting was saved before the journal could be emptied.
    program.journal.Resume(0);
  } else if (RoomStillFitsPainting(inFile, journal)) {
    BringBack(program, journal, inFile);
  } else {
    program.pc.PrintLine(
        "Room " + std::to_string(journal.start.room) +
        " was not saved, but the room file has changed since; its painting was set aside as " +
        SetAside(folder, name, "changed", *bytes) + " (see zoba recover)");
  }
}

}  // namespace

void RecoverPainting(Program& program) {
  platform::FileSystem* folder = program.keeping.stateFolder;
  if (folder == nullptr) return;
  platform::Files& files = program.pc.UseDisk();
  std::string roomFile =
      platform::RealPath(files.System().HostPath() + "/" + files.ResolveName(data::kRoomFileName));
  std::string name = data::JournalNameFor(roomFile);
  program.journal = editor::PaintingJournal({folder, name, roomFile, program.keeping.terminal});
  try {
    Recover(program, *folder, name, roomFile);
  } catch (const platform::RunTimeError& failure) {
    // The journal never stops the editor; the room file is as it was.
    program.pc.PrintLine("The recovery journal " + folder->HostPath() + "/" + name + " cannot be read (" +
                         failure.what() + ")");
  }
}

std::string KeptPaintingLine(int room) {
  return "Room " + std::to_string(room) + "'s painting is kept: it comes back at the next start.";
}

}  // namespace app
