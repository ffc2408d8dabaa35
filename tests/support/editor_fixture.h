#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/headless_machine.h"
#include "app/program.h"
#include "data/room_grid.h"
#include "draw/glyph_table.h"
#include "draw/screen.h"
#include "draw/tile_set.h"
#include "editor/display_profile.h"
#include "editor/editor_loop.h"
#include "editor/editor_state.h"
#include "editor/session.h"
#include "tests/support/faulty_file_system.h"
#include "tests/support/golden_screen.h"
#include "tests/support/play_session.h"
#include "tests/support/temp_directory.h"

namespace editor_testing {

using platform::ScreenMode;

// The pixel (u, v) of image slot k in the test tile sheets: an outline, dots and holes
// of colour 0 in a pattern that differs from slot to slot, in the colours of the mode.
std::uint8_t SheetPixel(ScreenMode mode, int slot, int u, int v);

// A tile sheet of the mode with all 34 slots, made by drawing the pixels above and
// capturing them.
std::vector<std::uint8_t> TileSheetFile(ScreenMode mode);

// A letter font whose strokes stay inside the 5×5 cell and end at column 6, row 0.
void SetTestFont(draw::GlyphTable& glyphs);

// The cells of each room in the test room file: all codes of the palette, 12, and
// codes without an image (13, -1, 1000), shifted from room to room.
data::TileCode StoredCell(int room, int column, int row);
data::RoomGrid StoredRoom(int room);
// The room file: 25 rooms of the cells above, every other byte from a pattern.
std::string RoomFileBytes();
// Room 1 with its cell (3, 1), which holds 3, painted with the left button's start
// tile 1, and the room file with room 1 saved so.
inline constexpr int kPaintedCellColumn = 3;
data::RoomGrid PaintedRoom();
std::string FileWithPaintedRoom();

// A game folder with everything the program reads: the room file and its backup, the
// font file of the test font, a blank title picture and both tile sheets.
class GameFolder {
 public:
  GameFolder();
  const std::string& Path() const { return directory_.Path(); }
  std::string RoomFile() const { return directory_.Read("ZOBA.ROO"); }
  const testing_support::TempDirectory& Directory() const { return directory_; }

 private:
  testing_support::TempDirectory directory_;
};

// The editor on a headless host, after the display-mode choice: the room file open,
// the mouse reset, the tile set built and the first full redraw made. Input comes from
// a play script.
class EditorRun {
 public:
  EditorRun(const GameFolder& folder, ScreenMode mode, const std::string& script);

  // The editor loop until it ends; nothing when the script ran out first.
  std::optional<editor::Exit> Loop();

  editor::Session& Session() { return session_; }
  editor::EditorState& State() { return machine_.State().editor; }
  const draw::TileSet& Tiles() const { return machine_.State().tiles; }
  const editor::DisplayProfile& Profile() const { return machine_.State().profile; }
  const platform::Video& Video() const { return machine_.Display(); }
  std::uint8_t Pixel(int x, int y) const { return Video().Pixel(x, y); }
  const testing_support::Shot& Shot(const std::string& name) const { return shots_.at(name); }
  // The disk fails on demand from now on.
  testing_support::Faults& DiskFaults() { return disk_.Injected(); }
  // Shows another room as the first redraw would, before the loop runs.
  void ShowRoom(int room);
  // One pass of the editor loop, without its retrace wait.
  editor::PassEnd Pass() { return editor::EditorPass(session_); }
  std::vector<std::uint8_t> Pixels() const { return {Video().Pixels().begin(), Video().Pixels().end()}; }

 private:
  EditorRun(std::unique_ptr<testing_support::FaultyFileSystem> disk, ScreenMode mode,
            const std::string& script);

  std::map<std::string, testing_support::Shot> shots_;
  testing_support::FaultyFileSystem& disk_;
  app::HeadlessMachine machine_;
  editor::Session session_;
};

// Names the cases of tests that run in both modes.
inline std::string ModeName(const ::testing::TestParamInfo<ScreenMode>& info) {
  return info.param == ScreenMode::Colour4 ? "Colour4" : "Colour16";
}

// The 16×16 pixels of a sheet slot.
std::vector<std::uint8_t> SlotPixels(ScreenMode mode, int slot);
// The tile chart: every code in every context and style, each on a 16x16 square of
// colour 5, one code a column and one context and style a row (grid, palette, paint,
// each in style 0, then 1). Its golden screens are the images the tests expect.
inline constexpr testing_support::ScreenArea kTileChartArea{0, 0, 320, 120};
std::string TileChartName(ScreenMode mode);
void DrawTileChart(draw::Screen& screen, const draw::TileSet& tiles);
// The image a code shows in a context and style, as the golden tile chart holds it;
// nothing where none is drawn.
std::optional<std::vector<std::uint8_t>> GoldenTileImage(ScreenMode mode, data::TileCode code, char style,
                                                         draw::TileContext context);
// The pixels put with OR over the old ones.
std::vector<std::uint8_t> Ored(std::vector<std::uint8_t> under, const std::vector<std::uint8_t>& over);

// The screen of a room right after it was shown and one pass of the editor loop drew
// its frames and markers, with the buttons' start choices.
std::vector<std::uint8_t> RoomScreen(const GameFolder& folder, ScreenMode mode, int room);
// Where two screens first differ, or empty when they are the same.
std::string FirstDifference(const std::vector<std::uint8_t>& actual,
                            const std::vector<std::uint8_t>& expected);

// The 16×16 pixels of the screen from (x, y) on, row by row.
std::vector<std::uint8_t> CellPixels(const platform::Video& video, int x, int y);
std::vector<std::uint8_t> CellPixels(const testing_support::Shot& shot, int x, int y);

}  // namespace editor_testing
