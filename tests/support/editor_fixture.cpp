#include "tests/support/editor_fixture.h"

#include <array>

#include "data/room_file.h"
#include "draw/image_block.h"
#include "draw/memory_image.h"
#include "editor/editor_screen.h"
#include "platform/headless/play_script.h"
#include "platform/run_time_error.h"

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

constexpr std::size_t kRoomFileBytes = 386 * 26 + 9;

editor::DisplayChoice ChoiceOf(ScreenMode mode) {
  return mode == ScreenMode::Colour4 ? editor::DisplayChoice::Colour4 : editor::DisplayChoice::Colour16;
}

}  // namespace

std::uint8_t SheetPixel(ScreenMode mode, int slot, int u, int v) {
  int colours = mode == ScreenMode::Colour4 ? 4 : 16;
  int base = 1 + slot % (colours - 1);
  bool edge = u == 0 || v == 0 || u == kTilePx - 1 || v == kTilePx - 1;
  if (edge) return static_cast<std::uint8_t>((base + colours / 2) % colours);
  if ((u + 2 * v + slot) % 7 == 0) return 0;
  if ((u + v) % 4 == 0) return static_cast<std::uint8_t>((base + 1) % colours);
  return static_cast<std::uint8_t>(base);
}

std::vector<std::uint8_t> TileSheetFile(ScreenMode mode) {
  std::ostringstream unused;
  platform::Video video(unused);
  draw::Screen screen(video);
  screen.SetGraphicsMode(mode);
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
    bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>((static_cast<std::uint16_t>(word) >> 8) & 0xFF));
  }
  return draw::EncodeMemoryImage(0x1234, 0, bytes);
}

void SetTestFont(draw::GlyphTable& glyphs) {
  for (int i = 0; i < draw::GlyphTable::kLetterCount; ++i)
    glyphs.SetLetter(i, kLetters[static_cast<std::size_t>(i)]);
}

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

std::string RoomFileBytes() {
  std::string bytes(kRoomFileBytes, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i % 251);
  for (int room = 1; room <= 25; ++room) {
    auto at = static_cast<std::size_t>(data::RoomCellsOffset(room));
    for (int row = 1; row <= data::RoomGrid::kRows; ++row) {
      for (int column = 1; column <= data::RoomGrid::kColumns; ++column, at += 2) {
        auto code = static_cast<std::uint16_t>(StoredCell(room, column, row));
        bytes[at] = static_cast<char>(code & 0xFF);
        bytes[at + 1] = static_cast<char>(code >> 8);
      }
    }
  }
  return bytes;
}

data::RoomGrid PaintedRoom() {
  data::RoomGrid grid = StoredRoom(1);
  grid.At(kPaintedCellColumn, 1) = 1;
  return grid;
}

std::string FileWithPaintedRoom() {
  std::string bytes = RoomFileBytes();
  std::size_t at = static_cast<std::size_t>(data::RoomCellsOffset(1)) + 2 * (kPaintedCellColumn - 1);
  bytes[at] = 1;
  bytes[at + 1] = 0;
  return bytes;
}

GameFolder::GameFolder() {
  directory_.Write("ZOBA.ROO", RoomFileBytes());
  directory_.Write("ZOBAROO.BAK", RoomFileBytes());
  std::string font;
  for (const char* letter : kLetters) font += std::string(letter) + "\r\n";
  directory_.Write("ZOBA.DAT", font);
  constexpr std::uint16_t kDisplaySegment = 0xB800;
  directory_.Write("ZOBA.TIT",
                   draw::EncodeMemoryImage(kDisplaySegment, 0, std::vector<std::uint8_t>(16384, 0)));
  directory_.Write("ZOBA.EGA", TileSheetFile(ScreenMode::Colour16));
  directory_.Write("ZOBA.CGA", TileSheetFile(ScreenMode::Colour4));
}

namespace {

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

EditorRun::EditorRun(std::unique_ptr<testing_support::FaultyFileSystem> disk, ScreenMode mode,
                     const std::string& script)
    : disk_(*disk),
      machine_(std::move(disk), platform::headless::ParsePlayScript(script), ShotsInto(shots_)),
      session_(machine_.State().EditorSession()) {
  SetTestFont(machine_.State().glyphs);
  machine_.EnterEditor(ChoiceOf(mode));
}

std::optional<editor::Exit> EditorRun::Loop() {
  std::optional<editor::Exit> exit;
  if (!machine_.RunPart([this, &exit](app::Program&) { exit = editor::EditorLoop(session_); })) return std::nullopt;
  return exit;
}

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

void EditorRun::ShowRoom(int room) {
  State().currentRoom = room;
  editor::FullRedraw(session_);
}

std::vector<std::uint8_t> RoomScreen(const GameFolder& folder, ScreenMode mode, int room) {
  EditorRun run(folder, mode, "");
  run.ShowRoom(room);
  run.Pass();
  return run.Pixels();
}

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

// The cross of ComposedTile 3 and 4: two diagonals from (2, 2) to (13, 13) and from
// (13, 2) to (2, 13).
bool OnCross(int u, int v) { return u >= 2 && u <= 13 && (u == v || u + v == 15); }

// The dotted outline: the odd columns of the top and bottom rows, the odd rows of the
// left and right columns.
bool OnDottedOutline(int u, int v) {
  bool topOrBottom = (v == 0 || v == kTilePx - 1) && u % 2 == 1;
  bool leftOrRight = (u == 0 || u == kTilePx - 1) && v % 2 == 1;
  return topOrBottom || leftOrRight;
}

std::uint8_t ComposedPixel(ScreenMode mode, int number, int u, int v) {
  bool colour4 = mode == ScreenMode::Colour4;
  switch (number) {
    case 1:
      return (u + v) % 2 == 1 ? 0 : SheetPixel(mode, 16, u, v);
    case 2:
      return (u + v) % 2 == 0 ? 0 : SheetPixel(mode, 13, u, v);
    default: {
      bool third = number == 3;
      std::uint8_t outline = colour4 ? 3 : (third ? 4 : 8);
      std::uint8_t cross = third ? (colour4 ? 2 : 6) : 1;
      if (OnCross(u, v)) return cross;
      return OnDottedOutline(u, v) ? outline : 0;
    }
  }
}

}  // namespace

std::vector<std::uint8_t> ComposedPixels(ScreenMode mode, int number) {
  std::vector<std::uint8_t> pixels;
  for (int v = 0; v < kTilePx; ++v) {
    for (int u = 0; u < kTilePx; ++u) pixels.push_back(ComposedPixel(mode, number, u, v));
  }
  return pixels;
}

std::optional<std::vector<std::uint8_t>> ExpectedImage(ScreenMode mode, data::TileCode code, char style,
                                                       draw::TileContext context) {
  bool style1 = style == '1';
  bool grid = context == draw::TileContext::Grid;
  switch (code) {
    case 0:
      return grid ? std::nullopt : std::optional(SlotPixels(mode, 9));
    case 1:
      return SlotPixels(mode, style1 ? 16 : 13);
    case 2:
      return SlotPixels(mode, 8);
    case 3:
      return SlotPixels(mode, 12);
    case 4:
      return SlotPixels(mode, 14);
    case 5:
      return SlotPixels(mode, 15);
    case 6:
      return SlotPixels(mode, 6);
    case 7:
      return SlotPixels(mode, 2);
    case 8:
      return ComposedPixels(mode, style1 ? 3 : 4);
    case 9:
      return ComposedPixels(mode, style1 ? 1 : 2);
    case 10:
      return SlotPixels(mode, 1);
    case 11:
      return SlotPixels(mode, 0);
    case 12:
      return grid ? std::optional(SlotPixels(mode, 0)) : std::nullopt;
    default:
      return std::nullopt;
  }
}

std::vector<std::uint8_t> Ored(std::vector<std::uint8_t> under, const std::vector<std::uint8_t>& over) {
  for (std::size_t i = 0; i < under.size(); ++i) under[i] = static_cast<std::uint8_t>(under[i] | over[i]);
  return under;
}

}  // namespace editor_testing
