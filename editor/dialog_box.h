#pragma once

#include <span>

#include "editor/layout.h"
#include "editor/session.h"

namespace editor {

// The black box both dialogs draw over the room grid, with their texts in it. What it
// covers is not kept: every dialog ends in a redraw, a room change or the quit screen.
void DrawDialogBox(Session& session, std::span<const PlacedText> texts);

// The border one pixel inside the box, which steps through the sixteen colours while
// the dialog waits for an answer. Each dialog starts it at colour 0.
class DialogBorder {
 public:
  // Waits for the retrace, draws the border in its colour, then moves to the next colour.
  void Step(Session& session);

 private:
  int borderColour_ = 0;
};

}  // namespace editor
