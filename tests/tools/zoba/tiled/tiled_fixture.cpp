/*
 * Carries the tests from a game folder to exported maps, through Tiled and back by import. SetUp
 * fills the folder, Export writes the maps into out, the free functions edit them as text, and
 * SaveThroughTiled lets Tiled rewrite them before Import reads them. Tiled is started with the
 * environment of TiledHome, which keeps its settings in a temporary directory.
 */
#include "tests/tools/zoba/tiled/tiled_fixture.h"

#include <span>

#include "data/room_image.h"
#include "tests/tools/zoba/rooms/every_code_game.h"
#include "tests/tools/zoba/tiled/layer_encoding.h"

namespace zoba {

namespace {

using testing_support::TempDirectory;

// Made builds the directory on first use and keeps it until the test program ends, so later starts
// of Tiled share one home.
class TiledHome {
 public:
  static const TiledHome& Made() {
    static const TiledHome home;
    return home;
  }
  std::string Environment() const {
    // The trailing blank separates the settings from the program name that callers append. The
    // offscreen platform lets Qt run without a display.
    return "env HOME=" + home_.Path() + " XDG_CONFIG_HOME=" + home_.Path() +
           " XDG_CACHE_HOME=" + home_.Path() + " XDG_DATA_HOME=" + home_.Path() +
           " XDG_RUNTIME_DIR=" + home_.Path() + " QT_QPA_PLATFORM=offscreen ";
  }

 private:
  TempDirectory home_;
};

}  // namespace

data::RoomGrid RoomOf(const std::string& file, int room) {
  return data::RoomFromBytes(std::span(reinterpret_cast<const std::uint8_t*>(file.data()), file.size()),
                             room);
}

std::vector<std::uint32_t> GidsOf(const data::RoomGrid& grid) {
  std::vector<std::uint32_t> gids;
  // The cast keeps a negative code within 16 bits: -5 becomes 65531 and its gid 65534. Widened
  // with its sign it would set the top bits, which Tiled reads as flips.
  for (data::TileCode code : grid.Cells()) gids.push_back(kFirstRoomGid + static_cast<std::uint16_t>(code));
  return gids;
}

void ReplaceInFile(const std::string& path, const std::string& from, const std::string& to,
                   const std::string& after) {
  std::string text = TempDirectory::ReadFile(path);
  // If the text in after is missing, the search starts at npos and finds nothing, so the assertion
  // below catches that too. The assertion leaves this function, not the calling test.
  std::size_t at = text.find(from, after.empty() ? 0 : text.find(after));
  ASSERT_NE(at, std::string::npos) << from << " in " << path;
  TempDirectory::WriteFile(path, text.replace(at, from.size(), to));
}

void SetTileLayer(const std::string& path, const std::vector<std::uint32_t>& gids,
                  const std::string& compression, int index) {
  std::string text = TempDirectory::ReadFile(path);
  std::size_t start = text.find("<data encoding=\"csv\">");
  // Counts the layers whose data is still CSV, so the markers have to be replaced before the
  // room's layer is turned into base64.
  for (int skipped = 0; skipped < index; ++skipped) start = text.find("<data encoding=\"csv\">", start + 1);
  // The replaced stretch ends before the closing tag, which stays in the file.
  std::size_t end = text.find("</data>", start);
  std::string data = compression == "csv" ? "<data encoding=\"csv\">" + testing_support::CsvLayer(gids)
                                          : "<data encoding=\"base64\" compression=\"" + compression + "\">" +
                                                testing_support::Base64Layer(gids, compression);
  TempDirectory::WriteFile(path, text.replace(start, end - start, data));
}

// Each test works on its own copy, so an import cannot change the game another test starts from.
void Tiled::SetUp() { testing_support::EveryCodeGame::Made().CopyInto(folder); }

std::string Tiled::Export(const std::string& arguments) {
  auto result = testing_support::RunZoba("export " + out + arguments + Dir());
  // EXPECT and not ASSERT, because gtest's fatal assertions need a function that returns void.
  EXPECT_EQ(result.exitStatus, 0) << result.err;
  return out;
}

// The status is left to the caller, as many tests want a refusal. Extra arguments must begin with
// a blank.
testing_support::CommandResult Tiled::Import(const std::string& source, const std::string& arguments) {
  return testing_support::RunZoba("import " + source + arguments + Dir());
}

testing_support::CommandResult Tiled::RunTiled(const std::string& program, const std::string& arguments) {
  return testing_support::RunCommand(TiledHome::Made().Environment() + program + " " + arguments);
}

testing_support::CommandResult Tiled::SaveThroughTiled(const std::vector<std::string>& paths,
                                                       const std::string& format,
                                                       const std::string& extension,
                                                       const std::string& options) {
  std::string lines;
  for (const std::string& path : paths) {
    std::string saved = path.substr(0, path.rfind('.')) + extension;
    // Each map becomes one quoted argument, which printf prints as a line and xargs turns into one
    // start of Tiled. xargs splits the line at blanks, so paths must not contain any.
    lines += " '" + options + " " + path + " " + saved + "'";
  }
  // The shell reports the status of xargs, the last command of the pipe, which is nonzero if a
  // start of Tiled fails.
  return testing_support::RunCommand("printf '%s\\n'" + lines + " | " + TiledHome::Made().Environment() +
                                     "xargs -L 1 " + TILED + " --export-map " + format);
}

std::string Tiled::MapPath(int room, const std::string& extension) const {
  // Room numbers have two digits in the names: room 3 is room03.tmx.
  return out + "/room" + (room < 10 ? "0" : "") + std::to_string(room) + extension;
}

}  // namespace zoba
