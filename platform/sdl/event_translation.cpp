/*
 * Turns one SDL event at a time into input events appended to the caller's list, and returns what
 * the window itself has to do. A key can arrive in two steps: the press gives an event only if
 * KeyForPress knows it, and otherwise its text event does. lastPress_ joins the two steps, so
 * SDL's order of press before text matters. buttonsDown_ follows presses and releases until the
 * focus is lost.
 */
#include "platform/sdl/event_translation.h"

#include <optional>

#include "platform/sdl/key_translation.h"

namespace platform::sdl {

namespace {

std::optional<MouseButton> ButtonOf(std::uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
      return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::Middle;
    default:
      // Other buttons, such as side buttons, are dropped, and the pointer position with them.
      return std::nullopt;
  }
}

bool NeedsRedraw(const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT) return false;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
      return true;
    default:
      return false;
  }
}

}  // namespace

WindowRequest EventTranslation::Translate(const SDL_Event& event, std::uint16_t modifiers,
                                          const PointAt& pointAt, std::vector<InputEvent>& events) {
  WindowRequest request;
  request.redraw = NeedsRedraw(event);
  switch (event.type) {
    case SDL_QUIT:
      events.emplace_back(CloseEvent{});
      break;
    case SDL_KEYDOWN:
      // The text a press types follows it, so it is told as that press.
      lastPress_ = {0, 0, static_cast<std::uint16_t>(event.key.keysym.scancode), event.key.repeat != 0};
      // Tested before KeyForPress, which ignores Alt for Enter and would also send an Enter to the
      // program.
      if (IsFullscreenToggle(event.key.keysym.sym, event.key.keysym.mod)) {
        request.toggleFullscreen = true;
      } else if (auto key = KeyForPress(event.key.keysym.sym, event.key.keysym.mod)) {
        events.emplace_back(AsPress(*key));
      }
      break;
    case SDL_KEYUP:
      events.emplace_back(KeyReleaseEvent{static_cast<std::uint16_t>(event.key.keysym.scancode)});
      break;
    case SDL_TEXTINPUT: {
      // One text event may give several keys, or none when its characters are filtered out.
      std::vector<KeyEvent> typed;
      AppendTypedKeys(event.text.text, modifiers, typed);
      for (const KeyEvent& key : typed) events.emplace_back(AsPress(key));
      break;
    }
    case SDL_MOUSEMOTION: {
      ScreenPoint point = pointAt(event.motion.x, event.motion.y);
      events.emplace_back(PointerEvent{point.xPx, point.yPx});
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (auto button = ButtonOf(event.button.button)) {
        ScreenPoint point = pointAt(event.button.x, event.button.y);
        bool down = event.type == SDL_MOUSEBUTTONDOWN;
        // The enum's value serves as a mask, so each button must have a bit of its own.
        auto bit = static_cast<std::uint8_t>(*button);
        buttonsDown_ = static_cast<std::uint8_t>(down ? buttonsDown_ | bit : buttonsDown_ & ~bit);
        // The position goes first, so that the button event applies at the point where it
        // happened.
        events.emplace_back(PointerEvent{point.xPx, point.yPx});
        events.emplace_back(ButtonEvent{*button, down});
      }
      break;
    case SDL_WINDOWEVENT:
      // A button let go in another window never comes back as a release here.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseButtons(events);
      request.pointerLeft = event.window.event == SDL_WINDOWEVENT_LEAVE;
      break;
    default:
      break;
  }
  return request;
}

KeyEvent EventTranslation::AsPress(KeyEvent key) const {
  key.physicalKey = lastPress_.physicalKey;
  key.repeat = lastPress_.repeat;
  return key;
}

void EventTranslation::ReleaseButtons(std::vector<InputEvent>& events) {
  for (auto button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
    if (buttonsDown_ & static_cast<std::uint8_t>(button)) events.emplace_back(ButtonEvent{button, false});
  }
  // Cleared after the releases, so a second loss of focus sends none again.
  buttonsDown_ = 0;
}

}  // namespace platform::sdl
