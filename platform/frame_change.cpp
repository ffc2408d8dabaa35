#include "platform/frame_change.h"

namespace platform {

namespace {

constexpr int kCellPx = 8;
// Unchanged cells between two changes that are still sent along with them, since a
// rectangle more costs more than a few pixels.
constexpr int kCellGap = 2;

bool SameCursorPlace(const PictureArea& a, const PictureArea& b) {
  return a.columns.first == b.columns.first && a.rows.first == b.rows.first;
}

}  // namespace

PictureAreas FrameChange::Update(const Frame& frame) {
  const Video& video = frame.video;
  bool sameLook = seen_ && video.Mode() == mode_ &&
                  !(video.Mode() == ScreenMode::Colour4 && video.Colour4Palette() != colour4Palette_);
  PictureAreas areas;
  if (!sameLook) {
    areas.push_back(WholePicture(video));
    // Whatever changed before is in the whole picture.
    video.LookAtPixels().TakeRuns([](int, ColumnRun) {});
  } else {
    // A display not written since the last frame needs no comparison.
    bool written = video.WriteCount() != writeCount_;
    if (written && video.IsGraphics()) AddChangedPixels(video);
    if (written && !video.IsGraphics()) AddChangedText(video);
    areas = collector_.Take();
    // A cursor that stays is painted over whatever changes beneath it; one that moves
    // changes where it was and where it is.
    PictureArea cursorArea = CursorArea(frame, cursor_);
    if (frame.cursorShown != cursorShown_ ||
        (frame.cursorShown && !SameCursorPlace(cursorArea, cursorArea_))) {
      if (cursorShown_) areas.push_back(cursorArea_);
      if (frame.cursorShown) areas.push_back(cursorArea);
    }
  }
  if (!areas.empty()) Remember(frame);
  writeCount_ = video.WriteCount();
  return areas;
}

void FrameChange::AddChangedPixels(const Video& video) {
  video.LookAtPixels().TakeRuns([this](int y, ColumnRun run) {
    collector_.AddRun({run.first, run.last}, {y, y + 1});
  });
}

void FrameChange::AddChangedText(const Video& video) {
  for (int row = 0; row < Video::kTextRows; ++row) {
    std::string_view before = std::string_view(text_).substr(
        static_cast<std::size_t>(row * Video::kTextColumns), Video::kTextColumns);
    std::string_view after = video.TextRow(row + 1);
    if (before == after) continue;
    AddDifferences(before.data(), after.data(), Video::kTextColumns, kCellGap,
                   {row * kCellPx, (row + 1) * kCellPx}, kCellPx, collector_);
  }
}

void FrameChange::Remember(const Frame& frame) {
  const Video& video = frame.video;
  seen_ = true;
  mode_ = video.Mode();
  colour4Palette_ = video.Colour4Palette();
  cursorShown_ = frame.cursorShown;
  cursorArea_ = CursorArea(frame, cursor_);
  if (!video.IsGraphics()) {
    text_.clear();
    for (int row = 1; row <= Video::kTextRows; ++row) text_ += video.TextRow(row);
  }
}

}  // namespace platform
