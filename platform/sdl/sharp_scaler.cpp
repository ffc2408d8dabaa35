#include "platform/sdl/sharp_scaler.h"

#include <algorithm>
#include <cmath>

#include "platform/sdl/letterbox.h"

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

std::vector<SharpScaler::Tap> SharpScaler::Taps(int sourcePx, int outputPx) {
  std::vector<Tap> taps;
  if (sourcePx <= 0 || outputPx <= 0) return taps;
  int factor = SharpFactor(outputPx, sourcePx);
  int sharpPx = sourcePx * factor;
  taps.reserve(static_cast<std::size_t>(outputPx));
  for (int o = 0; o < outputPx; ++o) {
    // The output pixel's centre on the whole-factor enlargement.
    double at = std::max(0.0, (o + 0.5) * sharpPx / outputPx - 0.5);
    int below = std::min(static_cast<int>(at), sharpPx - 1);
    int above = std::min(below + 1, sharpPx - 1);
    int first = below / factor;
    int second = above / factor;
    auto weight = static_cast<std::uint32_t>(std::lround((at - below) * kWeightOne));
    if (first == second || weight == 0) {
      taps.push_back({first, first, 0});
    } else if (weight >= kWeightOne) {
      taps.push_back({second, second, 0});
    } else {
      taps.push_back({first, second, weight});
    }
  }
  return taps;
}

Span SharpScaler::Covering(const std::vector<Tap>& taps, Span source) {
  // Taps climb with the output position, so both ends are found by halving.
  auto begin = std::partition_point(taps.begin(), taps.end(), [&](const Tap& tap) { return tap.second < source.first; });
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
    for (; column != end; ++column) *out++ = Blend(upper[column->first], upper[column->second], column->weight);
    return;
  }
  for (; column != end; ++column) {
    std::uint32_t top = Blend(upper[column->first], upper[column->second], column->weight);
    std::uint32_t bottom = Blend(lower[column->first], lower[column->second], column->weight);
    *out++ = Blend(top, bottom, row.weight);
  }
}

}  // namespace platform::sdl
