/*
 * Keeps a copy of the picture in a pixmap on the X server and has the server enlarge it into the
 * window's letterbox. Present drives it all: it fits the letterbox, remakes the pixmap when the
 * picture's size changed, sets the scale, copies changed pixels through the shared image into the
 * pixmap and composites them into the window. The remembered source size and box_ decide whether
 * the changed areas are enough or everything must be drawn again. Make gives out a presenter only
 * after CanDraw has made the first pixmap.
 */
#include "platform/sdl/server_scaled_presenter.h"

#include <SDL_syswm.h>

#include <algorithm>
#include <cstring>

#include "platform/sdl/x_errors.h"
#include "platform/video.h"

namespace platform::sdl {

namespace {

// PutArea copies the picture's 32-bit words unconverted, so Make accepts only a visual with red,
// green and blue in these same places.
constexpr unsigned long kRedMask = 0xFF0000;
constexpr unsigned long kGreenMask = 0x00FF00;
constexpr unsigned long kBlueMask = 0x0000FF;

bool CanEnlarge(Display* display) {
  int event = 0;
  int error = 0;
  return XRenderQueryExtension(display, &event, &error) && XShmQueryExtension(display);
}

// The window pixels that show any of these picture pixels, with one more on each side:
// a pixel enlarged again from the picture shows what it showed, so more is harmless.
Span Covering(Span source, int sourcePx, int outputPx) {
  // For picture columns 10 to 12 (last excluded) of 320 in a box 1000 wide, first is 31 - 1 = 30
  // and last is 38 + 1 = 39: rounded outwards, then widened by one. The products are long long so
  // that they cannot overflow an int.
  int first = static_cast<int>(static_cast<long long>(source.first) * outputPx / sourcePx) - 1;
  int last = static_cast<int>((static_cast<long long>(source.last) * outputPx + sourcePx - 1) / sourcePx) + 1;
  return {std::max(first, 0), std::min(last, outputPx)};
}

}  // namespace

std::unique_ptr<ServerScaledPresenter> ServerScaledPresenter::Make(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return nullptr;
  Display* display = info.info.x11.display;
  XWindowAttributes attributes{};
  if (!CanEnlarge(display) || !XGetWindowAttributes(display, info.info.x11.window, &attributes))
    return nullptr;
  const Visual& visual = *attributes.visual;
  if (visual.red_mask != kRedMask || visual.green_mask != kGreenMask || visual.blue_mask != kBlueMask) {
    return nullptr;
  }
  XRenderPictFormat* format = XRenderFindVisualFormat(display, attributes.visual);
  if (!format) return nullptr;
  auto presenter =
      std::make_unique<ServerScaledPresenter>(window, display, info.info.x11.window, attributes, format);
  // The picture's size in the graphics modes, made now, while the program starts.
  if (!presenter->CanDraw()) return nullptr;
  return presenter;
}

ServerScaledPresenter::ServerScaledPresenter(SDL_Window* window, Display* display, Window target,
                                             const XWindowAttributes& attributes, XRenderPictFormat* format)
    : window_(window),
      display_(display),
      target_(target),
      depth_(attributes.depth),
      format_(format),
      image_(display, attributes.visual, attributes.depth) {
  // Xlib hands out the picture's id before the server has judged the request, so a refusal shows
  // only as an error. The id is then set to 0, which makes CanDraw false and keeps the destructor
  // from freeing it.
  XErrorsNoted errors(display_);
  targetPicture_ = XRenderCreatePicture(display_, target_, format_, 0, nullptr);
  context_ = XCreateGC(display_, target_, 0, nullptr);
  if (errors.Seen()) targetPicture_ = 0;
}

ServerScaledPresenter::~ServerScaledPresenter() {
  FreeSource();
  if (context_) XFreeGC(display_, context_);
  if (targetPicture_) XRenderFreePicture(display_, targetPicture_);
}

bool ServerScaledPresenter::CanDraw() {
  // More than a question: without a pixmap it makes one at the graphics modes' size, so the first
  // picture of that size finds it ready.
  return targetPicture_ != 0 && (source_ != 0 || SizeSourceTo(Video::kWidthPx, Video::kHeightPx));
}

void ServerScaledPresenter::Redraw(const Picture& picture) {
  if (!picture.argb.empty()) Present(picture, {}, true);
}

void ServerScaledPresenter::Present(const Picture& picture, const PictureAreas& areas, bool whole) {
  int windowWidthPx = 0;
  int windowHeightPx = 0;
  SDL_GetWindowSizeInPixels(window_, &windowWidthPx, &windowHeightPx);
  Letterbox box = FitLetterbox(windowWidthPx, windowHeightPx);
  // An empty box would make SetScale divide by zero.
  if (box.widthPx <= 0 || box.heightPx <= 0) return;
  // Compared before SizeSourceTo overwrites the source size; the result is needed again below.
  bool sameSize = picture.widthPx == sourceWidthPx_ && picture.heightPx == sourceHeightPx_;
  if (!sameSize && !SizeSourceTo(picture.widthPx, picture.heightPx)) return;
  // box_ starts out all zero, so the first picture never matches: it sets the scale and draws the
  // whole window, even when CanDraw has already made a pixmap of the right size.
  bool sameBox = box.widthPx == box_.widthPx && box.heightPx == box_.heightPx && box.xPx == box_.xPx &&
                 box.yPx == box_.yPx;
  box_ = box;
  if (!sameSize || !sameBox) SetScale();
  if (whole || !sameSize || !sameBox) {
    PictureArea all{{0, picture.widthPx}, {0, picture.heightPx}};
    PutArea(picture, all);
    FillBars(windowWidthPx, windowHeightPx);
    EnlargeArea(all);
  } else {
    // Every area is put before the first is enlarged: Covering reaches past an area's edge, and
    // the pixels it reads there may belong to another changed area.
    for (const PictureArea& area : areas) PutArea(picture, area);
    for (const PictureArea& area : areas) EnlargeArea(area);
  }
  XFlush(display_);
}

bool ServerScaledPresenter::SizeSourceTo(int widthPx, int heightPx) {
  // Frees first, which also zeroes the size: after a failure the next picture does not match and
  // tries again. A new source picture has no scale yet; Present sets it.
  FreeSource();
  if (!image_.SizeTo(widthPx, heightPx)) return false;
  source_ = XCreatePixmap(display_, target_, static_cast<unsigned>(widthPx), static_cast<unsigned>(heightPx),
                          static_cast<unsigned>(depth_));
  sourcePicture_ = XRenderCreatePicture(display_, source_, format_, 0, nullptr);
  // Each window pixel the colour of the picture pixel nearest to it: no blend anywhere.
  XRenderSetPictureFilter(display_, sourcePicture_, FilterNearest, nullptr, 0);
  sourceWidthPx_ = widthPx;
  sourceHeightPx_ = heightPx;
  return true;
}

void ServerScaledPresenter::FreeSource() {
  // The ids are cleared after freeing, so a second call, as from the destructor, does nothing.
  if (sourcePicture_) XRenderFreePicture(display_, sourcePicture_);
  if (source_) XFreePixmap(display_, source_);
  sourcePicture_ = 0;
  source_ = 0;
  sourceWidthPx_ = 0;
  sourceHeightPx_ = 0;
}

// The server maps each window pixel back to the picture: picture size over window size.
void ServerScaledPresenter::SetScale() {
  // A 320x200 picture in a 960x720 box gives 320/960 = 0.333 across and 200/720 = 0.278 down; the
  // two differ because the picture's pixels are not square on a 4:3 screen.
  XTransform scale{{{XDoubleToFixed(static_cast<double>(sourceWidthPx_) / box_.widthPx), 0, 0},
                    {0, XDoubleToFixed(static_cast<double>(sourceHeightPx_) / box_.heightPx), 0},
                    {0, 0, XDoubleToFixed(1)}}};
  XRenderSetPictureTransform(display_, sourcePicture_, &scale);
}

void ServerScaledPresenter::PutArea(const Picture& picture, const PictureArea& area) {
  XImage& image = image_.Image();
  int widthPx = area.columns.last - area.columns.first;
  for (int y = area.rows.first; y < area.rows.last; ++y) {
    const std::uint32_t* from = picture.argb.data() + static_cast<std::ptrdiff_t>(y) * picture.widthPx;
    char* to = image.data + static_cast<std::ptrdiff_t>(y) * image.bytes_per_line;
    // The column offset is times 4 on the image's side, which counts bytes, but not on the
    // picture's, which counts 32-bit pixels. Rows step by bytes_per_line, as the image may pad
    // them.
    std::memcpy(to + area.columns.first * 4, from + area.columns.first,
                static_cast<std::size_t>(widthPx) * 4);
  }
  image_.Put(source_, context_, area.columns.first, area.rows.first, widthPx,
             area.rows.last - area.rows.first);
}

void ServerScaledPresenter::EnlargeArea(const PictureArea& area) {
  Span columns = Covering(area.columns, sourceWidthPx_, box_.widthPx);
  Span rows = Covering(area.rows, sourceHeightPx_, box_.heightPx);
  if (columns.last <= columns.first || rows.last <= rows.first) return;
  // The source position is given in enlarged pixels, since the server applies the transform to it;
  // it is therefore the same offset as in the window, without the box's corner.
  XRenderComposite(display_, PictOpSrc, sourcePicture_, 0, targetPicture_, columns.first, rows.first, 0, 0,
                   box_.xPx + columns.first, box_.yPx + rows.first,
                   static_cast<unsigned>(columns.last - columns.first),
                   static_cast<unsigned>(rows.last - rows.first));
}

// Black beside the picture: above and below it, or left and right of it.
void ServerScaledPresenter::FillBars(int windowWidthPx, int windowHeightPx) {
  int right = box_.xPx + box_.widthPx;
  int bottom = box_.yPx + box_.heightPx;
  // With a 960x720 box at x 20 in a 1000x720 window, the left and right bars are 20 wide and the
  // upper and lower ones have height 0. The box itself is not painted, so the picture does not
  // turn black in between.
  XRectangle bars[] = {
      {0, 0, static_cast<unsigned short>(windowWidthPx), static_cast<unsigned short>(box_.yPx)},
      {0, static_cast<short>(bottom), static_cast<unsigned short>(windowWidthPx),
       static_cast<unsigned short>(windowHeightPx - bottom)},
      {0, static_cast<short>(box_.yPx), static_cast<unsigned short>(box_.xPx),
       static_cast<unsigned short>(box_.heightPx)},
      {static_cast<short>(right), static_cast<short>(box_.yPx),
       static_cast<unsigned short>(windowWidthPx - right), static_cast<unsigned short>(box_.heightPx)},
  };
  XRenderColor black{0, 0, 0, 0xFFFF};
  XRenderFillRectangles(display_, PictOpSrc, targetPicture_, &black, bars, 4);
}

}  // namespace platform::sdl
