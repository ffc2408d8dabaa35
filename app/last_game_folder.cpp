/*
 * Keeps the last game folder as one line of text in the state folder and reads it back at a later
 * start. Both directions check that the folder holds a room file with content, so a stale entry
 * counts as none.
 */
#include "app/last_game_folder.h"

#include <array>
#include <filesystem>
#include <memory>

#include "data/game_file_names.h"
#include "platform/files.h"
#include "platform/run_time_error.h"

namespace app {

namespace {

constexpr const char* kLastGameFolderFile = "last-game-folder";
// A path longer than any the host allows is not one it wrote.
constexpr std::size_t kLongestPath = 4096;

// Only a whole path is one the program wrote: /games/zoba, or C:\Games\Zoba on Windows.
bool IsAbsolute(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end())).is_absolute();
}

}  // namespace

bool HoldsRoomFile(const std::string& folder) {
  std::unique_ptr<platform::FileSystem> disk = platform::MakeDirectoryFileSystem(folder);
  try {
    platform::Files files(*disk);
    std::unique_ptr<platform::OsFile> rooms =
        disk->Open(files.ResolveName(data::kRoomFileName), platform::FileAccess::Read, false);
    return rooms && rooms->Length() > 0;
  } catch (const platform::RunTimeError&) {
    return false;
  }
}

std::optional<std::string> LastGameFolder(platform::FileSystem& stateFolder) {
  std::array<std::uint8_t, kLongestPath> bytes{};
  std::size_t length = 0;
  try {
    std::unique_ptr<platform::OsFile> file =
        stateFolder.Open(kLastGameFolderFile, platform::FileAccess::Read, false);
    if (!file) return std::nullopt;
    length = file->ReadAt(0, bytes);
  } catch (const platform::RunTimeError&) {
    return std::nullopt;
  }
  std::string folder(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
  // RememberGameFolder ends the path with one newline; left on, it would become part of the
  // folder's name.
  if (!folder.empty() && folder.back() == '\n') folder.pop_back();
  // The absolute test comes first: it turns away an empty entry and a relative one, which would
  // otherwise be looked up from the current folder.
  if (!IsAbsolute(folder) || !HoldsRoomFile(folder)) return std::nullopt;
  return folder;
}

void RememberGameFolder(platform::FileSystem& stateFolder, const std::string& folder) {
  // A folder that does not qualify leaves the earlier entry in place.
  if (!HoldsRoomFile(folder)) return;
  std::string line = folder + '\n';
  stateFolder.Replace(kLastGameFolderFile, {reinterpret_cast<const std::uint8_t*>(line.data()), line.size()});
}

}  // namespace app
