#include "app/start_folder.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "data/game_file_names.h"

namespace app {

namespace {

namespace fs = std::filesystem;

bool IsRoomFileName(const fs::path& path) {
  std::u8string name = path.filename().u8string();
  std::string wanted = data::kRoomFileName;
  return std::equal(name.begin(), name.end(), wanted.begin(), wanted.end(), [](char8_t a, char b) {
    return (a >= u8'a' && a <= u8'z' ? static_cast<char>(a - u8'a' + 'A') : static_cast<char>(a)) == b;
  });
}

// The place as the system names it: the program keeps every name in UTF-8.
fs::path PathOf(const std::string& utf8) { return fs::path(std::u8string(utf8.begin(), utf8.end())); }

// A folder is worked in only when its names can be listed and its files reached.
void RequireReadableFolder(const std::string& place, const fs::path& folder) {
  std::error_code error;
  fs::directory_iterator listing(folder, error);
  // Its own entry "." is reached only where its files are.
  bool reachable = !error && fs::exists(folder / ".", error);
  if (!reachable) throw StartFolderError(place + ": the folder cannot be read (" + error.message() + ")");
}

}  // namespace

std::string StartFolderFor(const std::string& place) {
  std::error_code error;
  fs::file_status status = fs::status(PathOf(place), error);
  if (error && error != std::errc::no_such_file_or_directory)
    throw StartFolderError(place + ": " + error.message());
  if (!fs::exists(status)) throw StartFolderError(place + ": no such folder or room file");
  if (fs::is_directory(status)) {
    RequireReadableFolder(place, PathOf(place));
    return place;
  }
  if (!fs::is_regular_file(status) || !IsRoomFileName(PathOf(place)))
    throw StartFolderError(place + ": neither a game folder nor its room file " + data::kRoomFileName);
  fs::path folder = PathOf(place).parent_path();
  if (folder.empty()) folder = ".";
  RequireReadableFolder(place, folder);
  std::u8string folderName = folder.u8string();
  return std::string(folderName.begin(), folderName.end());
}

}  // namespace app
