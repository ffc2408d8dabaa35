/*
 * Checks the scaling of small pictures to larger outputs: hard edges at whole factors, blending
 * limited to the seams at fractional ones, and the mapping of a changed picture area to output
 * columns and rows. The drawing tests use a stripe of three pixels, so that each output pixel can
 * be counted.
 */
#include "platform/sdl/sharp_scaler.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::sdl {
namespace {

constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

// A picture of one row: black, white, black.
Picture Stripe() { return {3, 1, {kBlack, kWhite, kBlack}}; }

// Renders the full width of one output row. The buffer holds exactly that many pixels, and the
// span is half open, with its end one past the last column.
std::vector<std::uint32_t> Row(const SharpScaler& scaler, const Picture& picture, int y) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(scaler.OutputWidthPx()));
  scaler.RenderRow(picture, y, {0, scaler.OutputWidthPx()}, out.data());
  return out;
}

TEST(SharpScaler, AWholeFactorGivesHardEdgesAndEqualPixels) {
  SharpScaler scaler(3, 1, 9, 3);
  std::vector<std::uint32_t> expected{kBlack, kBlack, kBlack, kWhite, kWhite, kWhite, kBlack, kBlack, kBlack};
  for (int y = 0; y < 3; ++y) EXPECT_EQ(Row(scaler, Stripe(), y), expected);
  // Row 0 has no row above to repeat, while row 1 shows the same picture row as row 0 and can be
  // copied.
  EXPECT_FALSE(scaler.RepeatsRowAbove(0));
  EXPECT_TRUE(scaler.RepeatsRowAbove(1));
}

TEST(SharpScaler, TheFractionIsBlendedOnlyWherePixelsMeet) {
  // 3 to 10: whole factor 3, and a tenth more spread over the two edges of the white pixel.
  SharpScaler scaler(3, 1, 10, 1);
  std::vector<std::uint32_t> row = Row(scaler, Stripe(), 0);
  int black = 0;
  int white = 0;
  int mixed = 0;
  for (std::uint32_t pixel : row) {
    if (pixel == kBlack) {
      ++black;
    } else if (pixel == kWhite) {
      ++white;
    } else {
      ++mixed;
      EXPECT_EQ(pixel & 0xFF, (pixel >> 8) & 0xFF) << "a grey between black and white";
    }
  }
  EXPECT_EQ(black + white + mixed, 10);
  // The white pixel has two edges, and each may blend at most one output pixel.
  EXPECT_LE(mixed, 2);
  EXPECT_GE(white, 2);
  EXPECT_EQ(row.front(), kBlack);
  EXPECT_EQ(row.back(), kBlack);
}

TEST(SharpScaler, MapsAChangedPictureAreaToTheOutputThatShowsIt) {
  // 320 columns into 960 and 200 rows into 720: factor 3 across, 3.6 down.
  SharpScaler scaler(320, 200, 960, 720);
  // At factor 3 picture column 10 fills output columns 30 to 32, so the end is 33.
  Span columns = scaler.OutputColumns({10, 11});
  EXPECT_EQ(columns.first, 30);
  EXPECT_EQ(columns.last, 33);
  Span rows = scaler.OutputRows({100, 101});
  // Row 100 starts at 100 * 3.6 = 360 and ends at 363.6. The span must cover that and may take in
  // blended neighbours, but no more than six rows.
  EXPECT_LE(rows.first, 360);
  EXPECT_GE(rows.last, 363);
  EXPECT_LE(rows.last - rows.first, 6);
  Span all = scaler.OutputRows({0, 200});
  EXPECT_EQ(all.first, 0);
  EXPECT_EQ(all.last, 720);
}

}  // namespace
}  // namespace platform::sdl
