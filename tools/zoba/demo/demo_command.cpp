// zoba demo: a complete game folder of our own making.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "tools/zoba/command_line/subcommand.h"
#include "tools/zoba/demo/demo_folder.h"
#include "tools/zoba/folder/game_folder.h"

namespace zoba {

namespace {

namespace fs = std::filesystem;

struct DemoOptions {
  std::string directory;
  bool force = false;
};

// Folds only the letters A to Z, whatever the locale. The sizes are compared first because
// std::equal reads as many characters of b as a has.
bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
  auto lower = [](char ch) { return static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch); };
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

// The editor finds its files under names that differ only in case, so such a file
// counts as there.
void RefuseExistingFiles(const fs::path& directory, const std::vector<DemoFile>& files) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(directory, error)) {
    std::string name = entry.path().filename().string();
    for (const DemoFile& file : files) {
      if (SameNameIgnoringCase(name, file.name)) {
        throw ToolError((directory / name).string() + " exists; give --force to overwrite it");
      }
    }
  }
}

// An existing file loses its old contents. Closing before the test matters: it writes out what is
// still buffered, so a full disk shows in the stream's state, as does a file that could not be
// opened.
void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  if (!out) throw ToolError(path.string() + ": cannot be written");
}

// The order keeps failures harmless: all files are built in memory before the folder is touched,
// and all names are checked before the first file is written. A mistake in a source thus leaves no
// folder behind, and a refusal leaves the existing files as they were.
int Demo(const DemoOptions& options) {
  std::vector<DemoFile> files = BuildDemoFolder();
  fs::path directory(options.directory);
  std::error_code error;
  // The error code is not looked at, since what counts is whether the folder is there afterwards;
  // one that existed before is just as good.
  fs::create_directories(directory, error);
  if (!fs::is_directory(directory)) throw ToolError(options.directory + ": cannot make this folder");
  if (!options.force) RefuseExistingFiles(directory, files);
  for (const DemoFile& file : files) WriteFile(directory / file.name, file.bytes);
  return 0;
}

// CLI11 writes into the options while it parses, after this function has returned. The returned
// callable holds the shared pointer, which keeps them alive until the work reads them.
Run AddDemoOptions(CLI::App& demo) {
  auto options = std::make_shared<DemoOptions>();
  demo.add_option("DIR", options->directory, "The folder to write (made when missing)")->required();
  demo.add_flag("--force", options->force, "Overwrite the game files already there");
  return [options] { return Demo(*options); };
}

}  // namespace

Subcommand DemoSubcommand() {
  return {"demo", "Write a complete demo game folder: rooms, font, tile sheets, title, help", AddDemoOptions};
}

}  // namespace zoba
