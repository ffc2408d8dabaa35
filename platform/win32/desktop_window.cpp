/*
 * A native window shows the program's picture and gathers its input. TakeMessages pumps the queue
 * and lends its event list to the window procedure, which passes most messages to the translation
 * and then carries out what that asks for: capture, full screen, or the system's default handling.
 * Painting fits the last shown picture into the client area, both when a new one arrives and when
 * Windows wants a redraw. The picture itself is borrowed, so it has to live on between calls to
 * Show.
 */
#include "platform/win32/desktop_window.h"

#include <algorithm>
#include <string>

#include "platform/video.h"

namespace platform::win32 {

namespace {

constexpr const wchar_t* kClassName = L"Zuzareve";
constexpr const wchar_t* kTitle = L"Zuzareve";
// 320 * 3 / 4 = 240: the picture is shown as 4:3, whatever number of rows it has.
constexpr int kFourThreeHeightPx = Video::kWidthPx * 3 / 4;
// Used for computing outer sizes, for making the window and for leaving full screen. These must
// agree, or the client area gets the wrong size.
constexpr DWORD kWindowedStyle = WS_OVERLAPPEDWINDOW;

// The high bit tells that a key is down. GetKeyState answers for the moment of the message being
// handled, not for the present one, so modifiers fit the key they came with.
Modifiers HeldModifiers() {
  auto held = [](int key) { return (GetKeyState(key) & 0x8000) != 0; };
  return {held(VK_SHIFT), held(VK_CONTROL), held(VK_MENU)};
}

// The outer size of a window whose client area is this size.
SIZE OuterSize(int clientWidthPx, int clientHeightPx) {
  // AdjustWindowRectEx moves the left and top edges below zero, so the size is the difference and
  // not just right and bottom.
  RECT frame{0, 0, clientWidthPx, clientHeightPx};
  AdjustWindowRectEx(&frame, kWindowedStyle, FALSE, 0);
  return {frame.right - frame.left, frame.bottom - frame.top};
}

// The largest whole multiple of 320x240 that leaves a tenth of the desktop free.
SIZE InitialClientSize() {
  // These values stand if the system does not give the work area, which is the desktop without the
  // task bar.
  RECT usable{0, 0, 1024, 768};
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &usable, 0);
  int widthPx = usable.right - usable.left;
  int heightPx = usable.bottom - usable.top;
  // For a work area of 1920x1040, the width allows 1728 / 320 = 5 and the height 936 / 240 = 3, so
  // the client area becomes 960x720. On a very small desktop the factor stays at 1.
  int factor =
      std::max(1, std::min(widthPx * 9 / 10 / Video::kWidthPx, heightPx * 9 / 10 / kFourThreeHeightPx));
  return {Video::kWidthPx * factor, kFourThreeHeightPx * factor};
}

// The icon of the title bar and the task bar, from the program's red, green, blue and
// alpha bytes; nothing when they are not a whole square.
HICON MakeIcon(const WindowIcon& icon) {
  auto sizePx = static_cast<std::size_t>(icon.sizePx);
  if (sizePx == 0 || icon.rgba.size() != sizePx * sizePx * 4) return nullptr;
  BITMAPV5HEADER header{};
  header.bV5Size = sizeof header;
  header.bV5Width = icon.sizePx;
  // A negative height stores the rows from the top down, in the same order as the icon's bytes.
  header.bV5Height = -icon.sizePx;
  header.bV5Planes = 1;
  header.bV5BitCount = 32;
  // The masks name the place of each colour and of alpha in a pixel, which the plain header
  // without masks cannot do for alpha.
  header.bV5Compression = BI_BITFIELDS;
  header.bV5RedMask = 0x00FF0000;
  header.bV5GreenMask = 0x0000FF00;
  header.bV5BlueMask = 0x000000FF;
  header.bV5AlphaMask = 0xFF000000;
  void* bits = nullptr;
  HDC screen = GetDC(nullptr);
  HBITMAP colour =
      CreateDIBSection(screen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits, nullptr, 0);
  ReleaseDC(nullptr, screen);
  if (colour == nullptr) return nullptr;
  auto* pixels = static_cast<std::uint32_t*>(bits);
  for (std::size_t i = 0; i < sizePx * sizePx; ++i) {
    auto byte = [&](std::size_t k) {
      // Going through unsigned char keeps a byte of 0x80 or more from being sign-extended into the
      // other colours.
      return static_cast<std::uint32_t>(static_cast<unsigned char>(icon.rgba[i * 4 + k]));
    };
    // Red 10, green 20, blue 30 and alpha FF, in hexadecimal, become 0xFF102030, as the masks
    // above say.
    pixels[i] = byte(3) << 24 | byte(0) << 16 | byte(1) << 8 | byte(2);
  }
  HBITMAP mask = CreateBitmap(icon.sizePx, icon.sizePx, 1, 1, nullptr);
  ICONINFO info{TRUE, 0, 0, mask, colour};
  HICON made = CreateIconIndirect(&info);
  // CreateIconIndirect copies both bitmaps, so they are deleted whether or not it succeeded. The
  // icon belongs to the caller.
  DeleteObject(mask);
  DeleteObject(colour);
  return made;
}

void RegisterWindowClass() {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  // The whole picture is drawn anew when the window changes size, not only the new strip.
  windowClass.style = CS_HREDRAW | CS_VREDRAW;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  windowClass.lpszClassName = kClassName;
  // The default procedure serves while the window is being made, when no object is attached to it
  // yet; the constructor then puts Procedure in its place.
  windowClass.lpfnWndProc = DefWindowProcW;
  RegisterClassExW(&windowClass);
}

}  // namespace

DesktopWindow::DesktopWindow(const WindowIcon& icon) {
  RegisterWindowClass();
  SIZE client = InitialClientSize();
  SIZE outer = OuterSize(client.cx, client.cy);
  // Made without WS_VISIBLE, so nothing appears until Reveal.
  window_ = CreateWindowExW(0, kClassName, kTitle, kWindowedStyle, CW_USEDEFAULT, CW_USEDEFAULT, outer.cx,
                            outer.cy, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (window_ == nullptr)
    throw HostOpenFailed("cannot open a window (Windows error " + std::to_string(GetLastError()) + ")");
  // The object is attached before the procedure is changed, so that Procedure finds it from its
  // first message on.
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&DesktopWindow::Procedure));
  icon_ = MakeIcon(icon);
  if (icon_ != nullptr) {
    // The window only refers to the icon, which therefore has to be kept for as long as the window
    // exists.
    SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon_));
    SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon_));
  }
}

DesktopWindow::~DesktopWindow() {
  // DestroyWindow sends its last messages straight to Procedure, which still needs this object's
  // members. The icon goes after the window that uses it.
  DestroyWindow(window_);
  if (icon_ != nullptr) DestroyIcon(icon_);
}

void DesktopWindow::Reveal() {
  ShowWindow(window_, SW_SHOWNORMAL);
  SetForegroundWindow(window_);
}

void DesktopWindow::Show(const Picture& picture) {
  // Only the address is kept, and later WM_PAINT messages draw from it. The picture must stay
  // alive until another is shown.
  shown_ = &picture;
  HDC context = GetDC(window_);
  Paint(context);
  ReleaseDC(window_, context);
}

void DesktopWindow::TakeMessages(std::vector<InputEvent>& events) {
  // The caller's list is reachable only during this loop. Handle also runs for messages sent at
  // other times, and their input is dropped.
  events_ = &events;
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    // Turns key presses into character messages, which are posted to the queue and so picked up by
    // this same loop.
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  events_ = nullptr;
}

bool DesktopWindow::WaitForMessage(DWORD millis) {
  // Input that came before the wait and is still queued ends it at once.
  return MsgWaitForMultipleObjectsEx(0, nullptr, millis, QS_ALLINPUT, MWMO_INPUTAVAILABLE) == WAIT_OBJECT_0;
}

void DesktopWindow::ToggleFullscreen() {
  if (!fullscreen_) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    windowed_.length = sizeof windowed_;
    // The windowed place is saved before anything changes. If it or the monitor cannot be read,
    // the window stays as it was.
    if (!GetWindowPlacement(window_, &windowed_) ||
        !GetMonitorInfoW(MonitorFromWindow(window_, MONITOR_DEFAULTTOPRIMARY), &monitor))
      return;
    const RECT& area = monitor.rcMonitor;
    // The style is replaced as a whole, so WS_VISIBLE has to be given again. SWP_FRAMECHANGED in
    // the next call makes Windows apply the missing frame.
    SetWindowLongPtrW(window_, GWL_STYLE, WS_POPUP | WS_VISIBLE);
    SetWindowPos(window_, HWND_TOP, area.left, area.top, area.right - area.left, area.bottom - area.top,
                 SWP_FRAMECHANGED | SWP_NOOWNERZORDER);
  } else {
    // The frame comes back first, then the saved place and size. The last call moves nothing and
    // only has the frame worked out again.
    SetWindowLongPtrW(window_, GWL_STYLE, kWindowedStyle | WS_VISIBLE);
    SetWindowPlacement(window_, &windowed_);
    SetWindowPos(window_, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_FRAMECHANGED);
  }
  fullscreen_ = !fullscreen_;
}

LRESULT CALLBACK DesktopWindow::Procedure(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<DesktopWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Without an attached object the message gets the system's handling.
  return self != nullptr ? self->Handle(id, wParam, lParam) : DefWindowProcW(window, id, wParam, lParam);
}

LRESULT DesktopWindow::Handle(UINT id, WPARAM wParam, LPARAM lParam) {
  // The cases that return here never reach the translation; a WM_SETCURSOR over the bars leaves
  // the switch and goes on to it.
  switch (id) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC context = BeginPaint(window_, &paint);
      Paint(context);
      EndPaint(window_, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      // The bars and the picture cover the whole client area.
      return 1;
    case WM_GETMINMAXINFO: {
      // The limit is meant for the outer window, so the frame is added to a 320x240 client area.
      SIZE smallest = OuterSize(Video::kWidthPx, kFourThreeHeightPx);
      reinterpret_cast<MINMAXINFO*>(lParam)->ptMinTrackSize = {smallest.cx, smallest.cy};
      return 0;
    }
    case WM_SETCURSOR:
      // Over the picture the program draws its own pointer; over the bars the system's shows.
      if (LOWORD(lParam) == HTCLIENT && overPicture_) {
        SetCursor(nullptr);
        return TRUE;
      }
      break;
    default:
      break;
  }
  std::vector<InputEvent> unused;
  // The translation asks for the pointer's place through PointerAt, which also updates
  // overPicture_ on the way.
  WindowRequest request = translation_.Translate(
      {id, wParam, lParam}, HeldModifiers(), [this](int xPx, int yPx) { return PointerAt(xPx, yPx); },
      events_ != nullptr ? *events_ : unused);
  if (id == WM_MOUSEMOVE) FollowPointer();
  if (request.pointerLeft) {
    // Windows ends the tracking once it has told of the leaving, so the flag is cleared and the
    // next move asks for it again.
    overPicture_ = false;
    trackingLeave_ = false;
  }
  if (request.toggleFullscreen) ToggleFullscreen();
  // With the capture, moves and the button's release still arrive when a drag goes beyond the
  // window.
  if (request.capturePointer) SetCapture(window_);
  if (request.releasePointer) ReleaseCapture();
  return request.handled ? 0 : DefWindowProcW(window_, id, wParam, lParam);
}

Letterbox DesktopWindow::PictureBox() const {
  RECT client{};
  GetClientRect(window_, &client);
  return FitLetterbox(client.right, client.bottom);
}

ScreenPoint DesktopWindow::PointerAt(int xPx, int yPx) {
  Letterbox box = PictureBox();
  RECT client{};
  GetClientRect(window_, &client);
  POINT point{xPx, yPx};
  // During a capture the point may lie outside the client area, hence both tests.
  overPicture_ = PtInRect(&client, point) && Covers(box, xPx, yPx);
  return PointerOnScreen(box, xPx, yPx);
}

// The pointer leaving the window is told once, so that the system's arrow shows there
// and the program's own is taken off the picture.
void DesktopWindow::FollowPointer() {
  if (trackingLeave_) return;
  TRACKMOUSEEVENT track{};
  track.cbSize = sizeof track;
  track.dwFlags = TME_LEAVE;
  track.hwndTrack = window_;
  // If the request fails, the flag stays false and the next move tries again.
  trackingLeave_ = TrackMouseEvent(&track) != FALSE;
}

void DesktopWindow::Paint(HDC context) {
  RECT client{};
  GetClientRect(window_, &client);
  Letterbox box = PictureBox();
  HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  // Top and bottom bars span the full width, and the side bars fill the height between them. With
  // a box 800x600 at x 100 in a 1000x600 client, the sides cover 0 to 100 and 900 to 1000, and the
  // other two are empty and skipped.
  RECT bars[] = {{0, 0, client.right, box.yPx},
                 {0, box.yPx + box.heightPx, client.right, client.bottom},
                 {0, box.yPx, box.xPx, box.yPx + box.heightPx},
                 {box.xPx + box.widthPx, box.yPx, client.right, box.yPx + box.heightPx}};
  for (const RECT& bar : bars) {
    if (bar.right > bar.left && bar.bottom > bar.top) FillRect(context, &bar, black);
  }
  // Before the first picture the box is black too, since WM_ERASEBKGND leaves the background
  // unpainted.
  if (shown_ == nullptr || shown_->argb.empty()) {
    RECT whole{box.xPx, box.yPx, box.xPx + box.widthPx, box.yPx + box.heightPx};
    FillRect(context, &whole, black);
    return;
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = shown_->widthPx;
  // Rows from the top down, as the picture keeps them.
  info.bmiHeader.biHeight = -shown_->heightPx;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  // In this format a 32-bit pixel has blue in its lowest byte, then green and red, just as argb
  // holds it, so the picture needs no conversion.
  info.bmiHeader.biCompression = BI_RGB;
  // Each picture pixel a block of one colour: no blending between neighbours.
  SetStretchBltMode(context, COLORONCOLOR);
  StretchDIBits(context, box.xPx, box.yPx, box.widthPx, box.heightPx, 0, 0, shown_->widthPx, shown_->heightPx,
                shown_->argb.data(), &info, DIB_RGB_COLORS, SRCCOPY);
}

}  // namespace platform::win32
