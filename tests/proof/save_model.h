#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/room_grid.h"
#include "data/room_tables.h"
#include "tests/proof/game_files.h"
#include "tests/proof/watched_run.h"

namespace proof_testing {

// What a session did, as seen from outside the program.
struct SessionCounts {
  int saves = 0;
  int roomChanges = 0;
  int paints = 0;
  int prompts = 0;
  int helpScreens = 0;
  // Changes that brought back what cells held before: undo and redo.
  int takenBack = 0;
  // Sessions that reached the editor in each mode.
  int inColour16 = 0;
  int inColour4 = 0;

  SessionCounts& operator+=(const SessionCounts& other);
};

// The test's own account of the room file: the rooms as they were, each replaced by
// what the program held for it when a save wrote it. On every refresh it checks that
// the program is in a state it can be in.
class SaveModel final : public Watcher {
 public:
  explicit SaveModel(Bytes roomFile);

  void RoomFileRead(std::uint64_t offset, std::size_t bytes) override;
  void RoomFileWriting(std::uint64_t offset) override;
  void RoomFileWritten(std::uint64_t offset, std::span<const std::uint8_t> bytes) override;
  void RoomFileSynced() override;
  void Refreshed(std::int64_t refresh) override;

  // The room file as the saves should have left it.
  Bytes ExpectedRoomFile() const;
  // What went wrong, each with the refresh it was seen at; empty when nothing did.
  const std::vector<std::string>& Faults() const { return faults_; }
  // Writes that no sync has yet put on the disk.
  std::size_t UnsyncedWrites() const { return unsynced_.size(); }
  // A save that wrote some cells and then failed: its room and the grid it was writing.
  struct UnfinishedSave {
    int room;
    data::RoomGrid grid;
  };
  std::optional<UnfinishedSave> Unfinished() const;
  const SessionCounts& Counts() const { return counts_; }

  // Called as each save begins, with what the room held at its last save and the grid
  // about to be written.
  using SaveStart = std::function<void(const data::RoomGrid& saved, const data::RoomGrid& grid)>;
  void OnSaveStart(SaveStart onSaveStart) { onSaveStart_ = std::move(onSaveStart); }

 private:
  struct Write {
    std::uint64_t offset;
    std::vector<std::uint8_t> bytes;
  };

  void CheckEditorState();
  void CheckGridChange(const editor::EditorState& state);
  bool HeldBefore(const data::RoomGrid& grid, const std::vector<int>& cells) const;
  void NoteHeldCodes(const data::RoomGrid& grid, bool newRoom);
  void Fail(const std::string& what);

  Bytes original_;
  std::array<data::RoomGrid, data::kRoomCount + 1> saved_{};
  std::array<bool, data::kRoomCount + 1> savedOnce_{};
  std::vector<Write> unsynced_;
  UnfinishedSave saving_{1, {}};
  SaveStart onSaveStart_;
  std::vector<std::string> faults_;
  SessionCounts counts_;
  std::int64_t refresh_ = 0;
  bool editorEntered_ = false;
  bool onTextScreen_ = false;
  int lastRoom_ = 1;
  data::RoomGrid lastGrid_;
  // Every code each cell of the room on the screen has held since the room was shown.
  std::array<std::vector<data::TileCode>, data::RoomGrid::kCells> heldCodes_;
  editor::PendingAction lastPending_ = editor::PendingAction::None;
  // Where the program's last reads of the mouse driver found the pointer, as each
  // refresh began, and as the one before began.
  struct ReadPlace {
    int xPx = -1;
    int yPx = -1;
  };
  ReadPlace lastRead_;
  ReadPlace readBefore_;
};

}  // namespace proof_testing
