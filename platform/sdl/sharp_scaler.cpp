#include "platform/sdl/sharp_scaler.h"

#include <algorithm>
#include <cstdint>

namespace platform::sdl {

namespace {

constexpr std::uint32_t kWeightOne = 256;

// Mixes two 0xAARRGGBB colours, two channels at a time.
std::uint32_t Blend(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  if (weight == 0 || a == b) return a;
  std::uint32_t keep = kWeightOne - weight;
  std::uint32_t redBlue = ((a & 0x00FF00FF) * keep + (b & 0x00FF00FF) * weight) >> 8;
  std::uint32_t green = ((a & 0x0000FF00) * keep + (b & 0x0000FF00) * weight) >> 8;
  return 0xFF000000 | (redBlue & 0x00FF00FF) | (green & 0x0000FF00);
}

}  // namespace

SharpScaler::SharpScaler(int sourceWidthPx, int sourceHeightPx, int outputWidthPx, int outputHeightPx)
    : sourceWidthPx_(static_cast<std::size_t>(sourceWidthPx)),
      sourceHeightPx_(static_cast<std::size_t>(sourceHeightPx)),
      columns_(Taps(sourceWidthPx, outputWidthPx)),
      rows_(Taps(sourceHeightPx, outputHeightPx)) {}

namespace {

using Tap = SharpScaler::Tap;

// Counted in 1/sourcePx of an output pixel, picture pixel s covers [s * outputPx,
// (s + 1) * outputPx) and output pixel o covers [o * sourcePx, (o + 1) * sourcePx):
// whole numbers, so each edge falls in exactly one output pixel.
Tap Blended(int first, int second, std::int64_t shareOfSecond, std::int64_t sourcePx) {
  auto weight = static_cast<std::uint32_t>((shareOfSecond * kWeightOne + sourcePx / 2) / sourcePx);
  if (weight == 0) return {first, first, 0};
  if (weight >= kWeightOne) return {second, second, 0};
  return {first, second, weight};
}

// Enlarging: every picture pixel keeps at least one output pixel of its own colour, and
// an edge inside an output pixel blends that one pixel by cover, unless the block on its
// left would be left without a pixel of its own (under twice the size), when the pixel
// goes to that block whole.
std::vector<Tap> EnlargingTaps(std::int64_t sourcePx, std::int64_t outputPx) {
  std::vector<Tap> taps;
  taps.reserve(static_cast<std::size_t>(outputPx));
  auto fill = [&](std::int64_t untilPx, int pixel) {
    while (static_cast<std::int64_t>(taps.size()) < untilPx) taps.push_back({pixel, pixel, 0});
  };
  for (int s = 1; s < sourcePx; ++s) {
    std::int64_t edge = s * outputPx;
    std::int64_t at = edge / sourcePx;
    std::int64_t into = edge % sourcePx;
    auto start = static_cast<std::int64_t>(taps.size());
    if (into == 0) {
      fill(at, s - 1);
    } else if (at > start) {
      fill(at, s - 1);
      taps.push_back(Blended(s - 1, s, sourcePx - into, sourcePx));
    } else {
      fill(at + 1, s - 1);
    }
  }
  fill(outputPx, static_cast<int>(sourcePx) - 1);
  return taps;
}

// Shrinking (the text screen's 640 columns in a narrow window): an output pixel takes
// the first picture pixel it covers, blended by cover with the last.
std::vector<Tap> ShrinkingTaps(std::int64_t sourcePx, std::int64_t outputPx) {
  std::vector<Tap> taps;
  taps.reserve(static_cast<std::size_t>(outputPx));
  for (std::int64_t o = 0; o < outputPx; ++o) {
    std::int64_t start = o * sourcePx;
    std::int64_t end = start + sourcePx;
    auto first = static_cast<int>(start / outputPx);
    auto last = static_cast<int>((end - 1) / outputPx);
    taps.push_back(Blended(first, last, end - (first + 1) * outputPx, sourcePx));
  }
  return taps;
}

}  // namespace

std::vector<SharpScaler::Tap> SharpScaler::Taps(int sourcePx, int outputPx) {
  if (sourcePx <= 0 || outputPx <= 0) return {};
  return outputPx >= sourcePx ? EnlargingTaps(sourcePx, outputPx) : ShrinkingTaps(sourcePx, outputPx);
}

Span SharpScaler::Covering(const std::vector<Tap>& taps, Span source) {
  // Taps climb with the output position, so both ends are found by halving.
  auto begin = std::partition_point(taps.begin(), taps.end(),
                                    [&](const Tap& tap) { return tap.second < source.first; });
  auto end = std::partition_point(begin, taps.end(), [&](const Tap& tap) { return tap.first < source.last; });
  return {static_cast<int>(begin - taps.begin()), static_cast<int>(end - taps.begin())};
}

bool SharpScaler::RepeatsRowAbove(int y) const {
  if (y <= 0) return false;
  const Tap& row = rows_[static_cast<std::size_t>(y)];
  const Tap& above = rows_[static_cast<std::size_t>(y - 1)];
  return row.first == above.first && row.second == above.second && row.weight == above.weight;
}

void SharpScaler::RenderRow(const Picture& picture, int y, Span columns, std::uint32_t* out) const {
  const Tap& row = rows_[static_cast<std::size_t>(y)];
  const std::uint32_t* upper = picture.argb.data() + static_cast<std::size_t>(row.first) * sourceWidthPx_;
  const std::uint32_t* lower = picture.argb.data() + static_cast<std::size_t>(row.second) * sourceWidthPx_;
  const Tap* column = columns_.data() + columns.first;
  const Tap* end = columns_.data() + columns.last;
  if (row.weight == 0) {
    for (; column != end; ++column)
      *out++ = Blend(upper[column->first], upper[column->second], column->weight);
    return;
  }
  for (; column != end; ++column) {
    std::uint32_t top = Blend(upper[column->first], upper[column->second], column->weight);
    std::uint32_t bottom = Blend(lower[column->first], lower[column->second], column->weight);
    *out++ = Blend(top, bottom, row.weight);
  }
}

}  // namespace platform::sdl
