#include "platform/video_look.h"

#include <algorithm>

namespace platform {

bool VideoLook::Changed(const Video& video) {
  if (seen_ && video.WriteCount() == writeCount_) return false;
  bool changed = !seen_ || !SameAsRemembered(video);
  if (changed) Remember(video);
  seen_ = true;
  writeCount_ = video.WriteCount();
  return changed;
}

bool VideoLook::SameAsRemembered(const Video& video) const {
  if (video.Mode() != mode_ || video.Colour4Palette() != colour4Palette_) return false;
  if (video.CursorRow() != cursorRow_ || video.CursorColumn() != cursorColumn_) return false;
  if (!std::ranges::equal(video.Pixels(), pixels_) || !std::ranges::equal(video.SpareBytes(), spareBytes_)) {
    return false;
  }
  for (int row = 1; row <= Video::kTextRows; ++row) {
    auto at = static_cast<std::size_t>((row - 1) * Video::kTextColumns);
    if (video.TextRow(row) != std::string_view(text_).substr(at, Video::kTextColumns)) return false;
  }
  return true;
}

void VideoLook::Remember(const Video& video) {
  mode_ = video.Mode();
  colour4Palette_ = video.Colour4Palette();
  cursorRow_ = video.CursorRow();
  cursorColumn_ = video.CursorColumn();
  pixels_.assign(video.Pixels().begin(), video.Pixels().end());
  spareBytes_.assign(video.SpareBytes().begin(), video.SpareBytes().end());
  text_.clear();
  for (int row = 1; row <= Video::kTextRows; ++row) text_ += video.TextRow(row);
}

}  // namespace platform
