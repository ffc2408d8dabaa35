#include "editor/dialogs.h"

#include <array>
#include <optional>
#include <string>

#include "data/room_file.h"
#include "editor/dialog_box.h"
#include "editor/editor_screen.h"
#include "editor/editor_state.h"
#include "editor/mouse.h"
#include "editor/room_change.h"
#include "editor/room_edits.h"
#include "platform/pc.h"

namespace editor {

namespace {

constexpr auto kConfirmationTexts = std::to_array<PlacedText>({
    {"room saved ...", 134, 113, Colour(15)},
    {"press any key", 134, 122, Colour(9)},
});

// The last two overlap into "yes", "no" and "cancel" with their first letters highlighted.
constexpr auto kPromptTexts = std::to_array<PlacedText>({
    {"room not saved", 133, 113, Colour(15)},
    {"save now?", 135, 122, Colour(9)},
    {"es  o  ancel", 141, 130, kLabel},
    {"y   n  c     ", 135, 130, kHighlight},
});

enum class Answer : std::uint8_t { Yes, No, Cancel };

// The three words of the prompt as a click finds them, bounds inclusive.
struct AnswerArea {
  int firstXPx;
  int lastXPx;
  Answer answer;
};
constexpr auto kAnswerAreas =
    std::to_array<AnswerArea>({{135, 150, Answer::Yes}, {160, 170, Answer::No}, {175, 210, Answer::Cancel}});
constexpr int kAnswerFirstRowPx = 130;
constexpr int kAnswerLastRowPx = 134;

AfterDialog RedrawSameRoom(Session& session) {
  session.state.choiceFramesFlag = true;
  HideCursor(session.pc);
  FullRedraw(session);
  return AfterDialog::EditorLoop;
}

// A press or a key ends the wait, and so does the window's close button, as its key; the
// close stays requested, a quit request for what follows.
void WaitForKeyOrClick(Session& session) {
  DialogBorder border;
  for (;;) {
    if (ReadMouse(session.pc).buttons != 0) return;
    border.Step(session);
    if (!session.pc.PollKey().empty() || session.pc.CloseRequested()) return;
  }
}

std::optional<Answer> ClickedAnswer(const MouseState& mouse) {
  if (mouse.buttons == 0 || mouse.yPx < kAnswerFirstRowPx || mouse.yPx > kAnswerLastRowPx)
    return std::nullopt;
  for (const AnswerArea& area : kAnswerAreas) {
    if (mouse.xPx >= area.firstXPx && mouse.xPx <= area.lastXPx) return area.answer;
  }
  return std::nullopt;
}

// "y" and "n" in either case answer; every other key, Esc and the arrows included, cancels.
std::optional<Answer> KeyedAnswer(const std::string& key) {
  if (key.empty()) return std::nullopt;
  if (key == "y" || key == "Y") return Answer::Yes;
  if (key == "n" || key == "N") return Answer::No;
  return Answer::Cancel;
}

// The window's close button while the prompt asks stays requested until the answer.
Answer WaitForAnswer(Session& session) {
  DialogBorder border;
  for (;;) {
    std::optional<Answer> answer = ClickedAnswer(ReadMouse(session.pc));
    if (!answer) answer = KeyedAnswer(session.pc.PollKey());
    if (answer) return *answer;
    border.Step(session);
  }
}

AfterDialog StayWithChanges(Session& session) {
  EditorState& state = session.state;
  state.choiceFramesFlag = true;
  state.keepBufferFlag = true;
  state.pendingAction = PendingAction::None;
  HideCursor(session.pc);
  FullRedraw(session);
  return AfterDialog::EditorLoop;
}

}  // namespace

AfterDialog CarryOutPendingAction(Session& session) {
  switch (session.state.pendingAction) {
    case PendingAction::PreviousRoom:
      GoPreviousRoom(session);
      return AfterDialog::EditorLoop;
    case PendingAction::NextRoom:
      GoNextRoom(session);
      return AfterDialog::EditorLoop;
    case PendingAction::Quit:
      return AfterDialog::QuitScreen;
    case PendingAction::None:
      break;
  }
  return RedrawSameRoom(session);
}

AfterDialog SaveCurrentRoom(Session& session) {
  data::WriteRoom(session.pc.UseDisk(), session.state.currentRoom, session.state.roomGrid);
  RoomInFile(session);
  session.state.dirtyFlag = false;
  DrawDialogBox(session, kConfirmationTexts);
  // The click on the menu's save entry may still be held: that same click must not
  // close the confirmation.
  session.pc.WaitForButtonsUp();
  WaitForKeyOrClick(session);
  return CarryOutPendingAction(session);
}

AfterDialog AskSaveChanges(Session& session) {
  DrawDialogBox(session, kPromptTexts);
  Answer answer = WaitForAnswer(session);
  // A close asked for meanwhile makes the answer one to a quit request: yes saves and
  // quits, no quits, cancel cancels the close too.
  if (session.pc.CloseRequested()) {
    if (answer == Answer::Cancel) {
      session.pc.TakeCloseRequest();
    } else {
      session.state.pendingAction = PendingAction::Quit;
    }
  }
  switch (answer) {
    case Answer::Yes:
      return SaveCurrentRoom(session);
    case Answer::No:
      DropChanges(session);
      return CarryOutPendingAction(session);
    case Answer::Cancel:
      break;
  }
  return StayWithChanges(session);
}

}  // namespace editor
