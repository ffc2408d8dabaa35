/*
 * Chooses a folder for a start that names none: the remembered one if it still qualifies, else a
 * demo folder it creates or completes under the data folder.
 */
#include "app/menu_start_folder.h"

#include <filesystem>
#include <memory>
#include <system_error>

#include "app/last_game_folder.h"
#include "app/start_folder.h"
#include "platform/run_time_error.h"

namespace app {

namespace {

namespace fs = std::filesystem;

void MakeDemoFolder(const std::string& folder, std::span<const GameFile> demoFiles) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error)
    throw StartFolderError(folder + ": the demo game folder cannot be made (" + error.message() + ")");
  std::unique_ptr<platform::FileSystem> disk = platform::MakeDirectoryFileSystem(folder);
  for (const GameFile& file : demoFiles) {
    // Skipping by name alone keeps a file whatever its content: a painted room file stays, while a
    // deleted tile sheet is written again.
    if (fs::exists(fs::path(folder) / file.name, error)) continue;
    try {
      disk->Replace(file.name, {reinterpret_cast<const std::uint8_t*>(file.bytes.data()), file.bytes.size()});
    } catch (const platform::RunTimeError& failure) {
      // Files written before the failure stay, and a later call adds only the missing ones.
      throw StartFolderError(folder + "/" + file.name + ": cannot be written (" + failure.what() + ")");
    }
  }
}

}  // namespace

std::string MenuStartFolder(const MenuStartPlaces& places, std::span<const GameFile> demoFiles) {
  if (places.stateFolder) {
    if (std::optional<std::string> last = LastGameFolder(*places.stateFolder)) return *last;
  }
  // Checked only now, since a remembered folder needs no data folder.
  if (!places.dataFolder) {
    throw StartFolderError(
        "no game folder named, and no place for the demo game (neither XDG_DATA_HOME nor HOME is set)");
  }
  std::string demo = *places.dataFolder + "/demo";
  MakeDemoFolder(demo, demoFiles);
  return demo;
}

}  // namespace app
