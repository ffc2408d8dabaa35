/*
 * Runs the render command on copies of the every-code game and checks the PNGs it writes. Single
 * rooms are compared with screen shots of the editor played on the same folder, and the overview
 * and scaled pictures with single rooms, so the editor is the measure for all of them. The later
 * tests spoil game files or output paths and expect one error line and no new picture. Run adds
 * the --dir of the fixture's folder, and Rendered also reads the picture back.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/room_file.h"
#include "platform/video.h"
#include "tests/support/play_session.h"
#include "tests/support/temp_directory.h"
#include "tests/tools/zoba/command_line/zoba_runner.h"
#include "tests/tools/zoba/rooms/every_code_game.h"
#include "tests/tools/zoba/rooms/png_reader.h"

namespace zoba {
namespace {

using platform::ScreenMode;
using testing_support::EveryCodeGame;
using testing_support::IndexedPicture;
using testing_support::kEveryCode;
using testing_support::PutCode;
using testing_support::ReadIndexedPng;
using testing_support::RunZoba;
using testing_support::TempDirectory;

// Room pictures have no sidebar or border, so picture x 0 is screen x 51 in the editor.
constexpr int kGridLeftPx = 51;
constexpr int kRoomWidthPx = 256;
constexpr int kRoomHeightPx = 192;
// The overview: rooms 264 pixels apart across and 210 down, each under a 10-pixel label,
// the first at (8, 8).
constexpr int kOverviewMarginPx = 8;
// 256 for the room and 8 for the gap.
constexpr int kOverviewPitchXPx = 264;
// 10 for the label, 192 for the room and 8 for the gap.
constexpr int kOverviewPitchYPx = 210;
constexpr int kLabelHeightPx = 10;

class Render : public ::testing::Test {
 protected:
  // Each test gets its own copy, so it may delete or change files without harm to the shared game.
  void SetUp() override { EveryCodeGame::Made().CopyInto(folder); }
  testing_support::CommandResult Run(const std::string& arguments) {
    return RunZoba("render " + arguments + " --dir " + folder.Path());
  }
  IndexedPicture Rendered(const std::string& arguments, const std::string& name) {
    auto result = Run(arguments + " -o " + folder.PathOf(name));
    // A failed run is noted here, and reading the missing picture then throws, which ends the
    // test.
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    return ReadIndexedPng(folder.PathOf(name));
  }
  TempDirectory folder;
};

std::string ModeArgument(ScreenMode mode) { return mode == ScreenMode::Colour4 ? "--mode 4" : "--mode 16"; }

// The expected colours come from the platform's own Video, so the test holds no second table of
// them. The mode is set first because it decides how many colours there are.
std::vector<platform::Rgb> PaletteOf(ScreenMode mode) {
  std::ostringstream console;
  platform::Video video(console);
  video.SetGraphicsMode(mode);
  video.SelectColour4Palette(0);
  std::vector<platform::Rgb> palette;
  for (int colour = 0; colour <= video.HighestColour(); ++colour) {
    palette.push_back(video.ColourRgb(static_cast<std::uint8_t>(colour)));
  }
  return palette;
}

// Where the room's picture first differs from the shot's grid, or empty.
std::string GridDifference(const IndexedPicture& room, const testing_support::Shot& shot) {
  // The size is checked first, since the loops below take it for granted.
  if (room.widthPx != kRoomWidthPx || room.heightPx != kRoomHeightPx) {
    return "a picture of " + std::to_string(room.widthPx) + "x" + std::to_string(room.heightPx);
  }
  for (int y = 0; y < kRoomHeightPx; ++y) {
    for (int x = 0; x < kRoomWidthPx; ++x) {
      // Picture (0, 0) is compared with screen (51, 0), and picture x 255 with screen x 306.
      if (room.At(x, y) != shot.Pixel(kGridLeftPx + x, y)) {
        return "at (" + std::to_string(x) + ", " + std::to_string(y) + "): " + std::to_string(room.At(x, y)) +
               " where the editor shows " + std::to_string(shot.Pixel(kGridLeftPx + x, y));
      }
    }
  }
  return "";
}

std::string Repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

// Joins the folder of Render with the screen mode as parameter, so each mode runs on a fresh copy.
class RenderInMode : public Render, public ::testing::WithParamInterface<ScreenMode> {};

// Rooms 1 and 6 hold every code in both styles; 18 has the caption, 25 three markers.
TEST_P(RenderInMode, EachRoomIsTheEditorsGridPixelForPixel) {
  ScreenMode mode = GetParam();
  std::string step = "key right\nwait 3\n";
  // Each step right shows the next room: 5 steps lead from room 1 to 6, 12 more to 18 and 7 more
  // to 25. The keys 2 and 1 choose between 4 and 16 colours.
  std::string script = "key space\nwait 5\nkey " + std::string(mode == ScreenMode::Colour4 ? "2" : "1") +
                       "\nwait 5\nshot room1\n" + Repeated(step, 5) + "shot room6\n" + Repeated(step, 12) +
                       "shot room18\n" + Repeated(step, 7) + "shot room25\nkey q\nwait 3\n";
  // Editor and render command read the same folder, so a difference can only come from the
  // drawing.
  testing_support::PlayResult editor = testing_support::Play(folder.Path(), script);
  ASSERT_FALSE(editor.ranOut);
  for (int room : {1, 6, 18, 25}) {
    std::string name = "room" + std::to_string(room);
    IndexedPicture picture = Rendered(ModeArgument(mode) + " --room " + std::to_string(room), name + ".png");
    const testing_support::Shot& shot = editor.At(name);
    std::string difference = GridDifference(picture, shot);
    EXPECT_EQ(difference, "") << name;
    // The editor's shot is kept for a look by eye, but only when the pictures differ.
    if (!difference.empty()) shot.SaveForInspection(name + "-editor");
    EXPECT_EQ(picture.palette, PaletteOf(mode));
  }
}

// Test names take letters and digits only and must differ from each other, so each mode gets a
// plain word.
std::string ModeName(const ::testing::TestParamInfo<ScreenMode>& param) {
  return param.param == ScreenMode::Colour4 ? "Colour4" : "Colour16";
}

INSTANTIATE_TEST_SUITE_P(BothModes, RenderInMode,
                         ::testing::Values(ScreenMode::Colour16, ScreenMode::Colour4), ModeName);

TEST_F(Render, RoomEighteensCaptionCoversTheUpperHalfOfTheTopRowInTheTextColour) {
  IndexedPicture room = Rendered("--room 18", "room-18.png");
  // Text columns 14 to 33 of the 40-column graphics text: x 104 to 263 on the screen.
  std::set<std::uint8_t> captionColours;
  for (int y = 0; y < 8; ++y) {
    // On the room's picture this is x 53 to 212. Columns are 8 pixels wide: column 14 starts at 13
    // * 8 = 104 and column 33 ends at 33 * 8 - 1 = 263.
    for (int x = 104 - kGridLeftPx; x <= 263 - kGridLeftPx; ++x) captionColours.insert(room.At(x, y));
  }
  // An exact set: one tile pixel showing through in another colour would add a third member.
  EXPECT_EQ(captionColours, (std::set<std::uint8_t>{0, 15}));
  IndexedPicture other = Rendered("--room 17", "room-17.png");
  // The same spot in a room without a caption is not black, so the result above is not just an
  // empty top row.
  EXPECT_NE(other.At(104 - kGridLeftPx, 0), 0) << "without a caption the top row shows its tiles";
}

// The colours of the label above a room of the overview.
std::set<std::uint8_t> LabelColours(const IndexedPicture& overview, int room) {
  // Five rooms to a row. Room 7 is the second in the second row: left 8 + 264 = 272 and top 8 +
  // 210 = 218.
  int left = kOverviewMarginPx + kOverviewPitchXPx * ((room - 1) % 5);
  int top = kOverviewMarginPx + kOverviewPitchYPx * ((room - 1) / 5);
  std::set<std::uint8_t> colours;
  // Stops just above the room's own picture, whose tiles would add their colours.
  for (int y = top; y < top + kLabelHeightPx; ++y) {
    for (int x = left; x < left + kRoomWidthPx; ++x) colours.insert(overview.At(x, y));
  }
  return colours;
}

TEST_F(Render, TheOverviewShowsEachRoomAsAloneUnderItsLabel) {
  IndexedPicture overview = Rendered("", "rooms.png");
  // Margin plus five pitches each way: 8 + 5 * 264 = 1328 and 8 + 5 * 210 = 1058.
  ASSERT_EQ(overview.widthPx, 1328);
  ASSERT_EQ(overview.heightPx, 1058);
  for (int room : {1, 7, 18, 25}) {
    IndexedPicture alone = Rendered("--room " + std::to_string(room), "alone.png");
    int left = kOverviewMarginPx + kOverviewPitchXPx * ((room - 1) % 5);
    // The picture starts below the label, so room 7 is at y 228.
    int top = kOverviewMarginPx + kOverviewPitchYPx * ((room - 1) / 5) + kLabelHeightPx;
    int differing = 0;
    for (int y = 0; y < kRoomHeightPx; ++y) {
      // Differences are counted and checked once, since a shifted room would otherwise report up
      // to 49152 failures.
      for (int x = 0; x < kRoomWidthPx; ++x) differing += overview.At(left + x, top + y) != alone.At(x, y);
    }
    EXPECT_EQ(differing, 0) << "room " << room;
    // The vector font in the sidebar's colours: the words and the highlighted gem count.
    EXPECT_EQ(LabelColours(overview, room), (std::set<std::uint8_t>{0, 11, 13})) << "room " << room;
  }
  EXPECT_EQ(overview.At(kOverviewMarginPx - 1, kOverviewMarginPx - 1), 0) << "the margin is colour 0";
}

TEST_F(Render, WithoutAFontFileTheLabelsAreInTheConsoleFont) {
  // A missing font is no error, unlike one that ends too early, which the error cases below
  // refuse.
  std::filesystem::remove(folder.PathOf("ZOBA.DAT"));
  IndexedPicture overview = Rendered("--all --mode 4", "rooms.png");
  EXPECT_EQ(LabelColours(overview, 1), (std::set<std::uint8_t>{0, 3}));
  EXPECT_EQ(overview.palette, PaletteOf(ScreenMode::Colour4));
}

TEST_F(Render, AScaledPictureMakesEachPixelASquare) {
  IndexedPicture plain = Rendered("--room 3", "plain.png");
  IndexedPicture scaled = Rendered("--room 3 --scale 3", "scaled.png");
  ASSERT_EQ(scaled.widthPx, 3 * kRoomWidthPx);
  ASSERT_EQ(scaled.heightPx, 3 * kRoomHeightPx);
  int differing = 0;
  for (int y = 0; y < scaled.heightPx; ++y) {
    // Whole-number division finds the source pixel: scaled (5, 7) must equal plain (1, 2).
    for (int x = 0; x < scaled.widthPx; ++x) differing += scaled.At(x, y) != plain.At(x / 3, y / 3);
  }
  EXPECT_EQ(differing, 0);
}

TEST_F(Render, WithoutAnOutputThePictureGoesIntoTheCurrentFolder) {
  TempDirectory here;
  std::filesystem::path before = std::filesystem::current_path();
  // The command inherits the current folder of the test process. It is set back right after the
  // two runs, before any check, so that a failure cannot leave later tests in the wrong folder.
  std::filesystem::current_path(here.Path());
  auto one = Run("--room 4");
  auto all = Run("--mode 4");
  std::filesystem::current_path(before);
  EXPECT_EQ(one.exitStatus, 0) << one.err;
  EXPECT_EQ(all.exitStatus, 0) << all.err;
  EXPECT_EQ(ReadIndexedPng(here.PathOf("room-4.png")).widthPx, kRoomWidthPx);
  EXPECT_EQ(ReadIndexedPng(here.PathOf("rooms.png")).widthPx, 1328);
}

// What is done to the file of a case before the command runs. Cut keeps the first cutToBytes
// bytes, and None goes with a case whose arguments are wrong, not its files.
enum class Fault : std::uint8_t { None, Removed, Cut, NoMark, WideMarker };

// The width word of the first marker's image, slot 10, after the 7-byte header.
constexpr std::size_t kFirstMarkerWidthByte = 7 + 2 * 69 * 10;

// Each fault spoils one file of the folder; the picture that was there stays as it was.
TEST_F(Render, AnErrorIsOneLineThatNamesTheFileAndWritesNothing) {
  struct Case {
    std::string file;
    Fault fault;
    std::size_t cutToBytes;
    std::string arguments;
    std::string message;
  };
  // The tile sheet needed depends on the mode: ZOBA.CGA under --mode 4, ZOBA.EGA when no mode is
  // given. The cuts of ZOBA.ROO end inside the room asked for, or inside room 25 for --all.
  const std::vector<Case> cases = {
      {"ZOBA.CGA", Fault::Removed, 0, "--mode 4 --room 1", "ZOBA.CGA: File not found"},
      {"ZOBA.EGA", Fault::Removed, 0, "", "ZOBA.EGA: File not found"},
      {"ZOBA.EGA", Fault::NoMark, 0, "--room 1",
       "ZOBA.EGA: not a tile sheet (a memory-image file: the byte 0xFD, a 7-byte header, then as many data "
       "bytes as the header says, at most 4694)"},
      {"ZOBA.CGA", Fault::Cut, 500, "--mode 4",
       "ZOBA.CGA: not a tile sheet (a memory-image file: the byte 0xFD, a 7-byte header, then as many data "
       "bytes as the header says, at most 4694)"},
      {"ZOBA.EGA", Fault::WideMarker, 0, "--room 1",
       "ZOBA.EGA: an image that room 1 shows cannot be put on the screen (Illegal function call)"},
      {"ZOBA.ROO", Fault::Cut, 1000, "--room 2", "ZOBA.ROO: the file ends inside room 2 (1000 bytes)"},
      {"ZOBA.ROO", Fault::Cut, 9700, "--all", "ZOBA.ROO: the file ends inside room 25 (9700 bytes)"},
      {"ZOBA.ROO", Fault::Removed, 0, "--room 1", "ZOBA.ROO: File not found"},
      {"ZOBA.DAT", Fault::Cut, 40, "", "ZOBA.DAT: Input past end of file"},
      {"", Fault::None, 0, "--room 26", "room 26: rooms are numbered 1 to 25"},
  };
  for (const Case& c : cases) {
    // A new copy for each case, so that faults do not add up.
    TempDirectory game;
    EveryCodeGame::Made().CopyInto(game);
    std::string bytes = c.file.empty() ? "" : game.Read(c.file);
    if (c.fault == Fault::Removed) std::filesystem::remove(game.PathOf(c.file));
    if (c.fault == Fault::Cut) game.Write(c.file, bytes.substr(0, c.cutToBytes));
    if (c.fault == Fault::NoMark) game.Write(c.file, "\x00" + bytes.substr(1));
    // The two bytes make the width 0x7FFF, 32767. The file keeps its length and still passes as a
    // tile sheet, so the error comes only when room 1's marker is drawn.
    if (c.fault == Fault::WideMarker) game.Write(c.file, bytes.replace(kFirstMarkerWidthByte, 2, "\xff\x7f"));
    // An earlier picture at the output path shows whether a failed run touches it.
    game.Write("old.png", std::string("an older picture"));
    auto result =
        RunZoba("render " + c.arguments + " --dir " + game.Path() + " -o " + game.PathOf("old.png"));
    EXPECT_EQ(result.exitStatus, 2) << c.message;
    EXPECT_EQ(result.err, "zoba render: " + c.message + "\n");
    EXPECT_EQ(game.Read("old.png"), "an older picture") << c.message;
    // No partly written file may stay beside it either.
    EXPECT_FALSE(game.Exists("old.png.part")) << c.message;
  }
}

TEST_F(Render, APictureThatCannotBeWrittenLeavesNothingBehind) {
  auto result = Run("--room 1 -o " + folder.PathOf("missing/room.png"));
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_EQ(result.err,
            "zoba render: " + folder.PathOf("missing/room.png") + ": No such file or directory\n");
  // A scale of 9 is refused, and so is --room together with --all. Only a nonzero status and the
  // absence of a picture are required.
  auto scale = Run("--room 1 --scale 9 -o " + folder.PathOf("big.png"));
  EXPECT_NE(scale.exitStatus, 0);
  EXPECT_FALSE(folder.Exists("big.png"));
  auto both = Run("--room 1 --all -o " + folder.PathOf("both.png"));
  EXPECT_NE(both.exitStatus, 0);
  EXPECT_FALSE(folder.Exists("both.png"));
}

}  // namespace
}  // namespace zoba

namespace zoba {
namespace {

// A picture that cannot be written whole is an error naming the file, never a success
// with an empty file: each write and the close are checked. A device is written as it
// is, never replaced by a file.
TEST_F(Render, APictureOntoAFullDiskIsOneErrorLineAndAFailure) {
  // On Linux each write to /dev/full fails for lack of space, which stands in for a full disk. All
  // three commands that write a picture must report it alike.
  for (const std::string& command : {"render --dir " + folder.Path(), std::string("icon"),
                                     "draw text:1,1,3,HI --font " + folder.PathOf("ZOBA.DAT")}) {
    SCOPED_TRACE(command);
    auto result = RunZoba(command + " -o /dev/full");
    EXPECT_NE(result.exitStatus, 0);
    // Takes the first word. In "icon" no space is found, and the length npos then takes the whole
    // text.
    std::string name = command.substr(0, command.find(' '));
    EXPECT_EQ(result.err, "zoba " + name + ": /dev/full: No space left on device\n");
    // Putting a finished file in the place of the output would turn the device into an ordinary
    // file.
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
  }
}

}  // namespace
}  // namespace zoba
