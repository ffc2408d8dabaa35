#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/host.h"
#include "platform/letterbox.h"
#include "platform/win32/key_translation.h"

namespace platform::win32 {

// One window message, as the window procedure gets it.
struct WindowMessage {
  std::uint32_t id;
  std::uintptr_t wParam;
  std::intptr_t lParam;
};

// What a window message asks of the window itself, besides the PC's input.
struct WindowRequest {
  // The system's own handling of the message is not wanted (the close button, F10's menu).
  bool handled = false;
  bool toggleFullscreen = false;
  // The pointer has left the window.
  bool pointerLeft = false;
  // A button went down: the window keeps the pointer until all are let go.
  bool capturePointer = false;
  // The last held button was let go.
  bool releasePointer = false;
};

// The window's messages as the PC's input: keys, typed characters, the pointer and the
// buttons. It keeps which buttons are held, so that a button let go in another window
// (focus lost) is released here, and the last key press, whose physical key and repeat
// the character it types is told with. No window is needed: where the pointer is comes
// from pointAt.
class MessageTranslation {
 public:
  // The screen pixel under a point of the window's client area.
  using PointAt = std::function<ScreenPoint(int xPx, int yPx)>;

  WindowRequest Translate(const WindowMessage& message, Modifiers modifiers, const PointAt& pointAt,
                          std::vector<InputEvent>& events);

 private:
  void TranslateKeyDown(const WindowMessage& message, Modifiers modifiers, WindowRequest& request,
                        std::vector<InputEvent>& events);
  void TranslateButton(MouseButton button, bool down, const WindowMessage& message, const PointAt& pointAt,
                       std::vector<InputEvent>& events);
  void ReleaseButtons(std::vector<InputEvent>& events);
  // The key with the physical key and the repeat of the last press.
  KeyEvent AsPress(KeyEvent key) const;

  std::uint8_t buttonsDown_ = 0;
  KeyEvent lastPress_{0, 0};
};

}  // namespace platform::win32
