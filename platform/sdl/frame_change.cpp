/*
 * Compares each frame with a copy of the last one that differed, and renews the copy only on a
 * difference. What does not show is left out: the pointer while the cursor is hidden, and the
 * palette outside Colour4.
 */
#include "platform/sdl/frame_change.h"

#include <algorithm>

namespace platform {

namespace {

bool SameText(const Video& video, const std::string& text) {
  // Checked first, so that each substr below starts inside the text; rows count from 1, so row 2
  // starts one row's width in.
  if (text.size() != static_cast<std::size_t>(Video::kTextRows * Video::kTextColumns)) return false;
  for (int row = 1; row <= Video::kTextRows; ++row) {
    std::size_t start = static_cast<std::size_t>((row - 1) * Video::kTextColumns);
    if (video.TextRow(row) != std::string_view(text).substr(start, Video::kTextColumns)) return false;
  }
  return true;
}

}  // namespace

bool FrameChange::Update(const Frame& frame) {
  if (seen_ && LooksLikeLast(frame)) return false;
  Remember(frame);
  return true;
}

bool FrameChange::LooksLikeLast(const Frame& frame) const {
  const Video& video = frame.video;
  // The mode must match before any contents are compared: Remember renews either text_ or pixels_,
  // and the other keeps what an earlier mode left.
  if (video.Mode() != mode_ || frame.cursorShown != cursorShown_) return false;
  if (frame.cursorShown && (frame.pointerXPx != pointerXPx_ || frame.pointerYPx != pointerYPx_)) return false;
  if (!video.IsGraphics()) return SameText(video, text_);
  if (video.Mode() == ScreenMode::Colour4 && video.Colour4Palette() != colour4Palette_) return false;
  auto pixels = video.Pixels();
  return std::equal(pixels.begin(), pixels.end(), pixels_.begin(), pixels_.end());
}

void FrameChange::Remember(const Frame& frame) {
  const Video& video = frame.video;
  seen_ = true;
  mode_ = video.Mode();
  colour4Palette_ = video.Colour4Palette();
  cursorShown_ = frame.cursorShown;
  pointerXPx_ = frame.pointerXPx;
  pointerYPx_ = frame.pointerYPx;
  if (video.IsGraphics()) {
    auto pixels = video.Pixels();
    pixels_.assign(pixels.begin(), pixels.end());
  } else {
    text_.clear();
    for (int row = 1; row <= Video::kTextRows; ++row) text_ += video.TextRow(row);
  }
}

}  // namespace platform
