/*
 * Tells a watcher whether the display differs from its last look, trying the cheapest test first:
 * an unchanged write count settles it at once. Otherwise the remembered mode, palette, cursor,
 * spare bytes and text are compared, while the pixels are judged by the change count Video keeps
 * for all its watchers.
 */
#include "platform/video_look.h"

#include <algorithm>

namespace platform {

bool VideoLook::Changed(const Video& video) {
  if (seen_ && video.WriteCount() == writeCount_) return false;
  bool changed = !seen_ || !SameStateAsRemembered(video);
  // Fetched even when the state already differs; otherwise the next call would report these pixel
  // changes again.
  std::uint64_t pixelChanges = video.LookAtPixels().ChangeCount();
  changed = pixelChanges != pixelChanges_ || changed;
  pixelChanges_ = pixelChanges;
  if (changed) RememberState(video);
  seen_ = true;
  // Stored even when nothing differed, so a rewrite with the same content is compared only once.
  writeCount_ = video.WriteCount();
  return changed;
}

bool VideoLook::SameStateAsRemembered(const Video& video) const {
  if (video.Mode() != mode_ || video.Colour4Palette() != colour4Palette_) return false;
  if (video.CursorRow() != cursorRow_ || video.CursorColumn() != cursorColumn_) return false;
  std::span<const std::uint8_t> spare = video.SpareBytes();
  if (!std::equal(spare.begin(), spare.end(), spareBytes_.begin(), spareBytes_.end())) return false;
  for (int row = 1; row <= Video::kTextRows; ++row) {
    // text_ holds the rows end to end, so row 2 starts at 80.
    auto at = static_cast<std::size_t>((row - 1) * Video::kTextColumns);
    if (video.TextRow(row) != std::string_view(text_).substr(at, Video::kTextColumns)) return false;
  }
  return true;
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
