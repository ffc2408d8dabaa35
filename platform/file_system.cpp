/*
 * Reads a whole file into a buffer sized by its length, then trims it to the bytes the read
 * returned.
 */
#include "platform/file_system.h"

namespace platform {

std::optional<std::vector<std::uint8_t>> ReadAll(FileSystem& folder, const std::string& name) {
  std::unique_ptr<OsFile> file = folder.Open(name, FileAccess::Read, false);
  if (!file) return std::nullopt;
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file->Length()));
  bytes.resize(file->ReadAt(0, bytes));
  return bytes;
}

}  // namespace platform
