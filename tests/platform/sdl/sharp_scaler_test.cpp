#include "platform/sdl/sharp_scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/letterbox.h"

namespace platform::sdl {
namespace {

constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

// A picture of one row: black, white, black.
Picture Stripe() { return {3, 1, {kBlack, kWhite, kBlack}}; }

std::vector<std::uint32_t> Row(const SharpScaler& scaler, const Picture& picture, int y) {
  std::vector<std::uint32_t> out(static_cast<std::size_t>(scaler.OutputWidthPx()));
  scaler.RenderRow(picture, y, {0, scaler.OutputWidthPx()}, out.data());
  return out;
}

TEST(SharpScaler, AWholeFactorGivesHardEdgesAndEqualPixels) {
  SharpScaler scaler(3, 1, 9, 3);
  std::vector<std::uint32_t> expected{kBlack, kBlack, kBlack, kWhite, kWhite, kWhite, kBlack, kBlack, kBlack};
  for (int y = 0; y < 3; ++y) EXPECT_EQ(Row(scaler, Stripe(), y), expected);
  EXPECT_FALSE(scaler.RepeatsRowAbove(0));
  EXPECT_TRUE(scaler.RepeatsRowAbove(1));
}

// One run of output pixels: a picture pixel's block of one colour, or a blended pixel.
struct Run {
  std::uint32_t colour;
  int lengthPx;
};

// The output of a line of picture pixels, black and white by turns, as runs.
std::vector<Run> Runs(const std::vector<std::uint32_t>& out) {
  std::vector<Run> runs;
  for (std::uint32_t pixel : out) {
    if (!runs.empty() && runs.back().colour == pixel) {
      ++runs.back().lengthPx;
    } else {
      runs.push_back({pixel, 1});
    }
  }
  return runs;
}

Picture Alternating(int widthPx, int heightPx) {
  Picture picture{widthPx, heightPx, {}};
  for (int i = 0; i < widthPx * heightPx; ++i) picture.argb.push_back(i % 2 ? kWhite : kBlack);
  return picture;
}

// Each picture pixel a block of one colour whose size differs from sourcePx / outputPx
// by less than one output pixel, and between two blocks at most one blended pixel:
// none where the edge falls between output pixels, never two in a row.
void ExpectSharp(const std::vector<std::uint32_t>& out, int sourcePx) {
  auto outputPx = static_cast<int>(out.size());
  double blockPx = static_cast<double>(outputPx) / sourcePx;
  int blocks = 0;
  bool afterBlend = false;
  for (const Run& run : Runs(out)) {
    bool pure = run.colour == kBlack || run.colour == kWhite;
    if (!pure) {
      EXPECT_EQ(run.lengthPx, 1) << "a seam of " << run.lengthPx << " pixels";
      EXPECT_FALSE(afterBlend) << "two blended pixels in a row";
      EXPECT_EQ(run.colour & 0xFF, (run.colour >> 8) & 0xFF) << "a grey between black and white";
      afterBlend = true;
      continue;
    }
    EXPECT_EQ(run.colour, blocks % 2 ? kWhite : kBlack) << "block " << blocks;
    EXPECT_GT(run.lengthPx, std::max(0.0, blockPx - 2))
        << "block " << blocks << " of " << sourcePx << " in " << outputPx;
    EXPECT_LT(run.lengthPx, blockPx + 1) << "block " << blocks << " of " << sourcePx << " in " << outputPx;
    ++blocks;
    afterBlend = false;
  }
  EXPECT_EQ(blocks, sourcePx) << sourcePx << " in " << outputPx;
}

// The picture's place in windows of these sizes, the minimum, odd ones and large ones;
// under twice the picture's size in a direction and over it.
TEST(SharpScaler, EveryPixelIsABlockAndEveryEdgeAtMostOneBlendedPixelAtEverySize) {
  struct WindowSize {
    int widthPx;
    int heightPx;
  };
  for (WindowSize window : {WindowSize{320, 240},
                            {641, 401},
                            {333, 777},
                            {400, 300},
                            {639, 479},
                            {960, 720},
                            {1000, 750},
                            {1280, 1024},
                            {1366, 768},
                            {1920, 1080},
                            {2560, 1440},
                            {3840, 2160}}) {
    SCOPED_TRACE(std::to_string(window.widthPx) + "x" + std::to_string(window.heightPx));
    Letterbox box = FitLetterbox(window.widthPx, window.heightPx);
    SharpScaler across(320, 1, box.widthPx, 1);
    ExpectSharp(Row(across, Alternating(320, 1), 0), 320);
    SharpScaler down(1, 200, 1, box.heightPx);
    std::vector<std::uint32_t> column;
    for (int y = 0; y < box.heightPx; ++y) column.push_back(Row(down, Alternating(1, 200), y).front());
    ExpectSharp(column, 200);
  }
}

TEST(SharpScaler, AnEdgeInsideAnOutputPixelBlendsItByCoverAndOneBetweenPixelsNothing) {
  constexpr std::uint32_t kTwoThirdsWhite = 0xFFAAAAAA;
  struct Case {
    int outputPx;
    std::vector<std::uint32_t> row;
  };
  for (const Case& c : {
           // The edges at 2 1/3 and 4 2/3.
           Case{7, {kBlack, kBlack, kTwoThirdsWhite, kWhite, kTwoThirdsWhite, kBlack, kBlack}},
           // Every edge on a whole output pixel.
           Case{6, {kBlack, kBlack, kWhite, kWhite, kBlack, kBlack}},
           // Under twice the size, at 1 1/3 and 2 2/3: blending the second edge too would
           // leave the white pixel no pixel of its own, so that one goes to it whole.
           Case{4, {kBlack, kTwoThirdsWhite, kWhite, kBlack}},
       }) {
    EXPECT_EQ(Row(SharpScaler(3, 1, c.outputPx, 1), Stripe(), 0), c.row) << "3 in " << c.outputPx;
  }
}

TEST(SharpScaler, MapsAChangedPictureAreaToTheOutputThatShowsIt) {
  // 320 columns into 960 and 200 rows into 720: factor 3 across, 3.6 down.
  SharpScaler scaler(320, 200, 960, 720);
  Span columns = scaler.OutputColumns({10, 11});
  EXPECT_EQ(columns.first, 30);
  EXPECT_EQ(columns.last, 33);
  Span rows = scaler.OutputRows({100, 101});
  EXPECT_LE(rows.first, 360);
  EXPECT_GE(rows.last, 363);
  EXPECT_LE(rows.last - rows.first, 6);
  Span all = scaler.OutputRows({0, 200});
  EXPECT_EQ(all.first, 0);
  EXPECT_EQ(all.last, 720);
}

}  // namespace
}  // namespace platform::sdl
