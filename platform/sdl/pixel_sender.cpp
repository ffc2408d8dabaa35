#include "platform/sdl/pixel_sender.h"

#include <system_error>
#include <thread>

#ifdef ZUZAREVE_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>
#endif

namespace platform::sdl {

#ifdef ZUZAREVE_X11

namespace {

bool xErrorSeen = false;

int NoteXError(Display*, XErrorEvent*) {
  xErrorSeen = true;
  return 0;
}

// Gives the segment its pages, which are black until drawn on, beside the program's
// start-up on a thread of its own: the first picture then draws into memory that is
// there, instead of waiting for each page in turn (a few milliseconds for a large
// window). It writes nothing, so drawing meanwhile is safe; a system that cannot do it
// gives the pages as they are first drawn on.
std::thread PrefaultPages(void* address, std::size_t bytes) {
#ifdef MADV_POPULATE_WRITE
  try {
    return std::thread([address, bytes] { madvise(address, bytes, MADV_POPULATE_WRITE); });
  } catch (const std::system_error&) {
    // No thread to spare: the pages come as they are drawn on.
  }
#endif
  return {};
}

}  // namespace

// A shared-memory image as large as the window, and an SDL surface over its pixels.
class PixelSender::SharedImage {
 public:
  SharedImage(Display* display, Window window, const XWindowAttributes& attributes)
      : display_(display), window_(window), visual_(attributes.visual), depth_(attributes.depth) {
    context_ = XCreateGC(display_, window_, 0, nullptr);
  }
  ~SharedImage() {
    Free();
    XFreeGC(display_, context_);
  }
  SharedImage(const SharedImage&) = delete;
  SharedImage& operator=(const SharedImage&) = delete;

  // The surface at this size, made anew when the size changed; null when the server
  // cannot take a shared image.
  SDL_Surface* SurfaceOfSize(int widthPx, int heightPx) {
    if (surface_ && surface_->w == widthPx && surface_->h == heightPx) return surface_;
    Free();
    return Make(widthPx, heightPx) ? surface_ : nullptr;
  }

  void Put(const SDL_Rect* rects, int count) {
    SDL_Rect whole{0, 0, surface_->w, surface_->h};
    if (count == 0) {
      rects = &whole;
      count = 1;
    }
    for (int i = 0; i < count; ++i) {
      XShmPutImage(display_, window_, context_, image_, rects[i].x, rects[i].y, rects[i].x, rects[i].y,
                   static_cast<unsigned>(rects[i].w), static_cast<unsigned>(rects[i].h), False);
    }
    XFlush(display_);
  }

 private:
  bool Make(int widthPx, int heightPx) {
    image_ = XShmCreateImage(display_, visual_, static_cast<unsigned>(depth_), ZPixmap, nullptr, &segment_,
                             static_cast<unsigned>(widthPx), static_cast<unsigned>(heightPx));
    if (!image_) return false;
    if (image_->bits_per_pixel != 32) return false;
    std::size_t bytes = static_cast<std::size_t>(image_->bytes_per_line) * static_cast<std::size_t>(heightPx);
    segment_.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (segment_.shmid < 0) return false;
    void* address = shmat(segment_.shmid, nullptr, 0);
    // Gone once both ends have let go of it, whatever ends the program.
    shmctl(segment_.shmid, IPC_RMID, nullptr);
    if (address == reinterpret_cast<void*>(-1)) return false;
    segment_.shmaddr = image_->data = static_cast<char*>(address);
    prefault_ = PrefaultPages(address, bytes);
    segment_.readOnly = False;
    if (!Attach()) return false;
    surface_ = SDL_CreateRGBSurfaceFrom(
        image_->data, widthPx, heightPx, 32, image_->bytes_per_line, static_cast<Uint32>(visual_->red_mask),
        static_cast<Uint32>(visual_->green_mask), static_cast<Uint32>(visual_->blue_mask), 0);
    return surface_ != nullptr;
  }

  // A server elsewhere refuses the segment with an error, which would otherwise end the
  // program.
  bool Attach() {
    xErrorSeen = false;
    auto* previous = XSetErrorHandler(NoteXError);
    bool asked = XShmAttach(display_, &segment_) != 0;
    XSync(display_, False);
    XSetErrorHandler(previous);
    attached_ = asked && !xErrorSeen;
    return attached_;
  }

  // The server reads what it was sent before it lets go of the segment.
  void Free() {
    if (prefault_.joinable()) prefault_.join();
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    if (attached_) XShmDetach(display_, &segment_);
    attached_ = false;
    if (segment_.shmaddr) shmdt(segment_.shmaddr);
    segment_ = {};
    if (image_) {
      image_->data = nullptr;
      XDestroyImage(image_);
    }
    image_ = nullptr;
  }

  Display* display_;
  Window window_;
  Visual* visual_;
  int depth_;
  GC context_;
  XShmSegmentInfo segment_{};
  XImage* image_ = nullptr;
  std::thread prefault_;
  bool attached_ = false;
  SDL_Surface* surface_ = nullptr;
};

namespace {

std::unique_ptr<PixelSender::SharedImage> SharedImageOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  Display* display = info.info.x11.display;
  XWindowAttributes attributes{};
  if (!XShmQueryExtension(display) || !XGetWindowAttributes(display, info.info.x11.window, &attributes)) {
    return nullptr;
  }
  return std::make_unique<PixelSender::SharedImage>(display, info.info.x11.window, attributes);
}

}  // namespace

#else

class PixelSender::SharedImage {
 public:
  SDL_Surface* SurfaceOfSize(int, int) { return nullptr; }
  void Put(const SDL_Rect*, int) {}
};

namespace {

std::unique_ptr<PixelSender::SharedImage> SharedImageOf(SDL_Window*) { return nullptr; }

}  // namespace

#endif

PixelSender::PixelSender(SDL_Window* window) : window_(window), shared_(SharedImageOf(window)) {}

PixelSender::~PixelSender() = default;

SDL_Surface* PixelSender::Canvas() {
  if (shared_) {
    int widthPx = 0;
    int heightPx = 0;
    SDL_GetWindowSizeInPixels(window_, &widthPx, &heightPx);
    if (SDL_Surface* surface = shared_->SurfaceOfSize(widthPx, heightPx)) return surface;
    // The server cannot share memory with us after all: SDL's surface from now on.
    shared_.reset();
  }
  return SDL_GetWindowSurface(window_);
}

void PixelSender::Send(const SDL_Rect* rects, int count) {
  if (shared_) {
    shared_->Put(rects, count);
  } else if (count == 0) {
    SDL_UpdateWindowSurface(window_);
  } else {
    SDL_UpdateWindowSurfaceRects(window_, rects, count);
  }
}

}  // namespace platform::sdl
