/*
 * Checks how a sheet of tiles is split into slots, drawn as a picture and written by the sheet
 * command. MixedSheet builds a sheet in memory with good, foreign, broken and empty slots;
 * ReadSheetSlots sorts them, and DrawSheetPicture paints the result on a Video whose pixels the
 * test reads. The demo folder supplies whole sheets in both colour modes. The command tests run
 * zoba itself and look at its status, its messages and the files it leaves.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "draw/image_block.h"
#include "draw/memory_image.h"
#include "draw/screen.h"
#include "tests/support/temp_directory.h"
#include "tests/tools/zoba/command_line/zoba_runner.h"
#include "tests/tools/zoba/demo/demo_folder_fixture.h"
#include "tools/zoba/demo/demo_font.h"
#include "tools/zoba/demo/demo_sources.h"
#include "tools/zoba/demo/sheet_picture.h"
#include "tools/zoba/demo/sheet_slots.h"

namespace {

using platform::ScreenMode;
using zoba::SlotContent;

// A sheet whose slots hold, in turn: a 16-colour tile, a 4-colour tile, an 8x8 block,
// zeros, another 16-colour tile, and a header whose block the data cuts short; slot 6
// lies past the data.
std::vector<std::uint8_t> MixedSheet() {
  // Slot 5 gets ten words, two for its header and eight for its block; 128 bits cannot hold 16 by
  // 16 pixels. Slot 3 is never written and stays zero.
  std::vector<std::int16_t> words(zoba::SlotFirstWord(5) + 10, 0);
  std::ostringstream console;
  platform::Video video(console);
  draw::Screen screen(video);
  // A block is captured in the mode the screen has at that moment, so slot 1 has to be taken
  // before the switch to 16 colours.
  screen.SetGraphicsMode(ScreenMode::Colour4);
  draw::GetImage(screen, 0, 0, 15, 15, words, zoba::SlotFirstWord(1));
  screen.SetGraphicsMode(ScreenMode::Colour16);
  draw::GetImage(screen, 0, 0, 7, 7, words, zoba::SlotFirstWord(2));
  draw::GetImage(screen, 0, 0, 15, 15, words, zoba::SlotFirstWord(4));
  // Plotted after slots 2 and 4 are captured, so the lit pixel is in slot 0 alone. Slot 4 is a
  // blank tile, yet its header keeps it from counting as empty.
  screen.PlotPoint(3, 4, 12);
  draw::GetImage(screen, 0, 0, 15, 15, words, zoba::SlotFirstWord(0));
  words[zoba::SlotFirstWord(5)] = 16;
  words[zoba::SlotFirstWord(5) + 1] = 16;
  std::vector<std::uint8_t> bytes;
  // Each word goes out low byte first.
  for (std::int16_t word : words) {
    bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((word >> 8) & 0xFF));
  }
  return draw::EncodeMemoryImage(0, 0, bytes);
}

// The sheet counts as 16-colour, which makes the sound 4-colour tile in slot 1 invalid, along with
// the 8x8 block and the cut one.
TEST(SheetSlots, TellTilesOfTheSheetsModeFromInvalidAndEmptySlots) {
  zoba::SheetSlots sheet = zoba::ReadSheetSlots(MixedSheet());
  EXPECT_EQ(sheet.mode, ScreenMode::Colour16);
  // The contents cover 34 slots even though the data ends within slot 5. A wrong size stops the
  // test here, before the loop indexes the vector.
  ASSERT_EQ(sheet.contents.size(), 34U);
  const SlotContent expected[] = {SlotContent::Tile,  SlotContent::Invalid, SlotContent::Invalid,
                                  SlotContent::Empty, SlotContent::Tile,    SlotContent::Invalid,
                                  SlotContent::Empty};
  for (int slot = 0; slot < 7; ++slot) EXPECT_EQ(sheet.contents[slot], expected[slot]) << "slot " << slot;
}

// Both demo sheets must yield their own mode and hold a tile in each slot listed in kUsedSlots.
TEST(SheetSlots, TakeTheModeOfTheDemoSheets) {
  const demo_testing::DemoFolder& folder = demo_testing::DemoFolder::Made();
  for (auto [name, mode] :
       {std::pair{"ZOBA.EGA", ScreenMode::Colour16}, std::pair{"ZOBA.CGA", ScreenMode::Colour4}}) {
    std::string file = folder.Read(name);
    zoba::SheetSlots sheet = zoba::ReadSheetSlots(std::vector<std::uint8_t>(file.begin(), file.end()));
    EXPECT_EQ(sheet.mode, mode) << name;
    for (const zoba::UsedSlot& used : zoba::kUsedSlots)
      EXPECT_EQ(sheet.contents[used.slot], SlotContent::Tile) << name;
  }
}

TEST(SheetPicture, ShowsEachTileInItsCellOfTheGrid) {
  std::ostringstream console;
  platform::Video video(console);
  zoba::DrawSheetPicture(zoba::ReadSheetSlots(MixedSheet()),
                         zoba::GlyphsOfFont(zoba::ParseFontSource(zoba::kFontSource)), video);
  // Slot 0's tile stands at (10, 12), its one lit pixel 3 right and 4 down.
  EXPECT_EQ(video.Pixel(13, 16), 12);
  // The left neighbour is dark, so the tile is neither shifted nor widened.
  EXPECT_EQ(video.Pixel(12, 16), 0);
}

TEST(SheetCommand, WritesAPictureOfASheet) {
  testing_support::TempDirectory out;
  std::string sheet = demo_testing::DemoFolder::Made().Path() + "/ZOBA.CGA";
  testing_support::CommandResult result =
      testing_support::RunZoba("sheet " + sheet + " -o " + out.PathOf("cga.png"));
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  // A PNG file begins with the byte 0x89 and the letters PNG; the hex escape ends at P, which is
  // no hex digit.
  EXPECT_EQ(out.Read("cga.png").substr(0, 4), "\x89PNG");
}

// No -o is given, so the test looks for a picture beside the sheet, under the sheet's name with
// .png added, and expects none after the refusal.
TEST(SheetCommand, RefusesAFileThatIsNoMemoryImage) {
  testing_support::TempDirectory folder;
  folder.Write("ZOBA.EGA", std::string("not a sheet"));
  testing_support::CommandResult result = testing_support::RunZoba("sheet " + folder.PathOf("ZOBA.EGA"));
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_NE(result.err.find(folder.PathOf("ZOBA.EGA") + ": not a memory-image file"), std::string::npos)
      << result.err;
  EXPECT_FALSE(folder.Exists("ZOBA.EGA.png"));
}

}  // namespace
