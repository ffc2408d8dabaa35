#pragma once

#include <memory>
#include <string>

#include "platform/file_system.h"
#include "platform/files.h"
#include "tests/support/temp_directory.h"

namespace demo_testing {

// The game folder that `zoba demo` writes, made once for all tests, with the
// program's own numbered files over it.
class DemoFolder {
 public:
  static const DemoFolder& Made();

  const std::string& Path() const { return directory_.Path(); }
  std::string Read(const std::string& name) const { return directory_.Read(name); }

 private:
  DemoFolder();
  testing_support::TempDirectory directory_;
};

// The program's files over a folder, as the editor opens them.
class FolderFiles {
 public:
  explicit FolderFiles(const std::string& directory)
      : disk_(platform::MakeDirectoryFileSystem(directory)), files_(*disk_) {}
  platform::Files& Files() { return files_; }

 private:
  std::unique_ptr<platform::FileSystem> disk_;
  platform::Files files_;
};

}  // namespace demo_testing
