#include "app/painting_recovery.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "app/moved_paintings.h"
#include "app/program.h"
#include "app/set_aside_journals.h"
#include "data/game_file_names.h"
#include "data/recovery_journal.h"
#include "data/room_file.h"
#include "platform/run_time_error.h"
#include "platform/state_folder.h"

namespace app {

namespace {

// A journal of this folder that this start holds: no other running editor has it.
struct HeldJournal {
  std::string name;
  std::unique_ptr<platform::FileHold> hold;
};

// What the start finds in the state folder and what it does with it.
class Recovery {
 public:
  Recovery(Program& program, platform::FileSystem& folder, std::string roomFile)
      : program_(program),
        folder_(folder),
        roomFile_(std::move(roomFile)),
        setAside_(folder, roomFile_, program.pc) {}

  void Run() {
    std::vector<HeldJournal> held = HoldOwnJournals();
    for (HeldJournal& journal : held) Look(journal);
    if (broughtBack_) {
      if (!program_.journal.Adopt(broughtBack_->name, std::move(broughtBack_->hold), broughtBackContent_))
        KeepElsewhere();
    } else if (spare_) {
      // One that cannot be written is left as it is: a journal is taken when needed.
      program_.journal.Adopt(spare_->name, std::move(spare_->hold), data::JournalContent{});
    }
    TellMovedPaintings(program_, folder_, roomFile_);
  }

 private:
  // The journals of this room file that no other running editor holds; one line says
  // when another one does.
  std::vector<HeldJournal> HoldOwnJournals() {
    std::vector<std::pair<int, std::string>> numbered;
    for (std::string& name : folder_.List()) {
      if (std::optional<int> number = data::JournalNumberOf(name, roomFile_))
        numbered.emplace_back(*number, name);
    }
    std::sort(numbered.begin(), numbered.end());
    std::vector<HeldJournal> held;
    bool othersRunning = false;
    for (auto& [number, name] : numbered) {
      std::unique_ptr<platform::FileHold> hold = folder_.TryHold(name);
      if (hold) {
        held.push_back({std::move(name), std::move(hold)});
      } else {
        othersRunning = true;
      }
    }
    if (othersRunning)
      program_.pc.PrintLine("Another editor is running on this folder; its unsaved painting stays its own.");
    return held;
  }

  void Look(HeldJournal& journal) {
    std::optional<std::vector<std::uint8_t>> bytes = platform::ReadAll(folder_, journal.name);
    if (!bytes || setAside_.CopyOf(*bytes, SetAsideJournals::kLeftAlone)) return;
    if (bytes->empty()) {
      KeepAsSpare(journal);
      return;
    }
    std::variant<data::JournalContent, data::JournalDamage> read = data::ReadJournal(*bytes);
    if (const auto* damage = std::get_if<data::JournalDamage>(&read)) {
      if (std::optional<std::string> aside = setAside_.SetAside(journal.name, "damaged", *bytes))
        program_.pc.PrintLine("A damaged recovery journal (" + damage->reason + ") was set aside as " +
                              *aside + " (see zoba recover)");
      return;
    }
    const data::JournalContent& content = std::get<data::JournalContent>(read);
    if (content.start.roomFilePath != roomFile_) {
      if (std::optional<std::string> aside = setAside_.SetAside(journal.name, "damaged", *bytes))
        program_.pc.PrintLine("The recovery journal of " + content.start.roomFilePath + " was set aside as " +
                              *aside);
      return;
    }
    data::RoomGrid inFile;
    data::ReadRoom(program_.pc.UseDisk(), content.start.room, inFile);
    if (content.changeRecords == 0 || inFile.Cells() == content.cells.Cells()) {
      // Nothing is unsaved: the painting was saved before the journal could be emptied.
      KeepAsSpare(journal);
    } else if (!RoomStillFitsPainting(inFile, content)) {
      if (std::optional<std::string> aside = setAside_.SetAside(journal.name, "changed", *bytes))
        program_.pc.PrintLine(
            "Room " + std::to_string(content.start.room) +
            " was not saved, but the room file has changed since; its painting was set aside as " + *aside +
            " (see zoba recover)");
    } else if (broughtBack_) {
      program_.pc.PrintLine(
          "Room " + std::to_string(content.start.room) +
          " of another editor was not saved either; its painting comes back at the next start.");
    } else {
      BringBack(content, inFile);
      broughtBack_ = std::move(journal);
      broughtBackContent_ = content;
      broughtBackBytes_ = std::move(*bytes);
    }
  }

  // The painting brought back from a journal that cannot be written goes on in one of
  // this run's own; the old one is removed, or, when it cannot be, left alone from now
  // on with a copy beside it that tells the next starts so.
  void KeepElsewhere() {
    const editor::EditorState& state = program_.editor;
    program_.journal.Keep(state.currentRoom, state.savedGrid, state.roomGrid);
    if (!program_.journal.HoldsPainting()) return;
    try {
      folder_.Remove(broughtBack_->name);
    } catch (const platform::RunTimeError& failure) {
      folder_.Replace(setAside_.FreeName(SetAsideJournals::kLeftAlone), broughtBackBytes_);
      program_.pc.PrintLine("The recovery journal " + folder_.HostPath() + "/" + broughtBack_->name +
                            " cannot be emptied (" + failure.Explanation() +
                            "); its painting goes on in a journal of its own, and it is left alone");
    }
  }

  void KeepAsSpare(HeldJournal& journal) {
    if (!spare_) spare_ = std::move(journal);
  }

  // Each cell as the painting found it or as the painting left it: a save of this
  // painting that stopped part-way leaves the room so.
  static bool RoomStillFitsPainting(const data::RoomGrid& inFile, const data::JournalContent& journal) {
    for (std::size_t cell = 0; cell < inFile.Cells().size(); ++cell) {
      data::TileCode code = inFile.Cells()[cell];
      if (code != journal.start.base.Cells()[cell] && code != journal.cells.Cells()[cell]) return false;
    }
    return true;
  }

  // The editor opens at the room with the painting unsaved; one undo takes it all back.
  void BringBack(const data::JournalContent& journal, const data::RoomGrid& inFile) {
    editor::EditorState& state = program_.editor;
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
    program_.pc.PrintLine("Room " + std::to_string(journal.start.room) +
                          " was not saved; its painting is back. S saves it, n when leaving drops it.");
  }

  Program& program_;
  platform::FileSystem& folder_;
  std::string roomFile_;
  SetAsideJournals setAside_;
  std::optional<HeldJournal> broughtBack_;
  data::JournalContent broughtBackContent_;
  std::vector<std::uint8_t> broughtBackBytes_;
  std::optional<HeldJournal> spare_;
};

}  // namespace

void RecoverPainting(Program& program) {
  platform::FileSystem* folder = program.keeping.stateFolder;
  if (folder == nullptr) return;
  platform::Files& files = program.pc.UseDisk();
  std::string roomFile =
      platform::RealPath(files.System().HostPath() + "/" + files.ResolveName(data::kRoomFileName));
  program.journal = editor::PaintingJournal({folder, roomFile, program.keeping.terminal});
  try {
    Recovery(program, *folder, roomFile).Run();
  } catch (const platform::RunTimeError& failure) {
    // The journal never stops the editor; the room file is as it was.
    program.pc.PrintLine("The recovery journals in " + folder->HostPath() + " cannot be read (" +
                         failure.Explanation() + ")");
  }
}

std::string KeptPaintingLine(int room) {
  return "Room " + std::to_string(room) + "'s painting is kept: it comes back at the next start.";
}

std::string LostPaintingLine(int room) {
  return "Room " + std::to_string(room) +
         "'s painting could not be kept: the recovery journal cannot be written.";
}

}  // namespace app
