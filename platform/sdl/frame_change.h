#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/video.h"

namespace platform {

// Tells whether a frame would look different from the one shown before it, so that an
// idle screen costs no drawing at all.
class FrameChange {
 public:
  // True for the first frame and whenever anything visible differs from the last one;
  // the frame is then remembered.
  bool Update(const Frame& frame);

 private:
  bool LooksLikeLast(const Frame& frame) const;
  void Remember(const Frame& frame);

  bool seen_ = false;
  ScreenMode mode_ = ScreenMode::Text;
  int colour4Palette_ = 0;
  std::vector<std::uint8_t> pixels_;
  std::string text_;
  bool cursorShown_ = false;
  int pointerXPx_ = 0;
  int pointerYPx_ = 0;
};

}  // namespace platform
