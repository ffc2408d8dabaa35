#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/video.h"

namespace platform {

// What the display looked like when last looked at: mode, palette, pixels, the spare
// display memory, the text and its cursor. A display not written since costs no
// comparison, and the pixels are the display's own look (Video::LookAtPixels).
class VideoLook {
 public:
  // True when the display looks different from the last call (always the first time);
  // the look is then remembered.
  bool Changed(const Video& video);

 private:
  // All but the pixels.
  bool SameStateAsRemembered(const Video& video) const;
  void RememberState(const Video& video);

  bool seen_ = false;
  std::uint64_t writeCount_ = 0;
  ScreenMode mode_ = ScreenMode::Text;
  int colour4Palette_ = 0;
  int cursorRow_ = 0;
  int cursorColumn_ = 0;
  std::uint64_t pixelChanges_ = 0;
  std::vector<std::uint8_t> spareBytes_;
  std::string text_;
};

}  // namespace platform
