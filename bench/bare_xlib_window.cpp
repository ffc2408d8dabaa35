// The least a window costs here without SDL: Xlib alone opens a window as large as
// zuzareve's, shows one black frame through shared memory as zuzareve does, and then only
// waits for the display's events. With an argument N it also presents N pictures a
// second, a strip of 320x29 pixels in a colour of its cycle each time, waiting for the
// next one as zuzareve's window host waits: the floor of the unsaved-changes prompt,
// whose border changes at every refresh. scripts/window-figures.sh measures it beside
// zuzareve, bare_window and the Tiled map editor.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <poll.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>

namespace {

constexpr int kWidthPx = 960;
constexpr int kHeightPx = 720;
constexpr int kStripWidthPx = 320;
constexpr int kStripHeightPx = 29;

struct Shared {
  XImage* image;
  XShmSegmentInfo segment;
};

bool MakeShared(Display* display, int screen, Shared& shared) {
  shared.image = XShmCreateImage(display, DefaultVisual(display, screen),
                                 static_cast<unsigned>(DefaultDepth(display, screen)), ZPixmap, nullptr,
                                 &shared.segment, kWidthPx, kHeightPx);
  if (!shared.image) return false;
  std::size_t bytes = static_cast<std::size_t>(shared.image->bytes_per_line) * kHeightPx;
  shared.segment.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (shared.segment.shmid < 0) return false;
  shared.segment.shmaddr = shared.image->data = static_cast<char*>(shmat(shared.segment.shmid, nullptr, 0));
  shmctl(shared.segment.shmid, IPC_RMID, nullptr);
  shared.segment.readOnly = False;
  return XShmAttach(display, &shared.segment) != 0;
}

void TakeEvents(Display* display) {
  while (XPending(display) > 0) {
    XEvent event;
    XNextEvent(display, &event);
  }
}

// One picture a refresh until the program is ended: the strip in the next colour, then
// a wait that watches the connection until the next refresh is due.
void Present(Display* display, Window window, GC context, Shared& shared, int perSecond) {
  auto refresh = std::chrono::nanoseconds(1'000'000'000 / perSecond);
  auto next = std::chrono::steady_clock::now();
  for (std::uint32_t colour = 0;; colour = (colour + 0x0B0907) & 0xFFFFFF) {
    for (int y = 0; y < kStripHeightPx; ++y) {
      auto* row = reinterpret_cast<std::uint32_t*>(shared.image->data + y * shared.image->bytes_per_line);
      std::fill(row, row + kStripWidthPx, colour);
    }
    XShmPutImage(display, window, context, shared.image, 0, 0, 0, 0, kStripWidthPx, kStripHeightPx, False);
    XFlush(display);
    next += refresh;
    auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(next - std::chrono::steady_clock::now());
    if (left.count() > 0) {
      timespec timeout{static_cast<time_t>(left.count() / 1'000'000'000),
                       static_cast<long>(left.count() % 1'000'000'000)};
      pollfd watch{ConnectionNumber(display), POLLIN, 0};
      if (ppoll(&watch, 1, &timeout, nullptr) > 0) {
        TakeEvents(display);
        std::this_thread::sleep_until(next);
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  int perSecond = argc > 1 ? std::atoi(argv[1]) : 0;
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "bare_xlib_window: no display\n");
    return 1;
  }
  int screen = DefaultScreen(display);
  Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 0, 0, kWidthPx, kHeightPx, 0, 0,
                                      BlackPixel(display, screen));
  XStoreName(display, window, "Bare Xlib window");
  XSelectInput(display, window, ExposureMask | StructureNotifyMask);
  GC context = XCreateGC(display, window, 0, nullptr);
  Shared shared{};
  if (!MakeShared(display, screen, shared)) {
    std::fprintf(stderr, "bare_xlib_window: the display shares no memory\n");
    return 1;
  }
  std::memset(shared.image->data, 0, static_cast<std::size_t>(shared.image->bytes_per_line) * kHeightPx);
  XMapWindow(display, window);
  XEvent event;
  do XNextEvent(display, &event);
  while (event.type != MapNotify);
  XShmPutImage(display, window, context, shared.image, 0, 0, 0, 0, kWidthPx, kHeightPx, False);
  XFlush(display);
  if (perSecond > 0) Present(display, window, context, shared, perSecond);
  for (;;) XNextEvent(display, &event);
}
