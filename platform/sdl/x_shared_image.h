#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include <thread>

namespace platform::sdl {

// An image of 32-bit pixels in memory shared with the X server: the server reads what is
// drawn there when told to put a rectangle of it, without the pixels going through the
// connection. Its pages are given beside the program's start-up on a thread of their own.
class XSharedImage {
 public:
  XSharedImage(Display* display, Visual* visual, int depth)
      : display_(display), visual_(visual), depth_(depth) {}
  ~XSharedImage() { Free(); }
  XSharedImage(const XSharedImage&) = delete;
  XSharedImage& operator=(const XSharedImage&) = delete;

  // The image at this size, made anew when the size changed; false when the server
  // cannot share memory with us.
  bool SizeTo(int widthPx, int heightPx);
  XImage& Image() const { return *image_; }
  // Puts a rectangle of the image at the same place of the drawable, without waiting.
  void Put(Drawable drawable, GC context, int xPx, int yPx, int widthPx, int heightPx) const;

 private:
  bool Make(int widthPx, int heightPx);
  bool Attach();
  void Free();

  Display* display_;
  Visual* visual_;
  int depth_;
  XShmSegmentInfo segment_{};
  XImage* image_ = nullptr;
  std::thread prefault_;
  bool attached_ = false;
};

}  // namespace platform::sdl
