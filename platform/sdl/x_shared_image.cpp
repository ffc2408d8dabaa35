#include "platform/sdl/x_shared_image.h"

#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/shm.h>

#include <system_error>

#include "platform/sdl/x_errors.h"

namespace platform::sdl {

namespace {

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

bool XSharedImage::SizeTo(int widthPx, int heightPx) {
  if (image_ && image_->width == widthPx && image_->height == heightPx) return true;
  Free();
  return Make(widthPx, heightPx);
}

void XSharedImage::Put(Drawable drawable, GC context, int xPx, int yPx, int widthPx, int heightPx) const {
  XShmPutImage(display_, drawable, context, image_, xPx, yPx, xPx, yPx, static_cast<unsigned>(widthPx),
               static_cast<unsigned>(heightPx), False);
}

bool XSharedImage::Make(int widthPx, int heightPx) {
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
  return Attach();
}

// A server elsewhere refuses the segment with an error, which would otherwise end the
// program.
bool XSharedImage::Attach() {
  XErrorsNoted errors(display_);
  bool asked = XShmAttach(display_, &segment_) != 0;
  attached_ = asked && !errors.Seen();
  return attached_;
}

// The server reads what it was sent before it lets go of the segment.
void XSharedImage::Free() {
  if (prefault_.joinable()) prefault_.join();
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

}  // namespace platform::sdl
