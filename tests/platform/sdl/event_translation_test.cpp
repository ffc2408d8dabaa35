/*
 * Hand-built SDL events go through an EventTranslation, and what comes out is compared as plain
 * words. The builders make key, text, mouse and window events, and Described turns each resulting
 * InputEvent into a short string, so that a failure prints readably. The events of a case pass in
 * order through one translation object, because the meaning of typed text or of a lost focus
 * depends on the events before it. Input is gathered in one list over the whole case, while the
 * window requests come back call by call and are merged before the check.
 */
#include "platform/sdl/event_translation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/keyboard.h"

namespace platform::sdl {
namespace {

SDL_Event Key(bool down, SDL_Keycode key, std::uint16_t modifiers = KMOD_NONE,
              SDL_Scancode physical = SDL_SCANCODE_UNKNOWN, bool repeat = false) {
  // The braces zero the event, so a field that a builder leaves alone reads as 0 and not as stack
  // contents.
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  event.key.keysym.sym = key;
  event.key.keysym.mod = modifiers;
  event.key.keysym.scancode = physical;
  event.key.repeat = repeat ? 1 : 0;
  return event;
}

SDL_Event KeyDown(SDL_Keycode key, std::uint16_t modifiers = KMOD_NONE) { return Key(true, key, modifiers); }

SDL_Event Typed(const char* text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  // Copies one byte less than the array holds; the zeroed event then supplies the terminating
  // null, and longer text is cut.
  std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
  return event;
}

// The position is in window points, not in screen pixels: with the halving used below, 40,60 comes
// out as 20,30.
SDL_Event Button(bool down, std::uint8_t button, int xPt, int yPt) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.button = button;
  event.button.x = xPt;
  event.button.y = yPt;
  return event;
}

SDL_Event Window(SDL_WindowEventID what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  return event;
}

// The input as words, so that a case reads as what the PC model is given.
std::string Described(const InputEvent& input) {
  if (const auto* key = std::get_if<KeyEvent>(&input)) {
    // A physical key of 0 is left out of the words, so "key 115,0" also states that no physical
    // key was told with the character.
    std::string pressed = key->physicalKey ? " of key " + std::to_string(key->physicalKey) : "";
    return "key " + std::to_string(key->ascii) + "," + std::to_string(key->scan) + pressed +
           (key->repeat ? " again" : "");
  }
  if (const auto* release = std::get_if<KeyReleaseEvent>(&input)) {
    return "release of key " + std::to_string(release->physicalKey);
  }
  if (const auto* pointer = std::get_if<PointerEvent>(&input)) {
    return "pointer " + std::to_string(pointer->xPx) + "," + std::to_string(pointer->yPx);
  }
  if (const auto* button = std::get_if<ButtonEvent>(&input)) {
    // The number is the button's enum value; the cases expect 1 for left, 2 for right and 4 for
    // middle.
    return std::string(button->down ? "press " : "release ") +
           std::to_string(static_cast<int>(button->button));
  }
  // Whatever matches none of the four kinds above reads as "close", so a new kind of InputEvent
  // needs a branch of its own before this line.
  return "close";
}

struct EventCase {
  const char* name;
  std::vector<SDL_Event> events;
  std::vector<std::string> input;
  // The cases fill these three flags by position, so their order matters: {}, false, true means no
  // input, no switch, but a redraw.
  bool toggleFullscreen = false;
  bool redraw = false;
  bool pointerLeft = false;
};

TEST(EventTranslation, WindowEventsGiveThePcInputAndTheWindowsOwnRequests) {
  const std::string left = "key 0," + std::to_string(scan::kLeft);
  const EventCase cases[] = {
      {"typed s", {Typed("s")}, {"key 115,0"}},
      {"typed text keeps printable ASCII only",
       {Typed("a\xc3\xa9"
              "b")},
       {"key 97,0", "key 98,0"}},
      {"the Left arrow", {KeyDown(SDLK_LEFT)}, {left}},
      {"typed text is told as the press that typed it, and the release follows",
       {Key(true, SDLK_s, KMOD_NONE, SDL_SCANCODE_S, true), Typed("s"),
        Key(false, SDLK_s, KMOD_NONE, SDL_SCANCODE_S)},
       {"key 115,0 of key " + std::to_string(SDL_SCANCODE_S) + " again",
        "release of key " + std::to_string(SDL_SCANCODE_S)}},
      {"Alt+Enter gives nothing but the fullscreen switch", {KeyDown(SDLK_RETURN, KMOD_LALT)}, {}, true},
      {"a press gives the pointer, then the button",
       {Button(true, SDL_BUTTON_LEFT, 40, 60)},
       {"pointer 20,30", "press 1"}},
      {"focus lost while a button is held releases it",
       {Button(true, SDL_BUTTON_RIGHT, 2, 4), Window(SDL_WINDOWEVENT_FOCUS_LOST)},
       {"pointer 1,2", "press 2", "release 2"}},
      {"focus lost after the release releases nothing",
       {Button(true, SDL_BUTTON_MIDDLE, 0, 0), Button(false, SDL_BUTTON_MIDDLE, 0, 0),
        Window(SDL_WINDOWEVENT_FOCUS_LOST)},
       {"pointer 0,0", "press 4", "pointer 0,0", "release 4"}},
      {"an uncovered window is drawn again", {Window(SDL_WINDOWEVENT_EXPOSED)}, {}, false, true},
      {"the pointer leaving the window", {Window(SDL_WINDOWEVENT_LEAVE)}, {}, false, false, true},
      {"the close button", {SDL_Event{SDL_QUIT}}, {"close"}},
  };
  for (const EventCase& c : cases) {
    // A fresh object for each case, so that a button still held or a press awaiting its text does
    // not leak into the next one.
    EventTranslation translation;
    std::vector<InputEvent> input;
    WindowRequest request;
    // A window twice the screen's size: the points halve.
    auto pointAt = [](int xPt, int yPt) { return ScreenPoint{xPt / 2, yPt / 2}; };
    for (const SDL_Event& event : c.events) {
      // The modifier argument stays KMOD_NONE even for Alt+Enter, so there the Alt has to be taken
      // from the key event itself.
      WindowRequest one = translation.Translate(event, KMOD_NONE, pointAt, input);
      // Each call answers for its own event only; or-ing keeps a request that an earlier event of
      // the case made.
      request.toggleFullscreen = request.toggleFullscreen || one.toggleFullscreen;
      request.redraw = request.redraw || one.redraw;
      request.pointerLeft = request.pointerLeft || one.pointerLeft;
    }
    std::vector<std::string> described;
    for (const InputEvent& event : input) described.push_back(Described(event));
    // Comparing whole lists checks order and number too: an empty expected list demands that no
    // input was given at all.
    EXPECT_EQ(described, c.input) << c.name;
    EXPECT_EQ(request.toggleFullscreen, c.toggleFullscreen) << c.name;
    EXPECT_EQ(request.redraw, c.redraw) << c.name;
    EXPECT_EQ(request.pointerLeft, c.pointerLeft) << c.name;
  }
}

}  // namespace
}  // namespace platform::sdl
