#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "platform/frame_picture.h"
#include "platform/host.h"
#include "platform/letterbox.h"
#include "platform/win32/message_translation.h"
#include "platform/window_icon.h"

namespace platform::win32 {

// The program's window on the Windows desktop: made hidden, shown with the first graphics
// frame; the picture drawn sharp at every size into the largest 4:3 rectangle, with black
// bars beside it; its messages turned into the PC's input.
class DesktopWindow {
 public:
  // Throws HostOpenFailed with the cause when the window cannot be made.
  explicit DesktopWindow(const WindowIcon& icon);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  void Reveal();
  // Draws the picture now, bars and all.
  void Show(const Picture& picture);
  // Takes every message that has arrived, appending the input it brings.
  void TakeMessages(std::vector<InputEvent>& events);
  // Waits at most millis for a message to arrive (INFINITE: until one does); true when one did.
  bool WaitForMessage(DWORD millis);
  void ToggleFullscreen();
  // The pointer is over the picture, not on the bars or outside the window.
  bool PointerOverPicture() const { return overPicture_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(UINT id, WPARAM wParam, LPARAM lParam);
  ScreenPoint PointerAt(int xPx, int yPx);
  Letterbox PictureBox() const;
  void Paint(HDC context);
  void FollowPointer();

  HWND window_ = nullptr;
  HICON icon_ = nullptr;
  const Picture* shown_ = nullptr;
  MessageTranslation translation_;
  std::vector<InputEvent>* events_ = nullptr;
  bool overPicture_ = false;
  bool trackingLeave_ = false;
  bool fullscreen_ = false;
  WINDOWPLACEMENT windowed_{};
};

}  // namespace platform::win32
