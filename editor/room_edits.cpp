#include "editor/room_edits.h"

#include <vector>

#include "data/room_tables.h"
#include "draw/grid_geometry.h"
#include "draw/room_markers.h"
#include "draw/screen.h"
#include "draw/tile_set.h"
#include "editor/editor_state.h"
#include "editor/mouse.h"
#include "editor/painting_journal.h"
#include "platform/pc.h"

namespace editor {

namespace {

constexpr const char* kNotKeptNotice = "painting is not being kept";

constexpr int CellIndex(int column, int row) { return data::RoomGrid::kColumns * (row - 1) + (column - 1); }
constexpr int ColumnOf(int cell) { return cell % data::RoomGrid::kColumns + 1; }
constexpr int RowOf(int cell) { return cell / data::RoomGrid::kColumns + 1; }

// A change not yet on the disk wakes the editor when its sync is due, even while no
// input comes.
void Journal(Session& session, std::span<const data::CellChange> changes) {
  if (!session.journal) return;
  platform::Pc& pc = session.pc;
  session.journal->Record(session.state.currentRoom, session.state.savedGrid, changes, pc.NowMicros());
  if (std::optional<std::int64_t> due = session.journal->SyncDueMicros())
    pc.RequestWakeUpWithinMicros(*due - pc.NowMicros());
  TellKeeping(session);
}

// What the journal has of the screen goes on the disk; one that could not be written
// is tried again.
void EndInJournal(Session& session) {
  const EditorState& state = session.state;
  session.journal->EndStroke(state.currentRoom, state.savedGrid, state.roomGrid);
  TellKeeping(session);
}

void EmptyJournal(Session& session) {
  if (!session.journal) return;
  session.journal->Empty();
  TellKeeping(session);
}

// Codes that cannot be painted have no paint image; they are shown as the full
// redraw shows them, on a cell covered as painting code 0 covers it.
void RedrawCell(Session& session, int cell, data::TileCode code) {
  char style = data::RoomStyle(session.state.currentRoom);
  int x = draw::CellLeftPx(ColumnOf(cell));
  int y = draw::CellTopPx(RowOf(cell));
  if (draw::ImageOfTile(code, style, draw::TileContext::Paint)) {
    draw::PutTile(session.screen, session.tiles, code, style, draw::TileContext::Paint, x, y);
    return;
  }
  draw::PutTile(session.screen, session.tiles, 0, style, draw::TileContext::Paint, x, y);
  draw::PutTile(session.screen, session.tiles, code, style, draw::TileContext::Grid, x, y);
}

// Puts each cell of a stroke to its code before or after it, and journals the change;
// back where the room file stands, nothing is unsaved.
void Replay(Session& session, std::span<const CellEdit> stroke, bool undo) {
  EditorState& state = session.state;
  std::vector<data::CellChange> changes;
  HideCursor(session.pc);
  for (const CellEdit& edit : stroke) {
    data::TileCode code = undo ? edit.before : edit.after;
    state.roomGrid.Cells()[edit.cell] = code;
    RedrawCell(session, edit.cell, code);
    changes.push_back({edit.cell, code});
  }
  draw::DrawRoomMarkers(session.screen, session.tiles, state.currentRoom);
  ShowCursor(session.pc);
  state.dirtyFlag = !state.history.AtSaved();
  if (!session.journal) return;
  if (!state.dirtyFlag) {
    EmptyJournal(session);
    return;
  }
  Journal(session, changes);
  EndInJournal(session);
}

}  // namespace

void TellKeeping(Session& session) {
  if (session.journal) session.pc.SetTitleNotice(session.journal->Keeping() ? "" : kNotKeptNotice);
}

void PaintCell(Session& session, int column, int row, data::TileCode code) {
  EditorState& state = session.state;
  HideCursor(session.pc);
  data::TileCode before = state.roomGrid.At(column, row);
  state.roomGrid.At(column, row) = code;
  draw::PutTile(session.screen, session.tiles, code, data::RoomStyle(state.currentRoom),
                draw::TileContext::Paint, draw::CellLeftPx(column), draw::CellTopPx(row));
  // Marked as changed even when the cell already held the code.
  state.dirtyFlag = true;
  auto cell = static_cast<std::uint8_t>(CellIndex(column, row));
  state.history.Paint(cell, before, code);
  if (before != code) Journal(session, std::vector<data::CellChange>{{cell, code}});
  ShowCursor(session.pc);
}

void EndStroke(Session& session) {
  if (session.state.history.EndStroke() && session.journal) EndInJournal(session);
}

void UndoStroke(Session& session) {
  if (auto stroke = session.state.history.Undo()) Replay(session, *stroke, true);
}

void RedoStroke(Session& session) {
  if (auto stroke = session.state.history.Redo()) Replay(session, *stroke, false);
}

void RoomInFile(Session& session) {
  EditorState& state = session.state;
  state.savedGrid = state.roomGrid;
  state.history.MarkSaved();
  EmptyJournal(session);
}

void DropChanges(Session& session) {
  session.state.history.Clear();
  EmptyJournal(session);
}

}  // namespace editor
