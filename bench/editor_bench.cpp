// The cost of the editor's screen: a full redraw, one pass of its loop, and the tile set
// it is drawn with.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/headless_machine.h"
#include "app/program.h"
#include "data/game_file_names.h"
#include "data/room_file.h"
#include "draw/image_block.h"
#include "draw/memory_image.h"
#include "draw/tile_set.h"
#include "editor/display_profile.h"
#include "editor/editor_loop.h"
#include "editor/editor_screen.h"
#include "platform/headless/play_script.h"

namespace {

// A game folder of its own for the run: a room file whose rooms hold every code with
// an image, and a tile sheet of the mode whose every slot is a 16×16 picture.
class BenchFolder {
 public:
  explicit BenchFolder(platform::ScreenMode mode) {
    std::string pattern = (std::filesystem::temp_directory_path() / "zuzareve-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary directory");
    path_ = pattern;
    Write(data::kRoomFileName, RoomFile());
    Write(mode == platform::ScreenMode::Colour4 ? data::kTileSheet4FileName : data::kTileSheet16FileName,
          TileSheet(mode));
  }
  ~BenchFolder() { std::filesystem::remove_all(path_); }
  BenchFolder(const BenchFolder&) = delete;
  BenchFolder& operator=(const BenchFolder&) = delete;

  const std::string& Path() const { return path_; }

 private:
  void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream(path_ + "/" + name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  static std::vector<std::uint8_t> RoomFile() {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(data::RoomCellsOffset(26)), 0);
    for (int room = 1; room <= 25; ++room) {
      auto at = static_cast<std::size_t>(data::RoomCellsOffset(room));
      for (int cell = 0; cell < data::RoomGrid::kCells; ++cell)
        bytes[at + 2 * static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>((cell + room) % 13);
    }
    return bytes;
  }

  static std::vector<std::uint8_t> TileSheet(platform::ScreenMode mode) {
    std::ostringstream unused;
    platform::Video video(unused);
    draw::Screen screen(video);
    screen.SetGraphicsMode(mode);
    draw::ImageBank bank{};
    for (std::size_t slot = 0; slot * draw::kSlotWords + 66 <= bank.size(); ++slot) {
      screen.FillBox(0, 0, 15, 15, static_cast<int>(slot % 15) + 1);
      screen.DrawLine(0, 15, 15, 0, 0);
      draw::GetImage(screen, 0, 0, 15, 15, bank, slot * draw::kSlotWords);
    }
    std::vector<std::uint8_t> bytes;
    for (std::int16_t word : bank) {
      auto value = static_cast<std::uint16_t>(word);
      bytes.push_back(static_cast<std::uint8_t>(value & 0xFFU));
      bytes.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    return draw::EncodeMemoryImage(0, 0, bytes);
  }

  std::string path_;
};

// The editor after the display-mode choice, as the real start leaves it, on a headless
// host whose script never runs out; input is what the script gives at its start. The
// passes are paced at every refresh: a settled pass would otherwise wait for input that
// never comes, past the script's end.
class BenchEditor {
 public:
  BenchEditor(platform::ScreenMode mode, std::vector<platform::headless::TimedAction> input)
      : folder_(mode),
        machine_(platform::MakeDirectoryFileSystem(folder_.Path()), Script(std::move(input)), EveryRefresh()),
        session_(machine_.State().EditorSession()) {
    for (int i = 0; i < draw::GlyphTable::kLetterCount; ++i)
      machine_.State().glyphs.SetLetter(i, "r4d4l4u4br6");
    machine_.EnterEditor(mode == platform::ScreenMode::Colour4 ? editor::DisplayChoice::Colour4
                                                               : editor::DisplayChoice::Colour16);
  }

  editor::Session& Session() { return session_; }

 private:
  static app::HeadlessOptions EveryRefresh() {
    app::HeadlessOptions options;
    options.pacing = platform::Pacing::EveryRefresh;
    return options;
  }

  static platform::headless::PlayScript Script(std::vector<platform::headless::TimedAction> input) {
    platform::headless::PlayScript script;
    script.actions = std::move(input);
    // A year of refreshes: longer than any run, and its end's time still fits the clock's
    // microseconds.
    script.lastRefresh = std::int64_t{70} * 3600 * 24 * 365;
    return script;
  }

  BenchFolder folder_;
  app::HeadlessMachine machine_;
  editor::Session session_;
};

platform::ScreenMode ModeOf(std::int64_t colours) {
  return colours == 4 ? platform::ScreenMode::Colour4 : platform::ScreenMode::Colour16;
}

// A room change: the room read from the room file while it is drawn.
void FullRedrawFromRoomFile(benchmark::State& state) {
  BenchEditor editor(ModeOf(state.range(0)), {});
  for (auto _ : state) editor::FullRedraw(editor.Session());
}
BENCHMARK(FullRedrawFromRoomFile)->Arg(16)->Arg(4);

// The return from help or a cancelled prompt: the room drawn from the grid.
void FullRedrawFromRoomGrid(benchmark::State& state) {
  BenchEditor editor(ModeOf(state.range(0)), {});
  editor.Session().state.keepBufferFlag = true;
  for (auto _ : state) editor::FullRedraw(editor.Session());
}
BENCHMARK(FullRedrawFromRoomGrid)->Arg(16)->Arg(4);

// A pass with nothing to do but the room markers.
void EditorPassIdle(benchmark::State& state) {
  BenchEditor editor(ModeOf(state.range(0)), {});
  for (auto _ : state) benchmark::DoNotOptimize(editor::EditorPass(editor.Session()));
}
BENCHMARK(EditorPassIdle)->Arg(16)->Arg(4);

// A pass with the left button held over the grid: one cell painted besides the markers.
void EditorPassPainting(benchmark::State& state) {
  BenchEditor editor(ModeOf(state.range(0)),
                     {{0, platform::InputEvent{platform::PointerEvent{100, 100}}},
                      {0, platform::InputEvent{platform::ButtonEvent{platform::MouseButton::Left, true}}}});
  for (auto _ : state) benchmark::DoNotOptimize(editor::EditorPass(editor.Session()));
}
BENCHMARK(EditorPassPainting)->Arg(16)->Arg(4);

// A pass that also redraws the palette's choice frames, as after a click on the palette.
void EditorPassWithChoiceFrames(benchmark::State& state) {
  BenchEditor editor(ModeOf(state.range(0)), {});
  for (auto _ : state) {
    editor.Session().state.choiceFramesFlag = true;
    benchmark::DoNotOptimize(editor::EditorPass(editor.Session()));
  }
}
BENCHMARK(EditorPassWithChoiceFrames)->Arg(16)->Arg(4);

// The tile set the display-mode choice builds: the sheet read from its file, the four
// composed tiles drawn and captured, the screen cleared around them.
void TileSetBuild(benchmark::State& state) {
  BenchEditor editor(ModeOf(state.range(0)), {});
  editor::Session& session = editor.Session();
  draw::TileSet tiles;
  for (auto _ : state) {
    draw::BuildTileSet(session.screen, session.pc.UseDisk(), session.profile.tileSheetFile,
                       session.profile.crossColour, tiles);
    benchmark::DoNotOptimize(tiles.composed.data());
  }
}
BENCHMARK(TileSetBuild)->Arg(16)->Arg(4);

}  // namespace

BENCHMARK_MAIN();
