#include "platform/video_look.h"

#include <algorithm>

namespace platform {

VideoLook::VideoLook() : pixels_(static_cast<std::size_t>(Video::kWidthPx * Video::kHeightPx), 0) {}

bool VideoLook::Changed(const Video& video) {
  if (seen_ && video.WriteCount() == writeCount_) return false;
  bool changed = !seen_ || !SameStateAsRemembered(video);
  changed = TakeWrittenRows(video) || changed;
  if (changed) RememberState(video);
  seen_ = true;
  writeCount_ = video.WriteCount();
  return changed;
}

bool VideoLook::SameStateAsRemembered(const Video& video) const {
  if (video.Mode() != mode_ || video.Colour4Palette() != colour4Palette_) return false;
  if (video.CursorRow() != cursorRow_ || video.CursorColumn() != cursorColumn_) return false;
  std::span<const std::uint8_t> spare = video.SpareBytes();
  if (!std::equal(spare.begin(), spare.end(), spareBytes_.begin(), spareBytes_.end())) return false;
  for (int row = 1; row <= Video::kTextRows; ++row) {
    auto at = static_cast<std::size_t>((row - 1) * Video::kTextColumns);
    if (video.TextRow(row) != std::string_view(text_).substr(at, Video::kTextColumns)) return false;
  }
  return true;
}

bool VideoLook::TakeWrittenRows(const Video& video) {
  bool changed = false;
  for (int y = 0; y < Video::kHeightPx; ++y) {
    if (video.RowWriteCount(y) <= writeCount_) continue;
    auto row = video.Pixels().subspan(static_cast<std::size_t>(y * Video::kWidthPx), Video::kWidthPx);
    auto remembered = pixels_.begin() + static_cast<std::ptrdiff_t>(y * Video::kWidthPx);
    if (std::equal(row.begin(), row.end(), remembered)) continue;
    std::copy(row.begin(), row.end(), remembered);
    changed = true;
  }
  return changed;
}

void VideoLook::RememberState(const Video& video) {
  mode_ = video.Mode();
  colour4Palette_ = video.Colour4Palette();
  cursorRow_ = video.CursorRow();
  cursorColumn_ = video.CursorColumn();
  spareBytes_.assign(video.SpareBytes().begin(), video.SpareBytes().end());
  text_.clear();
  for (int row = 1; row <= Video::kTextRows; ++row) text_ += video.TextRow(row);
}

}  // namespace platform
