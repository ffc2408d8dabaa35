#pragma once

#include <SDL_events.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/host.h"
#include "platform/letterbox.h"

namespace platform::sdl {

// What a window event asks of the window itself, besides the PC's input.
struct WindowRequest {
  bool toggleFullscreen = false;
  // The window was resized or uncovered and must be drawn although the frame is the same.
  bool redraw = false;
  // The pointer has left the window.
  bool pointerLeft = false;
};

// The window's events as the PC's input: keys, typed text, the pointer and the buttons.
// It keeps which buttons are held, so that a button let go in another window (focus
// lost) is released here, and the last key press, whose physical key and repeat the
// text it types is told with. No window is needed: where the pointer is comes from pointAt.
class EventTranslation {
 public:
  // The screen pixel under a point of the window.
  using PointAt = std::function<ScreenPoint(int xPt, int yPt)>;

  // Appends the input of one event; modifiers are the keyboard's at the time, which
  // typed text does not carry itself.
  WindowRequest Translate(const SDL_Event& event, std::uint16_t modifiers, const PointAt& pointAt,
                          std::vector<InputEvent>& events);

 private:
  void ReleaseButtons(std::vector<InputEvent>& events);
  // The key with the physical key and the repeat of the last press.
  KeyEvent AsPress(KeyEvent key) const;

  std::uint8_t buttonsDown_ = 0;
  KeyEvent lastPress_{0, 0};
};

}  // namespace platform::sdl
