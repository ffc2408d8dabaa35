// The cost of zoba render: rooms drawn as the editor's grid shows them, off-screen.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "data/room_image.h"
#include "tools/zoba/demo/demo_folder.h"
#include "tools/zoba/rooms/render_overview.h"
#include "tools/zoba/rooms/render_picture.h"
#include "tools/zoba/rooms/render_rooms.h"

namespace {

// The demo game folder, written once for the run.
class DemoFolder {
 public:
  static const DemoFolder& Made() {
    static const DemoFolder folder;
    return folder;
  }
  ~DemoFolder() { std::filesystem::remove_all(path_); }
  DemoFolder(const DemoFolder&) = delete;
  DemoFolder& operator=(const DemoFolder&) = delete;

  const std::string& Path() const { return path_; }
  const zoba::AllRooms& Rooms() const { return rooms_; }

 private:
  DemoFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zuzareve-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary directory");
    path_ = pattern;
    for (const zoba::DemoFile& file : zoba::BuildDemoFolder()) {
      std::ofstream(path_ + "/" + file.name, std::ios::binary)
          .write(reinterpret_cast<const char*>(file.bytes.data()),
                 static_cast<std::streamsize>(file.bytes.size()));
      if (file.name != "ZOBA.ROO") continue;
      for (int room = 1; room <= data::kRoomCount; ++room) {
        rooms_[static_cast<std::size_t>(room - 1)] = data::RoomFromBytes(file.bytes, room);
      }
    }
  }
  std::string path_;
  zoba::AllRooms rooms_{};
};

editor::DisplayChoice ChoiceOf(const benchmark::State& state) {
  return state.range(0) == 4 ? editor::DisplayChoice::Colour4 : editor::DisplayChoice::Colour16;
}

// Per room from the counter: all 25 make one iteration.
void CountRooms(benchmark::State& state) {
  state.counters["per_room"] = benchmark::Counter(
      data::kRoomCount, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The tile sheet loaded and the composed tiles built, as after the display-mode choice.
void BM_BuildRenderer(benchmark::State& state) {
  for (auto _ : state) {
    zoba::RoomRenderer renderer(DemoFolder::Made().Path(), ChoiceOf(state));
    benchmark::DoNotOptimize(&renderer);
  }
}
BENCHMARK(BM_BuildRenderer)->Arg(16)->Arg(4);

void BM_RenderAllRooms(benchmark::State& state) {
  zoba::RoomRenderer renderer(DemoFolder::Made().Path(), ChoiceOf(state));
  const zoba::AllRooms& rooms = DemoFolder::Made().Rooms();
  for (auto _ : state) {
    for (int room = 1; room <= data::kRoomCount; ++room) {
      benchmark::DoNotOptimize(renderer.Render(room, rooms[static_cast<std::size_t>(room - 1)]));
    }
  }
  CountRooms(state);
}
BENCHMARK(BM_RenderAllRooms)->Arg(16)->Arg(4)->Unit(benchmark::kMillisecond);

// The overview adds the 25 labels in the vector font and the copies into one picture.
void BM_RenderOverview(benchmark::State& state) {
  zoba::RoomRenderer renderer(DemoFolder::Made().Path(), ChoiceOf(state));
  std::optional<draw::GlyphTable> font = zoba::ReadLabelFont(renderer.Files());
  for (auto _ : state) {
    benchmark::DoNotOptimize(zoba::RenderOverview(renderer, DemoFolder::Made().Rooms(), font));
  }
  CountRooms(state);
}
BENCHMARK(BM_RenderOverview)->Arg(16)->Arg(4)->Unit(benchmark::kMillisecond);

// The overview's 1328x1058 pixels encoded and written, what the command does last.
void BM_WriteOverviewPng(benchmark::State& state) {
  zoba::RoomRenderer renderer(DemoFolder::Made().Path(), ChoiceOf(state));
  zoba::Picture overview = zoba::RenderOverview(renderer, DemoFolder::Made().Rooms(), std::nullopt);
  std::string path = DemoFolder::Made().Path() + "/rooms.png";
  for (auto _ : state) zoba::WritePicture(path, overview);
}
BENCHMARK(BM_WriteOverviewPng)->Arg(16)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
