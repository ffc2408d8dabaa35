/*
 * Fills a hidden sibling folder and renames it into place, after checking that the target is free
 * or may be replaced. A failure on the way removes the staging folder.
 */
#include "tools/zoba/folder/staged_folder.h"

#include "tools/zoba/folder/game_folder.h"

namespace zoba {

namespace {

namespace fs = std::filesystem;

// "a/demo" with ".part" gives "a/.demo.part"; sharing the parent folder lets the final step be a
// rename.
fs::path Beside(const fs::path& folder, const std::string& suffix) {
  return folder.parent_path() / ("." + folder.filename().string() + suffix);
}

void CheckReplaceable(const fs::path& folder, bool replace, const fs::path& marker) {
  if (!fs::exists(folder)) return;
  if (!replace) throw ToolError(folder.string() + ": exists already (--force replaces it)");
  bool ours = fs::is_directory(folder) && (fs::is_empty(folder) || fs::exists(folder / marker));
  if (!ours)
    throw ToolError(folder.string() + ": not an export folder (no " + marker.string() + "), left as it is");
}

}  // namespace

void WriteFolderWhole(const fs::path& given, bool replace, const fs::path& marker,
                      const std::function<void(const fs::path& staging)>& fill) {
  fs::path folder = fs::absolute(given).lexically_normal();
  // A closing slash leaves an empty last name, so "out/" becomes "out".
  if (folder.filename().empty()) folder = folder.parent_path();
  CheckReplaceable(folder, replace, marker);
  fs::path staging = Beside(folder, ".part");
  fs::path old = Beside(folder, ".old");
  try {
    // Clears what a broken-off run may have left.
    fs::remove_all(staging);
    fs::create_directory(staging);
    fill(staging);
    if (fs::exists(folder)) {
      // The existing folder is moved aside, and deleted only once the new one has its name.
      fs::remove_all(old);
      fs::rename(folder, old);
    }
    fs::rename(staging, folder);
    fs::remove_all(old);
  } catch (const fs::filesystem_error& error) {
    // With an error code the removal does not throw, so the first error is the one told.
    std::error_code ignored;
    fs::remove_all(staging, ignored);
    throw ToolError(given.string() + ": " + error.code().message());
  } catch (...) {
    std::error_code ignored;
    fs::remove_all(staging, ignored);
    throw;
  }
}

}  // namespace zoba
