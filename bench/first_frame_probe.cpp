// Preloaded into zuzareve and bare_window by scripts/window-figures.sh: notes when the
// libraries are loaded, when the window system starts and ends opening the window, when
// the window has first sent a picture to the display, and for each key or button press
// taken from the window system when it was taken and when the next picture was sent, as
// lines "moment microseconds" of the system clock, in the file that
// ZUZAREVE_FIRST_FRAME_FILE names. The program itself is unchanged: each call is passed
// on to the real library.
#include <dlfcn.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <fstream>

struct SDL_Window;
struct SDL_Rect;
// SDL2's event union: its type first, 56 bytes in all.
union SDL_Event {
  std::uint32_t type;
  std::uint8_t padding[56];
};

namespace {

void Note(const char* moment) {
  const char* file = std::getenv("ZUZAREVE_FIRST_FRAME_FILE");
  if (!file) return;
  auto now = std::chrono::system_clock::now().time_since_epoch();
  std::ofstream(file, std::ios::app) << moment << ' '
                                     << std::chrono::duration_cast<std::chrono::microseconds>(now).count()
                                     << '\n';
}

// Only the first time: later windows and frames tell nothing of the start.
void NoteOnce(bool& noted, const char* moment) {
  if (noted) return;
  noted = true;
  Note(moment);
}

bool windowSystemStarted = false;
bool windowMade = false;
bool windowShowAsked = false;
bool windowShown = false;
bool frameSent = false;
// A press was taken and no picture has been sent since.
bool pressAnswered = true;

constexpr std::uint32_t kKeyDown = 0x300;
constexpr std::uint32_t kButtonDown = 0x401;
constexpr int kGetEvent = 2;

void NoteFrame() {
  NoteOnce(frameSent, "first-frame");
  NoteOnce(pressAnswered, "frame-after-press");
}

template <typename Function>
Function* Real(const char* name) {
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

// Runs once the libraries are loaded, just before the program's own start.
[[gnu::constructor]] void NoteLoaded() { Note("libraries-loaded"); }

}  // namespace

extern "C" int SDL_InitSubSystem(std::uint32_t flags) {
  static auto* real = Real<int(std::uint32_t)>("SDL_InitSubSystem");
  NoteOnce(windowSystemStarted, "window-system-start");
  return real(flags);
}

extern "C" SDL_Window* SDL_CreateWindow(const char* title, int x, int y, int width, int height,
                                        std::uint32_t flags) {
  static auto* real = Real<SDL_Window*(const char*, int, int, int, int, std::uint32_t)>("SDL_CreateWindow");
  SDL_Window* window = real(title, x, y, width, height, flags);
  NoteOnce(windowMade, "window-made");
  return window;
}

// zuzareve makes its window hidden and shows it with the first graphics frame.
extern "C" void SDL_ShowWindow(SDL_Window* window) {
  static auto* real = Real<void(SDL_Window*)>("SDL_ShowWindow");
  NoteOnce(windowShowAsked, "window-show-asked");
  real(window);
  NoteOnce(windowShown, "window-shown");
}

extern "C" int SDL_UpdateWindowSurface(SDL_Window* window) {
  static auto* real = Real<int(SDL_Window*)>("SDL_UpdateWindowSurface");
  int result = real(window);
  NoteFrame();
  return result;
}

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  static auto* real = Real<int(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
  int result = real(window, rects, count);
  NoteFrame();
  return result;
}

// zuzareve's own way to the X server: the pictures of an X11 window go as shared images.
extern "C" int XShmPutImage(void* display, unsigned long drawable, void* context, void* image, int sourceX,
                            int sourceY, int x, int y, unsigned width, unsigned height, int sendEvent) {
  static auto* real =
      Real<int(void*, unsigned long, void*, void*, int, int, int, int, unsigned, unsigned, int)>(
          "XShmPutImage");
  int result = real(display, drawable, context, image, sourceX, sourceY, x, y, width, height, sendEvent);
  NoteFrame();
  return result;
}

extern "C" int SDL_PeepEvents(SDL_Event* events, int count, int action, std::uint32_t first,
                              std::uint32_t last) {
  static auto* real = Real<int(SDL_Event*, int, int, std::uint32_t, std::uint32_t)>("SDL_PeepEvents");
  int taken = real(events, count, action, first, last);
  for (int i = 0; action == kGetEvent && i < taken; ++i) {
    if (events[i].type != kKeyDown && events[i].type != kButtonDown) continue;
    Note("press-taken");
    pressAnswered = false;
  }
  return taken;
}
