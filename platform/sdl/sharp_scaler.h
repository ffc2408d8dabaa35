#pragma once

#include <cstdint>
#include <vector>

#include "platform/frame_picture.h"

namespace platform::sdl {

// Enlarges a picture to any size the way a sharp monitor would: every picture pixel a
// block of one colour, and an output pixel that two blocks share blended by how much
// of it each covers. So no edge is softer than one output pixel at any size, and every
// block keeps its size to within one output pixel.
class SharpScaler {
 public:
  SharpScaler(int sourceWidthPx, int sourceHeightPx, int outputWidthPx, int outputHeightPx);

  int SourceWidthPx() const { return static_cast<int>(sourceWidthPx_); }
  int SourceHeightPx() const { return static_cast<int>(sourceHeightPx_); }
  int OutputWidthPx() const { return static_cast<int>(columns_.size()); }
  int OutputHeightPx() const { return static_cast<int>(rows_.size()); }

  // The output columns or rows that show any of these picture columns or rows.
  Span OutputColumns(Span sourceColumns) const { return Covering(columns_, sourceColumns); }
  Span OutputRows(Span sourceRows) const { return Covering(rows_, sourceRows); }

  // True when output row y shows exactly what the row above it shows.
  bool RepeatsRowAbove(int y) const;
  // Writes output row y, columns [first, last), to out[0 .. last - first).
  void RenderRow(const Picture& picture, int y, Span columns, std::uint32_t* out) const;

  // An output position shows picture pixel `first`, blended towards `second` by
  // weight/256.
  struct Tap {
    int first;
    int second;
    std::uint32_t weight;
  };

 private:
  static std::vector<Tap> Taps(int sourcePx, int outputPx);
  static Span Covering(const std::vector<Tap>& taps, Span source);

  std::size_t sourceWidthPx_;
  std::size_t sourceHeightPx_;
  std::vector<Tap> columns_;
  std::vector<Tap> rows_;
};

}  // namespace platform::sdl
