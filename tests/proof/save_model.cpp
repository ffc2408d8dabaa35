#include "tests/proof/save_model.h"

#include <algorithm>

#include "data/room_file.h"
#include "draw/grid_geometry.h"

namespace proof_testing {

namespace {

constexpr std::size_t kCellBytes = 2 * data::RoomGrid::kCells;
constexpr std::size_t kFaultsKept = 5;
constexpr data::TileCode kHighestChoice = 11;

bool InCellsOf(int room, std::uint64_t offset) {
  auto first = static_cast<std::uint64_t>(data::RoomCellsOffset(room));
  return offset >= first && offset < first + kCellBytes;
}

bool InSomeRoom(std::uint64_t offset) {
  for (int room = 1; room <= data::kRoomCount; ++room) {
    if (InCellsOf(room, offset)) return true;
  }
  return false;
}

std::int16_t WordOf(std::span<const std::uint8_t> bytes) {
  return static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
}

// The grid's cell under the pointer, or -1 when the pointer is not over the grid.
int CellUnder(int xPx, int yPx) {
  constexpr int kGridRightPx = 306;
  constexpr int kGridBottomPx = 191;
  if (xPx < draw::kGridLeftPx || xPx > kGridRightPx || yPx < draw::kGridTopPx || yPx > kGridBottomPx)
    return -1;
  int column = (xPx - draw::kGridLeftPx) / draw::kTilePx;
  int row = (yPx - draw::kGridTopPx) / draw::kTilePx;
  return row * data::RoomGrid::kColumns + column;
}

}  // namespace

SessionCounts& SessionCounts::operator+=(const SessionCounts& other) {
  saves += other.saves;
  roomChanges += other.roomChanges;
  paints += other.paints;
  prompts += other.prompts;
  helpScreens += other.helpScreens;
  takenBack += other.takenBack;
  inColour16 += other.inColour16;
  inColour4 += other.inColour4;
  return *this;
}

SaveModel::SaveModel(Bytes roomFile) : original_(std::move(roomFile)) {
  for (int room = 1; room <= data::kRoomCount; ++room) saved_[room] = CellsOf(original_, room);
}

void SaveModel::Fail(const std::string& what) {
  if (faults_.size() < kFaultsKept) faults_.push_back("refresh " + std::to_string(refresh_) + ": " + what);
}

void SaveModel::RoomFileRead(std::uint64_t offset, std::size_t bytes) {
  // The start-up's backup copy reads the whole file from its start; the editor reads
  // the cells of a room.
  if (bytes == 0 || !InSomeRoom(offset)) return;
  if (!editorEntered_) {
    // The first full redraw: the loop may paint before the next refresh shows it.
    editorEntered_ = true;
    ++(Program().pc.Display().Mode() == platform::ScreenMode::Colour4 ? counts_.inColour4
                                                                      : counts_.inColour16);
    lastRoom_ = Program().editor.currentRoom;
    lastGrid_ = saved_[lastRoom_];
    NoteHeldCodes(lastGrid_, true);
  }
  int room = Program().editor.currentRoom;
  if (!InCellsOf(room, offset) || !InCellsOf(room, offset + bytes - 1)) {
    Fail("read " + std::to_string(bytes) + " bytes at " + std::to_string(offset) +
         ", outside the current room's cells");
  }
}

void SaveModel::RoomFileWriting(std::uint64_t /*offset*/) {
  const editor::EditorState& state = Program().editor;
  if (unsynced_.empty() && onSaveStart_) onSaveStart_(saved_[state.currentRoom], state.roomGrid);
}

// A full disk may take part of a cell, which is then put back as it was; the sync
// shows whether a save was whole.
void SaveModel::RoomFileWritten(std::uint64_t offset, std::span<const std::uint8_t> bytes) {
  if (bytes.size() > 2 || !InSomeRoom(offset) || !InSomeRoom(offset + bytes.size() - 1)) {
    Fail(std::to_string(bytes.size()) + " bytes written at " + std::to_string(offset) + ", not one cell");
  }
  if (unsynced_.empty()) saving_ = {Program().editor.currentRoom, Program().editor.roomGrid};
  unsynced_.push_back({offset, {bytes.begin(), bytes.end()}});
}

std::optional<SaveModel::UnfinishedSave> SaveModel::Unfinished() const {
  if (unsynced_.empty()) return std::nullopt;
  return saving_;
}

// A save is the 192 cells of the current room in file order, then a sync.
void SaveModel::RoomFileSynced() {
  const editor::EditorState& state = Program().editor;
  auto first = static_cast<std::uint64_t>(data::RoomCellsOffset(state.currentRoom));
  bool whole = unsynced_.size() == static_cast<std::size_t>(data::RoomGrid::kCells);
  for (std::size_t cell = 0; whole && cell < unsynced_.size(); ++cell) {
    const Write& write = unsynced_[cell];
    whole = write.offset == first + 2 * cell && write.bytes.size() == 2 &&
            WordOf(write.bytes) == state.roomGrid.Cells()[cell];
  }
  if (!whole) {
    Fail("a save of room " + std::to_string(state.currentRoom) + " wrote " +
         std::to_string(unsynced_.size()) + " cells that are not its grid in file order");
  }
  saved_[state.currentRoom] = state.roomGrid;
  savedOnce_[state.currentRoom] = true;
  unsynced_.clear();
  ++counts_.saves;
}

void SaveModel::Refreshed(std::int64_t refresh) {
  refresh_ = refresh;
  // The driver reports twice the pixel column in the 320-pixel modes.
  const platform::MouseRegs& read = Program().pc.Registers();
  readBefore_ = lastRead_;
  lastRead_ = {read.cx / 2, read.dx};
  bool textScreen = !Program().pc.Display().IsGraphics();
  if (editorEntered_ && textScreen && !onTextScreen_) ++counts_.helpScreens;
  onTextScreen_ = textScreen;
  if (editorEntered_) CheckEditorState();
}

void SaveModel::CheckEditorState() {
  const editor::EditorState& state = Program().editor;
  if (state.currentRoom < 1 || state.currentRoom > data::kRoomCount) {
    Fail("current room " + std::to_string(state.currentRoom));
    return;
  }
  for (int button : {editor::kLeftButtonState, editor::kRightButtonState}) {
    data::TileCode tile = state.Choice(button).tile;
    if (tile < 0 || tile > kHighestChoice)
      Fail("button " + std::to_string(button) + " chose " + std::to_string(tile));
  }
  if (state.pendingAction > editor::PendingAction::Quit) Fail("a pending action out of its range");
  if (state.pendingAction != editor::PendingAction::None && lastPending_ == editor::PendingAction::None &&
      state.dirtyFlag) {
    ++counts_.prompts;
  }
  lastPending_ = state.pendingAction;
  if (state.currentRoom != lastRoom_) ++counts_.roomChanges;
  CheckGridChange(state);
  NoteHeldCodes(state.roomGrid, state.currentRoom != lastRoom_);
  lastRoom_ = state.currentRoom;
  lastGrid_ = state.roomGrid;
}

void SaveModel::NoteHeldCodes(const data::RoomGrid& grid, bool newRoom) {
  for (std::size_t cell = 0; cell < heldCodes_.size(); ++cell) {
    std::vector<data::TileCode>& held = heldCodes_[cell];
    if (newRoom) held.clear();
    if (std::find(held.begin(), held.end(), grid.Cells()[cell]) == held.end())
      held.push_back(grid.Cells()[cell]);
  }
}

bool SaveModel::HeldBefore(const data::RoomGrid& grid, const std::vector<int>& cells) const {
  for (int cell : cells) {
    const std::vector<data::TileCode>& held = heldCodes_[static_cast<std::size_t>(cell)];
    if (std::find(held.begin(), held.end(), grid.Cells()[static_cast<std::size_t>(cell)]) == held.end())
      return false;
  }
  return true;
}

// A room without changes is what the file holds for it. Between two refreshes at most
// one cell is painted: the cell under a place the program read from the mouse driver
// in one of the last two refreshes (the pointer may have moved on since, and a second
// read in one refresh waits for the next one, whose input it reads, before the paint of
// the first lands), with the tile of a button; or an undo
// or a redo gives cells codes they held since the room was shown. A room just entered
// is what the file holds for it, but for a cell painted in the same refresh.
void SaveModel::CheckGridChange(const editor::EditorState& state) {
  const data::RoomGrid& grid = state.roomGrid;
  if (!state.dirtyFlag) {
    if (grid.Cells() != saved_[state.currentRoom].Cells()) {
      Fail("room " + std::to_string(state.currentRoom) + " has no changes but differs from its last save");
    }
    return;
  }
  bool newRoom = state.currentRoom != lastRoom_;
  const data::RoomGrid& before = newRoom ? saved_[state.currentRoom] : lastGrid_;
  std::vector<int> changed;
  for (int cell = 0; cell < data::RoomGrid::kCells; ++cell) {
    if (grid.Cells()[cell] != before.Cells()[cell]) changed.push_back(cell);
  }
  if (changed.empty()) return;
  ++counts_.paints;
  int under = CellUnder(lastRead_.xPx, lastRead_.yPx);
  data::TileCode painted = grid.Cells()[changed.front()];
  bool aButtonsTile = painted == state.Choice(editor::kLeftButtonState).tile ||
                      painted == state.Choice(editor::kRightButtonState).tile;
  bool underARead =
      changed.front() == under || changed.front() == CellUnder(readBefore_.xPx, readBefore_.yPx);
  bool painting = changed.size() == 1 && underARead && aButtonsTile;
  if (!painting && !newRoom && HeldBefore(grid, changed)) {
    ++counts_.takenBack;
    return;
  }
  if (!painting && newRoom) {
    Fail("room " + std::to_string(state.currentRoom) + " came with changes from room " +
         std::to_string(lastRoom_));
  } else if (!painting) {
    Fail(std::to_string(changed.size()) + " cells changed in one refresh; cell " +
         std::to_string(changed.front()) + " became " + std::to_string(painted) +
         " with the pointer last read over cell " + std::to_string(under));
  }
}

Bytes SaveModel::ExpectedRoomFile() const {
  Bytes file = original_;
  for (int room = 1; room <= data::kRoomCount; ++room) {
    if (savedOnce_[room]) file = WithRoom(std::move(file), room, saved_[room]);
  }
  return file;
}

}  // namespace proof_testing
