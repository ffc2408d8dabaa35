#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/change_collector.h"
#include "platform/cursor_image.h"
#include "platform/frame_picture.h"
#include "platform/host.h"
#include "platform/video.h"

namespace platform {

// Finds what of a frame looks different from the frame shown before it, so that an
// idle screen costs nothing and a blinking border costs only its own pixels.
class FrameChange {
 public:
  explicit FrameChange(const CursorImage& cursor) : cursor_(cursor) {}

  // The picture areas that differ from the last frame: all of the picture for the
  // first frame and after a change of mode or palette, none when the frame looks the
  // same. The frame is then remembered.
  PictureAreas Update(const Frame& frame);

 private:
  // The runs of pixels the display's look found changed since the last frame.
  void AddChangedPixels(const Video& video);
  void AddChangedText(const Video& video);
  void Remember(const Frame& frame);

  const CursorImage& cursor_;
  ChangeCollector collector_;
  bool seen_ = false;
  std::uint64_t writeCount_ = 0;
  ScreenMode mode_ = ScreenMode::Text;
  int colour4Palette_ = 0;
  std::string text_;
  bool cursorShown_ = false;
  PictureArea cursorArea_{};
};

}  // namespace platform
