#include "platform/pixel_changes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

// Changes closer than PixelChanges::kPixelGap (8) unchanged pixels are one run.
static_assert(PixelChanges::kPixelGap == 8);

// A display of one row of 64 pixels, written through Look as Video writes: the write
// count rises, and the row keeps the count of its last write.
class OneRow {
 public:
  // Sets the pixels at these columns to the colour, then looks.
  void Paint(std::vector<int> columns, std::uint8_t colour) {
    for (int x : columns) pixels_[static_cast<std::size_t>(x)] = colour;
    rowWrites_[0] = ++writes_;
    changes_.Look(pixels_, rowWrites_, writes_);
  }
  // The runs taken, as "first-last" with the last column past the run.
  std::string Taken() {
    std::string runs;
    changes_.TakeRuns([&runs](int, ColumnRun run) {
      runs += (runs.empty() ? "" : " ") + std::to_string(run.first) + "-" + std::to_string(run.last);
    });
    return runs;
  }
  std::uint64_t ChangeCount() const { return changes_.ChangeCount(); }

 private:
  std::vector<std::uint8_t> pixels_ = std::vector<std::uint8_t>(64, 0);
  std::vector<std::uint64_t> rowWrites_ = std::vector<std::uint64_t>(1, 0);
  std::uint64_t writes_ = 0;
  PixelChanges changes_{64, 1};
};

struct RunsCase {
  const char* name;
  std::vector<std::vector<int>> looks;
  const char* runs;
};

class PixelChangesRuns : public testing::TestWithParam<RunsCase> {};

TEST_P(PixelChangesRuns, EachLookAddsTheColumnsItFoundChangedUntilTaken) {
  OneRow row;
  std::uint8_t colour = 1;
  for (const auto& look : GetParam().looks) row.Paint(look, colour++);
  EXPECT_EQ(row.Taken(), GetParam().runs);
  EXPECT_EQ(row.Taken(), "") << "taken once";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PixelChangesRuns,
    testing::Values(RunsCase{"written_unchanged", {{}}, ""}, RunsCase{"one_pixel", {{5}}, "5-6"},
                    RunsCase{"close_changes_joined", {{5, 12}}, "5-13"},
                    RunsCase{"far_changes_apart", {{5, 14}}, "5-6 14-15"},
                    RunsCase{"a_later_look_joins_two", {{5, 20}, {12}}, "5-21"},
                    RunsCase{"a_later_look_in_between_stays_apart", {{5, 40}, {22}}, "5-6 22-23 40-41"},
                    RunsCase{"a_later_look_before_all", {{30}, {2}}, "2-3 30-31"},
                    RunsCase{"beyond_four_runs_one_holds_all", {{1, 12, 23, 34}, {45}}, "1-46"}),
    [](const testing::TestParamInfo<RunsCase>& param) { return std::string(param.param.name); });

TEST(PixelChanges, CountsOnlyTheLooksThatFoundAChange) {
  OneRow row;
  row.Paint({3}, 2);
  EXPECT_EQ(row.ChangeCount(), 1U);
  row.Paint({3}, 2);
  EXPECT_EQ(row.ChangeCount(), 1U) << "drawn again in the colour it shows: nothing changed";
  row.Paint({3}, 0);
  EXPECT_EQ(row.ChangeCount(), 2U);
  EXPECT_EQ(row.Taken(), "3-4") << "changed and changed back: still sent, harmlessly";
}

}  // namespace
}  // namespace platform
