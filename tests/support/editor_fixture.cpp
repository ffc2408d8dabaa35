/*
 * Makes game data by formula, writes it into a folder and runs the editor on it, so that a test
 * can work out each expected cell and pixel. SheetPixel feeds both the tile sheet files and
 * SlotPixels, and StoredCell both the room file and StoredRoom, which keeps data and expectation
 * in step. An EditorRun enters the editor in its constructor; a test then shows a room or runs the
 * loop and reads pixels. The last part lays tiles out in a chart and cuts expected tile images
 * from a stored golden copy of it.
 */
#include "tests/support/editor_fixture.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>
#include <utility>

#include "data/room_file.h"
#include "draw/image_block.h"
#include "draw/memory_image.h"
#include "editor/editor_screen.h"
#include "platform/headless/play_script.h"
#include "platform/run_time_error.h"
#include "tests/support/golden_screen.h"

namespace editor_testing {

namespace {

constexpr int kSlots = 34;
constexpr int kTilePx = 16;

// a to z, each drawn from its cell's top-left corner.
constexpr std::array<const char*, 26> kLetters{{
    "bd4u4r4d4bu2l4br6bu2",    // a
    "d4r4u2l4u2r3fbr2bu1",     // b
    "r4bl4d4r4br2bu4",         // c
    "d4r3eu2hl3br6",           // d
    "r4bl4d2r3bl3d2r4br2bu4",  // e
    "r4bl4d2r3bl3d2br6bu4",    // f
    "r4bl4d4r4u2l2br4bu2",     // g
    "d4bu2r4bu2d4br2bu4",      // h
    "r4bl2d4bl2r4br2bu4",      // i
    "br4d4l4u1br6bu3",         // j
    "d4bu2r1e2bg2f2br3bu4",    // k
    "d4r4br2bu4",              // l
    "bd4u4f2e2d4br2bu4",       // m
    "bd4u4f4u4br2",            // n
    "d4r4u4l4br6",             // o
    "bd4u4r4d2l4br6bu2",       // p
    "d4r4u4l4br2bd2f2br2bu4",  // q
    "bd4u4r4d2l3f2br3bu4",     // r
    "br4l4d2r4d2l4br6bu4",     // s
    "r4bl2d4br4bu4",           // t
    "d4r4u4br2",               // u
    "d2f2e2u2br2",             // v
    "d4e2f2u4br2",             // w
    "f4bl4e4br2",              // x
    "f2e2bg2d2br4bu4",         // y
    "r4g4r4br2bu4",            // z
}};

// Every code of the palette, 12, and codes that have no image.
constexpr std::array<data::TileCode, 16> kStoredCodes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, -1, 1000};

// 10045 bytes. RoomFileBytes writes by unchecked index, so this must reach past the last cell of
// room 25.
constexpr std::size_t kRoomFileBytes = 386 * 26 + 9;

editor::DisplayChoice ChoiceOf(ScreenMode mode) {
  return mode == ScreenMode::Colour4 ? editor::DisplayChoice::Colour4 : editor::DisplayChoice::Colour16;
}

}  // namespace

// The tests go in order of rank: the edge wins over the holes of colour 0, and the holes over the
// diagonal stripes. Slot 20 in 16 colours has base 1 + 20 % 15 = 6, edge 14 and stripes 7, so
// pixel 1,1 is 6 and pixel 2,2 is 7. The base is never 0, but edge and stripes can wrap round to
// it. Slots 15 apart share a base in 16 colours, and their holes then lie in different places.
std::uint8_t SheetPixel(ScreenMode mode, int slot, int u, int v) {
  int colours = mode == ScreenMode::Colour4 ? 4 : 16;
  int base = 1 + slot % (colours - 1);
  bool edge = u == 0 || v == 0 || u == kTilePx - 1 || v == kTilePx - 1;
  if (edge) return static_cast<std::uint8_t>((base + colours / 2) % colours);
  if ((u + 2 * v + slot) % 7 == 0) return 0;
  if ((u + v) % 4 == 0) return static_cast<std::uint8_t>((base + 1) % colours);
  return static_cast<std::uint8_t>(base);
}

// Draws each slot in the same corner of a scratch screen and lifts it from there into its own
// stretch of the bank, so the words come from the program's own GetImage. No clearing is needed
// between slots, because each one overwrites all 256 pixels.
std::vector<std::uint8_t> TileSheetFile(ScreenMode mode) {
  std::ostringstream unused;
  platform::Video video(unused);
  draw::Screen screen(video);
  screen.SetGraphicsMode(mode);
  // Starts as zeros, so words that no slot fills are the same in every file.
  draw::ImageBank bank{};
  for (int slot = 0; slot < kSlots; ++slot) {
    for (int v = 0; v < kTilePx; ++v) {
      for (int u = 0; u < kTilePx; ++u) screen.PlotPoint(u, v, SheetPixel(mode, slot, u, v));
    }
    draw::GetImage(screen, 0, 0, kTilePx - 1, kTilePx - 1, bank,
                   draw::kSlotWords * static_cast<std::size_t>(slot));
  }
  std::vector<std::uint8_t> bytes;
  for (std::int16_t word : bank) {
    // Low byte first: the word -2, FFFE hex, becomes FE FF.
    bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((static_cast<std::uint16_t>(word) >> 8) & 0xFF));
  }
  return draw::EncodeMemoryImage(0x1234, 0, bytes);
}

// Letter 0 is a. GameFolder writes the same strings to ZOBA.DAT, so a font set here agrees with
// the one in the folder.
void SetTestFont(draw::GlyphTable& glyphs) {
  for (int i = 0; i < draw::GlyphTable::kLetterCount; ++i)
    glyphs.SetLetter(i, kLetters[static_cast<std::size_t>(i)]);
}

// Columns and rows count from 1. Adding the room shifts the sequence by one place per room, so
// neighbouring rooms differ in each cell: the first cell of room 1 holds 1, that of room 2 holds
// 2. In room 1, column 14 of row 1 gives index 13 + 1 = 14, code -1. Rooms 16 apart are equal.
data::TileCode StoredCell(int room, int column, int row) {
  int cell = data::RoomGrid::kColumns * (row - 1) + (column - 1);
  return kStoredCodes[static_cast<std::size_t>(cell + room) % kStoredCodes.size()];
}

data::RoomGrid StoredRoom(int room) {
  data::RoomGrid grid;
  for (int row = 1; row <= data::RoomGrid::kRows; ++row) {
    for (int column = 1; column <= data::RoomGrid::kColumns; ++column)
      grid.At(column, row) = StoredCell(room, column, row);
  }
  return grid;
}

// Fills the whole file with a running pattern first, then lays the cells of rooms 1 to 25 over it.
// The bytes between the cells keep the pattern, so a stray write there changes a known value.
std::string RoomFileBytes() {
  std::string bytes(kRoomFileBytes, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i % 251);
  for (int room = 1; room <= 25; ++room) {
    auto at = static_cast<std::size_t>(data::RoomCellsOffset(room));
    for (int row = 1; row <= data::RoomGrid::kRows; ++row) {
      // The offset runs on across the rows without a reset, which relies on the cells lying row
      // after row in the file.
      for (int column = 1; column <= data::RoomGrid::kColumns; ++column, at += 2) {
        // Going through an unsigned word keeps negative codes whole: -1 becomes FF FF, and 1000
        // becomes E8 03.
        auto code = static_cast<std::uint16_t>(StoredCell(room, column, row));
        bytes[at] = static_cast<char>(code & 0xFF);
        bytes[at + 1] = static_cast<char>(code >> 8);
      }
    }
  }
  return bytes;
}

// Must make the same change as FileWithPaintedRoom, one in the grid and the other in the file.
// Column 1 of room 1 already holds 1, so the painted column has to be another one for the painting
// to show.
data::RoomGrid PaintedRoom() {
  data::RoomGrid grid = StoredRoom(1);
  grid.At(kPaintedCellColumn, 1) = 1;
  return grid;
}

std::string FileWithPaintedRoom() {
  std::string bytes = RoomFileBytes();
  // Two bytes per cell and no term for the row, because the painted cell is in row 1.
  std::size_t at = static_cast<std::size_t>(data::RoomCellsOffset(1)) + 2 * (kPaintedCellColumn - 1);
  bytes[at] = 1;
  bytes[at + 1] = 0;
  return bytes;
}

// Room file and backup start out identical, and both tile sheets are written, so one folder serves
// either screen mode.
GameFolder::GameFolder() {
  directory_.Write("ZOBA.ROO", RoomFileBytes());
  directory_.Write("ZOBAROO.BAK", RoomFileBytes());
  std::string font;
  // One letter per line, a first, each line ended by CR and LF.
  for (const char* letter : kLetters) font += std::string(letter) + "\r\n";
  directory_.Write("ZOBA.DAT", font);
  constexpr std::uint16_t kDisplaySegment = 0xB800;
  directory_.Write("ZOBA.TIT",
                   draw::EncodeMemoryImage(kDisplaySegment, 0, std::vector<std::uint8_t>(16384, 0)));
  directory_.Write("ZOBA.EGA", TileSheetFile(ScreenMode::Colour16));
  directory_.Write("ZOBA.CGA", TileSheetFile(ScreenMode::Colour4));
}

namespace {

// The callback keeps a reference to the map, which must therefore outlive the machine. A second
// shot of the same name replaces the first.
app::HeadlessOptions ShotsInto(std::map<std::string, testing_support::Shot>& shots) {
  app::HeadlessOptions options;
  options.onShot = [&shots](const std::string& name, const platform::Video& video) {
    shots[name] = testing_support::Capture(video);
  };
  return options;
}

}  // namespace

EditorRun::EditorRun(const GameFolder& folder, ScreenMode mode, const std::string& script)
    : EditorRun(std::make_unique<testing_support::FaultyFileSystem>(folder.Path()), mode, script) {}

// disk_ has to be set before the move empties the pointer. Members are initialised in the order of
// their declaration, not of this list, so disk_ must stay declared ahead of machine_, and machine_
// ahead of session_.
EditorRun::EditorRun(std::unique_ptr<testing_support::FaultyFileSystem> disk, ScreenMode mode,
                     const std::string& script)
    : disk_(*disk),
      machine_(std::move(disk), platform::headless::ParsePlayScript(script), ShotsInto(shots_)),
      session_(machine_.State().EditorSession()) {
  // Set before the editor is entered, so that whatever is drawn on entry already has the test
  // letters.
  SetTestFont(machine_.State().glyphs);
  machine_.EnterEditor(ChoiceOf(mode));
}

std::optional<editor::Exit> EditorRun::Loop() {
  std::optional<editor::Exit> exit;
  // When RunPart returns false the result is empty whatever the loop did; otherwise it is the Exit
  // that EditorLoop returned.
  if (!machine_.RunPart([this, &exit](app::Program&) { exit = editor::EditorLoop(session_); }))
    return std::nullopt;
  return exit;
}

// Goes row by row from the top, the order SlotPixels and GoldenTileImage use too, so the vectors
// compare directly.
std::vector<std::uint8_t> CellPixels(const platform::Video& video, int x, int y) {
  std::vector<std::uint8_t> pixels;
  for (int v = 0; v < kTilePx; ++v) {
    for (int u = 0; u < kTilePx; ++u) pixels.push_back(video.Pixel(x + u, y + v));
  }
  return pixels;
}

std::vector<std::uint8_t> CellPixels(const testing_support::Shot& shot, int x, int y) {
  std::vector<std::uint8_t> pixels;
  for (int v = 0; v < kTilePx; ++v) {
    for (int u = 0; u < kTilePx; ++u) pixels.push_back(shot.Pixel(x + u, y + v));
  }
  return pixels;
}

// Sets the room directly, without a key press, so the redraw has to follow for the screen to match
// the state.
void EditorRun::ShowRoom(int room) {
  State().currentRoom = room;
  editor::FullRedraw(session_);
}

// Uses a run of its own with an empty script, so nothing from the run under test reaches the
// picture.
std::vector<std::uint8_t> RoomScreen(const GameFolder& folder, ScreenMode mode, int room) {
  EditorRun run(folder, mode, "");
  run.ShowRoom(room);
  run.Pass();
  return run.Pixels();
}

// An empty result means equal. Positions assume rows of 320 pixels: index 650 is reported as 10,2.
// Differing sizes are named only when the shared part matches.
std::string FirstDifference(const std::vector<std::uint8_t>& actual,
                            const std::vector<std::uint8_t>& expected) {
  for (std::size_t i = 0; i < actual.size() && i < expected.size(); ++i) {
    if (actual[i] != expected[i]) {
      return "at " + std::to_string(i % 320) + "," + std::to_string(i / 320) + ": " +
             std::to_string(actual[i]) + " instead of " + std::to_string(expected[i]);
    }
  }
  return actual.size() == expected.size() ? "" : "the sizes differ";
}

std::vector<std::uint8_t> SlotPixels(ScreenMode mode, int slot) {
  std::vector<std::uint8_t> pixels;
  for (int v = 0; v < kTilePx; ++v) {
    for (int u = 0; u < kTilePx; ++u) pixels.push_back(SheetPixel(mode, slot, u, v));
  }
  return pixels;
}

}  // namespace editor_testing

namespace editor_testing {

namespace {

// A code's index is its column in the chart. The golden chart is cut by the same index, so a
// change of order here needs a new golden chart.
constexpr std::array<data::TileCode, 16> kChartCodes{-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 1000};
constexpr std::array<draw::TileContext, 3> kChartContexts{draw::TileContext::Grid, draw::TileContext::Palette,
                                                          draw::TileContext::Paint};
// Tiles of 16 pixels at this pitch leave gaps of 4 between them.
constexpr int kChartPitchPx = 20;
constexpr int kChartBackground = 5;

// Where the chart shows a code in a context and style.
std::pair<int, int> ChartCell(std::size_t codeIndex, char style, draw::TileContext context) {
  auto contextIndex = static_cast<int>(std::find(kChartContexts.begin(), kChartContexts.end(), context) -
                                       kChartContexts.begin());
  // Each context takes two rows, style 0 above style 1. Code 1 has index 2, so in the Palette
  // context with style 1 it sits at x = 20 * 2 = 40 and y = 20 * (2 * 1 + 1) = 60.
  return {kChartPitchPx * static_cast<int>(codeIndex), kChartPitchPx * (2 * contextIndex + (style == '1'))};
}

// Asks a scratch Video what the background colour turns into in this mode, since the chart's
// pixels are compared with that value.
std::uint8_t ChartBackground(ScreenMode mode) {
  std::ostringstream unused;
  platform::Video video(unused);
  video.SetGraphicsMode(mode);
  return video.ReduceColour(kChartBackground);
}

}  // namespace

std::string TileChartName(ScreenMode mode) {
  return mode == ScreenMode::Colour4 ? "tile-chart-colour4" : "tile-chart-colour16";
}

void DrawTileChart(draw::Screen& screen, const draw::TileSet& tiles) {
  for (std::size_t i = 0; i < kChartCodes.size(); ++i) {
    for (draw::TileContext context : kChartContexts) {
      for (char style : {'0', '1'}) {
        auto [x, y] = ChartCell(i, style, context);
        // The box comes first because an XORed tile mixes with what lies under it, and only a
        // known background can be taken out again.
        screen.FillBox(x, y, x + kTilePx - 1, y + kTilePx - 1, kChartBackground);
        draw::PutTile(screen, tiles, kChartCodes[i], style, context, x, y);
      }
    }
  }
}

// Empty when all pixels of the cell equal the background, meaning that nothing was drawn for the
// code. A code outside the chart throws.
std::optional<std::vector<std::uint8_t>> GoldenTileImage(ScreenMode mode, data::TileCode code, char style,
                                                         draw::TileContext context) {
  static std::map<ScreenMode, std::vector<std::uint8_t>> charts;
  testing_support::ScreenArea area;
  // Each mode's chart is read once and kept for later calls.
  if (!charts.count(mode))
    charts[mode] = testing_support::ReadGolden(ZZ_TILE_CHART_GOLDEN, TileChartName(mode), area);
  const std::vector<std::uint8_t>& chart = charts[mode];
  auto codeAt = std::find(kChartCodes.begin(), kChartCodes.end(), code);
  if (codeAt == kChartCodes.end())
    throw std::invalid_argument("the tile chart has no code " + std::to_string(code));
  auto [x, y] = ChartCell(static_cast<std::size_t>(codeAt - kChartCodes.begin()), style, context);
  std::uint8_t background = ChartBackground(mode);
  std::vector<std::uint8_t> image;
  bool drawn = false;
  for (int v = 0; v < kTilePx; ++v) {
    for (int u = 0; u < kTilePx; ++u) {
      std::uint8_t pixel = chart.at(static_cast<std::size_t>((y + v) * kTileChartArea.widthPx + x + u));
      drawn = drawn || pixel != background;
      // Only the painting tile is put with PSET; the others are XORed over the background.
      image.push_back(context == draw::TileContext::Paint ? pixel
                                                          : static_cast<std::uint8_t>(pixel ^ background));
    }
  }
  if (!drawn) return std::nullopt;
  return image;
}

// Combines pixel by pixel, so 4 under 1 gives 5. The second image must be at least as long as the
// first, whose length sets the loop.
std::vector<std::uint8_t> Ored(std::vector<std::uint8_t> under, const std::vector<std::uint8_t>& over) {
  for (std::size_t i = 0; i < under.size(); ++i) under[i] = static_cast<std::uint8_t>(under[i] | over[i]);
  return under;
}

}  // namespace editor_testing
