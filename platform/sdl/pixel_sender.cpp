/*
 * Gives out a surface for drawing the window's pixels and sends rectangles of it to the display.
 * Canvas asks the shared-memory image for a surface of the window's present size, and Send puts
 * rectangles from that same image. While shared_ is null, from the start or since the image could
 * not take a size, both go through SDL's window surface instead. Canvas has to come before Send,
 * because the surface that Send measures is made there.
 */
#include "platform/sdl/pixel_sender.h"

#ifdef ZUZAREVE_X11
#include <SDL_syswm.h>

#include "platform/sdl/x_shared_image.h"
#endif

namespace platform::sdl {

#ifdef ZUZAREVE_X11

// A shared-memory image as large as the window, and an SDL surface over its pixels.
class PixelSender::SharedImage {
 public:
  SharedImage(Display* display, Window window, const XWindowAttributes& attributes)
      : display_(display), window_(window), image_(display, attributes.visual, attributes.depth) {
    context_ = XCreateGC(display_, window_, 0, nullptr);
  }
  ~SharedImage() {
    FreeSurface();
    XFreeGC(display_, context_);
  }
  SharedImage(const SharedImage&) = delete;
  SharedImage& operator=(const SharedImage&) = delete;

  // The surface at this size, made anew when the size changed; null when the server
  // cannot take a shared image.
  SDL_Surface* SurfaceOfSize(int widthPx, int heightPx) {
    if (surface_ && surface_->w == widthPx && surface_->h == heightPx) return surface_;
    // The surface borrows the image's pixels, so it goes before SizeTo replaces them. If SizeTo
    // then fails, surface_ is null rather than pointing at old memory.
    FreeSurface();
    if (!image_.SizeTo(widthPx, heightPx)) return nullptr;
    XImage& image = image_.Image();
    // The colour masks are the image's own, so what is drawn already has the display's layout;
    // alpha mask 0 makes the surface opaque.
    surface_ = SDL_CreateRGBSurfaceFrom(
        image.data, widthPx, heightPx, 32, image.bytes_per_line, static_cast<Uint32>(image.red_mask),
        static_cast<Uint32>(image.green_mask), static_cast<Uint32>(image.blue_mask), 0);
    return surface_;
  }

  void Put(const SDL_Rect* rects, int count) {
    // Needs a surface from SurfaceOfSize. With count 0 rects is not read and may be null.
    SDL_Rect whole{0, 0, surface_->w, surface_->h};
    if (count == 0) {
      rects = &whole;
      count = 1;
    }
    for (int i = 0; i < count; ++i)
      image_.Put(window_, context_, rects[i].x, rects[i].y, rects[i].w, rects[i].h);
    XFlush(display_);
  }

 private:
  void FreeSurface() {
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
  }

  Display* display_;
  Window window_;
  GC context_;
  XSharedImage image_;
  SDL_Surface* surface_ = nullptr;
};

namespace {

std::unique_ptr<PixelSender::SharedImage> SharedImageOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL checks this version to know the struct's layout, so it is set before the call.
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

// Defaulted here, where SharedImage is a complete type that unique_ptr can delete.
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
  // A resize makes SDL's surface invalid, so it is fetched on every call and not kept.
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
