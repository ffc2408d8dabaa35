/*
 * Sorts window messages into input events and into requests that the window itself must carry out.
 * Button messages are matched by a table first, the rest by a switch. Two pieces of state join
 * separate messages: buttonsDown_ decides when the pointer is captured or released, and lastPress_
 * lends its physical key and repeat to the character message that follows. Messages must therefore
 * be passed in the order in which they arrive.
 */
#include "platform/win32/message_translation.h"

#include <windows.h>
#include <windowsx.h>

#include <optional>

namespace platform::win32 {

namespace {

struct ButtonMessage {
  std::uint32_t id;
  MouseButton button;
  bool down;
};

constexpr ButtonMessage kButtonMessages[] = {
    {WM_LBUTTONDOWN, MouseButton::Left, true},   {WM_LBUTTONUP, MouseButton::Left, false},
    {WM_RBUTTONDOWN, MouseButton::Right, true},  {WM_RBUTTONUP, MouseButton::Right, false},
    {WM_MBUTTONDOWN, MouseButton::Middle, true}, {WM_MBUTTONUP, MouseButton::Middle, false},
};

std::optional<ButtonMessage> ButtonOf(std::uint32_t id) {
  for (const ButtonMessage& button : kButtonMessages) {
    if (button.id == id) return button;
  }
  return std::nullopt;
}

}  // namespace

// Events are appended, so one vector can gather the input of several messages.
WindowRequest MessageTranslation::Translate(const WindowMessage& message, Modifiers modifiers,
                                            const PointAt& pointAt, std::vector<InputEvent>& events) {
  WindowRequest request;
  if (auto button = ButtonOf(message.id)) {
    TranslateButton(button->button, button->down, message, pointAt, events);
    // Judged from the mask after the change: with left and right held, letting go of left leaves
    // right's bit set and the capture stands.
    request.capturePointer = buttonsDown_ != 0;
    request.releasePointer = buttonsDown_ == 0;
    request.handled = true;
    return request;
  }
  switch (message.id) {
    case WM_CLOSE:
      events.emplace_back(CloseEvent{});
      request.handled = true;
      break;
    // The SYS forms come while Alt is held, and for F10.
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      TranslateKeyDown(message, modifiers, request, events);
      break;
    case WM_KEYUP:
    case WM_SYSKEYUP:
      // A release is told by its physical key alone, so it matches its press even if Shift or Ctrl
      // changed in between.
      events.emplace_back(KeyReleaseEvent{PhysicalKey(message.lParam)});
      // Without the system, a lone Alt or F10 does not open the window menu.
      request.handled = message.wParam == VK_F10 || message.wParam == VK_MENU;
      break;
    case WM_CHAR:
    case WM_SYSCHAR:
      if (auto key = KeyForCharacter(static_cast<std::uint32_t>(message.wParam), modifiers))
        events.emplace_back(AsPress(*key));
      // Handled even when no key comes of it, so that the system does not look for a menu letter
      // under Alt.
      request.handled = true;
      break;
    case WM_MOUSEMOVE: {
      // The macros keep the sign: a captured pointer left of the window gives -5, not 65531.
      ScreenPoint point = pointAt(GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam));
      events.emplace_back(PointerEvent{point.xPx, point.yPx});
      break;
    }
    case WM_MOUSELEAVE:
      request.pointerLeft = true;
      break;
    case WM_KILLFOCUS:
      // A button let go in another window never comes back as a release here.
      ReleaseButtons(events);
      break;
    default:
      break;
  }
  return request;
}

void MessageTranslation::TranslateKeyDown(const WindowMessage& message, Modifiers modifiers,
                                          WindowRequest& request, std::vector<InputEvent>& events) {
  auto virtualKey = static_cast<std::uint32_t>(message.wParam);
  // The character a press types follows it, so it is told as that press.
  lastPress_ = {0, 0, PhysicalKey(message.lParam), IsRepeat(message.lParam)};
  if (IsFullscreenToggle(virtualKey, modifiers)) {
    // A held Alt+Enter repeats, and each repeat would switch the screen again; the repeats are
    // swallowed instead.
    request.toggleFullscreen = !lastPress_.repeat;
    request.handled = true;
  } else if (auto key = KeyForPress(virtualKey, modifiers)) {
    events.emplace_back(AsPress(*key));
    // Alt+F4 stays the system's: it asks to close the window.
    request.handled = virtualKey != VK_F4 || !modifiers.alt;
  }
}

void MessageTranslation::TranslateButton(MouseButton button, bool down, const WindowMessage& message,
                                         const PointAt& pointAt, std::vector<InputEvent>& events) {
  ScreenPoint point = pointAt(GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam));
  auto bit = static_cast<std::uint8_t>(button);
  // Each button's value serves as its bit in the mask, so the values must be distinct single bits.
  buttonsDown_ = static_cast<std::uint8_t>(down ? buttonsDown_ | bit : buttonsDown_ & ~bit);
  // The position goes first, so that the button event finds the pointer already in place.
  events.emplace_back(PointerEvent{point.xPx, point.yPx});
  events.emplace_back(ButtonEvent{button, down});
}

KeyEvent MessageTranslation::AsPress(KeyEvent key) const {
  key.physicalKey = lastPress_.physicalKey;
  key.repeat = lastPress_.repeat;
  return key;
}

void MessageTranslation::ReleaseButtons(std::vector<InputEvent>& events) {
  // With left and middle held this adds two releases, in the order of this list; a second call
  // adds none, as the mask is then 0.
  for (auto button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
    if (buttonsDown_ & static_cast<std::uint8_t>(button)) events.emplace_back(ButtonEvent{button, false});
  }
  buttonsDown_ = 0;
}

}  // namespace platform::win32
