/*
 * Runs the editor as a series of passes that each carry out at most one action. A pass reads the
 * mouse, refreshes the frames and markers, then looks for a key and, only without a key action, at
 * the pointer. Act performs the action, and its PassEnd tells EditorLoop to wait for the retrace,
 * go on at once or leave. Flags in the session state carry work from one pass to the next, such as
 * frames to redraw or painting held off until the buttons are up.
 */
#include "editor/editor_loop.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "data/room_tables.h"
#include "draw/grid_geometry.h"
#include "draw/room_markers.h"
#include "draw/screen.h"
#include "draw/tile_set.h"
#include "editor/dialogs.h"
#include "editor/editor_state.h"
#include "editor/mouse.h"
#include "editor/painting_journal.h"
#include "editor/palette.h"
#include "editor/room_edits.h"
#include "platform/keyboard.h"
#include "platform/pc.h"

namespace editor {

namespace {

using namespace std::string_view_literals;

// What a key or a press can ask for; both tables yield these, so Act needs no knowledge of the
// device.
enum class Action : std::uint8_t {
  PreviousRoom,
  NextRoom,
  Save,
  Quit,
  Help,
  Undo,
  Redo,
  ChooseLeft,
  ChooseRight,
  Paint
};

struct KeyAction {
  std::string_view key;
  Action action;
};

// Ctrl+Z and Ctrl+Y arrive as their control characters.
constexpr auto kKeyTable = std::to_array<KeyAction>({
    {platform::kExtendedKey<platform::scan::kLeft>, Action::PreviousRoom},
    {platform::kExtendedKey<platform::scan::kUp>, Action::PreviousRoom},
    {platform::kExtendedKey<platform::scan::kRight>, Action::NextRoom},
    {platform::kExtendedKey<platform::scan::kDown>, Action::NextRoom},
    {"s"sv, Action::Save},
    {"S"sv, Action::Save},
    {"\x1b"sv, Action::Quit},
    {"q"sv, Action::Quit},
    {"Q"sv, Action::Quit},
    {"h"sv, Action::Help},
    {"H"sv, Action::Help},
    {"\x1a"sv, Action::Undo},
    {"\x19"sv, Action::Redo},
});
// An empty key is what PollKey returns when no key waits: no row may match it.
static_assert(std::none_of(kKeyTable.begin(), kKeyTable.end(),
                           [](const KeyAction& row) { return row.key.empty(); }));

// The first area that holds the pointer wins; bounds inclusive.
struct PointerArea {
  int firstXPx;
  int lastXPx;
  int firstYPx;
  int lastYPx;
  Action action;
};

constexpr int kLastScreenRowPx = 199;

// The menu rows must come first, since they lie inside the full-height palette columns: a click at
// (20, 132) fits both Save and ChooseLeft and has to save. The last row covers 256 by 192 pixels,
// the 16 by 12 cells of the grid.
constexpr auto kPointerTable = std::to_array<PointerArea>({
    {14, 36, 130, 134, Action::Save},
    {14, 36, 137, 141, Action::Quit},
    {14, 36, 144, 148, Action::Help},
    {9, 25, 0, kLastScreenRowPx, Action::ChooseLeft},
    {26, 42, 0, kLastScreenRowPx, Action::ChooseRight},
    {51, 306, 0, 191, Action::Paint},
});

std::optional<Action> KeyActionOf(std::string_view key) {
  for (const KeyAction& row : kKeyTable) {
    if (row.key == key) return row.action;
  }
  return std::nullopt;
}

std::optional<Action> PointerActionAt(int xPx, int yPx) {
  for (const PointerArea& area : kPointerTable) {
    if (xPx >= area.firstXPx && xPx <= area.lastXPx && yPx >= area.firstYPx && yPx <= area.lastYPx) {
      return area.action;
    }
  }
  return std::nullopt;
}

// The window's close button asks to quit, as "q" does.
std::optional<Action> TakeKey(platform::Pc& pc) {
  if (pc.CloseRequested()) {
    // Taken before acting, so that AskSaveChanges, which checks for a close request after the
    // answer, finds only one made since.
    pc.TakeCloseRequest();
    return Action::Quit;
  }
  return KeyActionOf(pc.PollKey());
}

PassEnd AfterwardsIn(AfterDialog after) {
  return after == AfterDialog::QuitScreen ? PassEnd::Quit : PassEnd::Redrawn;
}

// Type-ahead is dropped so that a row of arrow keys moves one room only.
PassEnd LeaveRoom(Session& session, PendingAction leaving) {
  EditorState& state = session.state;
  session.pc.FlushKeyboard();
  state.choiceFramesFlag = true;
  // Set before either call, because CarryOutPendingAction switches on it, directly or after the
  // question's yes or no. Cancel sets it back to None.
  state.pendingAction = leaving;
  return AfterwardsIn(state.dirtyFlag ? AskSaveChanges(session) : CarryOutPendingAction(session));
}

// Only the left and the right button alone have a chosen tile.
bool HasChoice(int buttons) { return buttons == kLeftButtonState || buttons == kRightButtonState; }

// The pointer picks the palette column, but the button picks whose tile is set: a right click in
// the left column changes the right button's tile.
void ChooseTile(Session& session, const MouseState& mouse, PaletteColumn column) {
  if (!HasChoice(mouse.buttons)) return;
  if (std::optional<data::TileCode> code = PaletteCodeAt(column, mouse.yPx)) {
    session.state.Choice(mouse.buttons).tile = *code;
  }
  // Redrawn even when the click chose nothing.
  session.state.choiceFramesFlag = true;
}

void PaintUnderPointer(Session& session, const MouseState& mouse) {
  if (!HasChoice(mouse.buttons) || session.state.paintWaitsForRelease) return;
  // Division gives a cell index from 0 and the + 1 makes it the grid's number: 15 pixels from the
  // left edge is column 1, 16 is column 2. The difference must not be negative, as -5 / 16 is 0
  // and would pass for column 1.
  int column = (mouse.xPx - draw::kGridLeftPx) / draw::kTilePx + 1;
  int row = (mouse.yPx - draw::kGridTopPx) / draw::kTilePx + 1;
  PaintCell(session, column, row, session.state.Choice(mouse.buttons).tile);
}

// A press held over the palette and back over the grid still paints one stroke;
// anything else the editor does ends it.
bool KeepsStroke(Action action) {
  return action == Action::Paint || action == Action::ChooseLeft || action == Action::ChooseRight;
}

PassEnd Act(Session& session, Action action, const MouseState& mouse) {
  // Comes before the switch, so an undo or redo pressed in mid-stroke finds that stroke already
  // ended.
  if (!KeepsStroke(action)) EndStroke(session);
  switch (action) {
    case Action::PreviousRoom:
      return LeaveRoom(session, PendingAction::PreviousRoom);
    case Action::NextRoom:
      return LeaveRoom(session, PendingAction::NextRoom);
    case Action::Save:
      return AfterwardsIn(SaveCurrentRoom(session));
    case Action::Quit:
      // False comes only by way of AskSaveChanges, which redraws before it returns to the loop.
      return RequestQuit(session) ? PassEnd::Quit : PassEnd::Redrawn;
    case Action::Help:
      return PassEnd::Help;
    case Action::Undo:
      UndoStroke(session);
      // With a button still held, the next pass could paint straight over what was just undone.
      session.state.paintWaitsForRelease = mouse.buttons != 0;
      break;
    case Action::Redo:
      RedoStroke(session);
      session.state.paintWaitsForRelease = mouse.buttons != 0;
      break;
    case Action::ChooseLeft:
      ChooseTile(session, mouse, PaletteColumn::Left);
      break;
    case Action::ChooseRight:
      ChooseTile(session, mouse, PaletteColumn::Right);
      break;
    case Action::Paint:
      PaintUnderPointer(session, mouse);
      break;
  }
  return PassEnd::AwaitRetrace;
}

}  // namespace

bool RequestQuit(Session& session) {
  if (!session.state.dirtyFlag) return true;
  // Lets a yes lead on to the quit screen after saving, and a no after dropping the changes.
  session.state.pendingAction = PendingAction::Quit;
  return AskSaveChanges(session) == AfterDialog::QuitScreen;
}

PassEnd EditorPass(Session& session) {
  platform::Pc& pc = session.pc;
  EditorState& state = session.state;
  // The ways back from a dialog hide the cursor before their redraw, so a pass starts by showing
  // it.
  ShowCursor(pc);
  MouseState mouse = ReadMouse(pc);
  if (state.choiceFramesFlag) {
    state.choiceFramesFlag = false;
    HideCursor(pc);
    RedrawChoiceFrames(session);
    ShowCursor(pc);
  }
  // Painting uses PSET and so covers a marker in its cell; drawing the markers on each pass brings
  // them back.
  draw::DrawRoomMarkers(session.screen, session.tiles, state.currentRoom);
  // With no journal the test stops at once and the wake-up is not taken.
  if (session.journal && pc.TakeDueWakeUp()) {
    session.journal->SyncIfDue(pc.NowMicros());
    TellKeeping(session);
  }
  // Returns before the release check below, so a button let go during a key action is noticed on a
  // later pass.
  if (std::optional<Action> action = TakeKey(pc)) return Act(session, *action, mouse);
  if (mouse.buttons == 0) {
    state.paintWaitsForRelease = false;
    EndStroke(session);
    return PassEnd::AwaitRetrace;
  }
  if (std::optional<Action> action = PointerActionAt(mouse.xPx, mouse.yPx))
    return Act(session, *action, mouse);
  // A press outside every area leaves the stroke open, so dragging off the grid and back continues
  // it.
  return PassEnd::AwaitRetrace;
}

Exit EditorLoop(Session& session) {
  for (;;) {
    switch (EditorPass(session)) {
      case PassEnd::AwaitRetrace:
        // Keeps an idle or painting editor to one pass per retrace.
        session.pc.WaitVerticalRetrace();
        break;
      case PassEnd::Redrawn:
        break;
      case PassEnd::Help:
        return Exit::Help;
      case PassEnd::Quit:
        return Exit::Quit;
    }
  }
}

}  // namespace editor
