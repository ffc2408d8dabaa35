#pragma once

#include <array>
#include <cstdint>

#include "data/room_grid.h"
#include "editor/undo_history.h"

namespace editor {

// What waits behind the unsaved-changes prompt.
enum class PendingAction : std::uint8_t { None = 0, PreviousRoom = 1, NextRoom = 2, Quit = 3 };

// The tile a mouse button paints, and the colour of its frame in the palette.
struct ButtonChoice {
  data::TileCode tile;
  std::uint8_t frameColour;
};

// Button states as the driver reports them: 1 the left button alone, 2 the right alone.
inline constexpr int kLeftButtonState = 1;
inline constexpr int kRightButtonState = 2;

// The editor's state for the whole run; the start-up sets the start values.
struct EditorState {
  int currentRoom = 1;
  data::RoomGrid roomGrid;
  bool choiceFramesFlag = true;
  bool dirtyFlag = false;
  bool keepBufferFlag = false;
  PendingAction pendingAction = PendingAction::None;
  std::array<ButtonChoice, 2> buttonChoice{{{1, 0}, {0, 0}}};
  // The strokes painted in the room on the screen, and the room as the room file holds it.
  UndoHistory history;
  data::RoomGrid savedGrid;
  // An undo or a redo came while a button was down: that press paints nothing more.
  bool paintWaitsForRelease = false;

  ButtonChoice& Choice(int buttonState) { return buttonChoice[static_cast<std::size_t>(buttonState - 1)]; }
  const ButtonChoice& Choice(int buttonState) const {
    return buttonChoice[static_cast<std::size_t>(buttonState - 1)];
  }
};

}  // namespace editor
