/*
 * Draws a picture into the window's surface and has the sender pass on the rectangles touched.
 * Show and Redraw both go through Present, which brings box_ and scaler_ into line with the window
 * and picture sizes before Draw reads them. Draw works in output pixels of the box and adds the
 * box's corner only when it addresses the surface.
 */
#include "platform/sdl/surface_presenter.h"

#include <cstring>

namespace platform::sdl {

namespace {

// Both formats are 32-bit words laid out as the scaler writes them, so rows need no conversion.
bool TakesArgbRows(const SDL_Surface& surface) {
  return surface.format->format == SDL_PIXELFORMAT_RGB888 ||
         surface.format->format == SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

void SurfacePresenter::Show(const Picture& picture, const PictureAreas& changed) {
  Present(picture, changed, false);
}

void SurfacePresenter::Redraw(const Picture& picture) {
  // An empty picture has no pixels for the scaler to read.
  if (!picture.argb.empty()) Present(picture, {}, true);
}

void SurfacePresenter::Present(const Picture& picture, const PictureAreas& areas, bool whole) {
  SDL_Surface* surface = sender_.Canvas();
  if (!surface) return;
  Letterbox box = FitLetterbox(surface->w, surface->h);
  if (box.widthPx <= 0 || box.heightPx <= 0) return;
  bool sameScale = scaler_ && box.widthPx == box_.widthPx && box.heightPx == box_.heightPx &&
                   scaler_->SourceWidthPx() == picture.widthPx &&
                   scaler_->SourceHeightPx() == picture.heightPx;
  if (!sameScale) {
    scaler_.emplace(picture.widthPx, picture.heightPx, box.widthPx, box.heightPx);
    // At a new scale the pixels already on the surface no longer fit, so the changed areas alone
    // would not do.
    whole = true;
  }
  box_ = box;
  if (whole) {
    // Draw stays inside the box, so the bars get their black here.
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    Draw(surface, picture, {{0, picture.widthPx}, {0, picture.heightPx}});
    sender_.Send(nullptr, 0);
    return;
  }
  drawn_.clear();
  for (const PictureArea& area : areas) {
    SDL_Rect drawn = Draw(surface, picture, area);
    if (drawn.w > 0 && drawn.h > 0) drawn_.push_back(drawn);
  }
  if (!drawn_.empty()) sender_.Send(drawn_.data(), static_cast<int>(drawn_.size()));
}

SDL_Rect SurfacePresenter::Draw(SDL_Surface* surface, const Picture& picture, const PictureArea& area) {
  // With 320 picture columns in an 800-pixel box, picture column 1 covers 2.5 to 5, giving output
  // columns [2, 5).
  Span columns = scaler_->OutputColumns(area.columns);
  Span rows = scaler_->OutputRows(area.rows);
  SDL_Rect drawn{box_.xPx + columns.first, box_.yPx + rows.first, columns.last - columns.first,
                 rows.last - rows.first};
  if (drawn.w <= 0 || drawn.h <= 0) return drawn;
  int widthPx = drawn.w;
  bool direct = TakesArgbRows(*surface);
  row_.resize(static_cast<std::size_t>(widthPx));
  // Some surfaces have valid pixels only while locked, so the pointer is read after this.
  if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
  auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
  for (int y = rows.first; y < rows.last; ++y) {
    std::uint8_t* line = pixels + static_cast<std::ptrdiff_t>(box_.yPx + y) * surface->pitch;
    std::uint8_t* target =
        line + static_cast<std::ptrdiff_t>(box_.xPx + columns.first) * surface->format->BytesPerPixel;
    // Most rows of an enlargement repeat the row above; they are copied, not scaled.
    if (y > rows.first && scaler_->RepeatsRowAbove(y)) {
      // The area's first row is always scaled, since the surface row above it was not drawn by
      // this call.
      std::memcpy(target, target - surface->pitch,
                  static_cast<std::size_t>(widthPx * surface->format->BytesPerPixel));
      continue;
    }
    std::uint32_t* out = direct ? reinterpret_cast<std::uint32_t*>(target) : row_.data();
    scaler_->RenderRow(picture, y, columns, out);
    if (!direct) {
      SDL_ConvertPixels(widthPx, 1, SDL_PIXELFORMAT_ARGB8888, row_.data(), widthPx * 4,
                        surface->format->format, target, surface->pitch);
    }
  }
  if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
  return drawn;
}

}  // namespace platform::sdl
