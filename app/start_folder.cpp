#include "app/start_folder.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "data/game_file_names.h"

namespace app {

namespace {

namespace fs = std::filesystem;

bool IsRoomFileName(const fs::path& path) {
  std::string name = path.filename().string();
  std::string wanted = data::kRoomFileName;
  return std::equal(name.begin(), name.end(), wanted.begin(), wanted.end(), [](char a, char b) {
    return (a >= 'a' && a <= 'z' ? static_cast<char>(a - 'a' + 'A') : a) == b;
  });
}

// A folder is worked in only when its names can be listed and its files reached.
void RequireReadableFolder(const std::string& place, const std::string& folder) {
  if (access(folder.c_str(), R_OK | X_OK) != 0)
    throw StartFolderError(place + ": the folder cannot be read (" + std::strerror(errno) + ")");
}

}  // namespace

std::string StartFolderFor(const std::string& place) {
  std::error_code error;
  fs::file_status status = fs::status(place, error);
  if (error && error != std::errc::no_such_file_or_directory)
    throw StartFolderError(place + ": " + error.message());
  if (!fs::exists(status)) throw StartFolderError(place + ": no such folder or room file");
  if (fs::is_directory(status)) {
    RequireReadableFolder(place, place);
    return place;
  }
  if (!fs::is_regular_file(status) || !IsRoomFileName(place))
    throw StartFolderError(place + ": neither a game folder nor its room file " + data::kRoomFileName);
  fs::path folder = fs::path(place).parent_path();
  std::string folderName = folder.empty() ? std::string(".") : folder.string();
  RequireReadableFolder(place, folderName);
  return folderName;
}

}  // namespace app
