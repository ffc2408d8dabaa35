/*
 * Paints the dialogs' box and texts and steps the colour of its border, hiding the mouse cursor
 * around each change of pixels and showing it again afterwards.
 */
#include "editor/dialog_box.h"

#include "draw/screen.h"
#include "editor/mouse.h"
#include "platform/pc.h"

namespace editor {

namespace {

constexpr Box kDialogBox{130, 109, 219, 139};
constexpr Box kBorder{131, 110, 218, 138};
constexpr int kBorderColours = 16;

}  // namespace

void DrawDialogBox(Session& session, std::span<const PlacedText> texts) {
  HideCursor(session.pc);
  session.screen.FillBox(kDialogBox.left, kDialogBox.top, kDialogBox.right, kDialogBox.bottom, 0);
  DrawTexts(session, texts);
  ShowCursor(session.pc);
}

void DialogBorder::Step(Session& session) {
  // Waiting before drawing limits the border to one colour per retrace; after 15 it returns to 0.
  session.pc.WaitVerticalRetrace();
  HideCursor(session.pc);
  session.screen.DrawBox(kBorder.left, kBorder.top, kBorder.right, kBorder.bottom, borderColour_);
  ShowCursor(session.pc);
  borderColour_ = (borderColour_ + 1) % kBorderColours;
}

}  // namespace editor
