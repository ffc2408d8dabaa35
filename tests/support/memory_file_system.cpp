/*
 * Keeps a folder as a map from names to bytes. An open file holds a reference to its bytes in the
 * map, so a write shows at once in Contents and in other open files of that name. Adding names
 * leaves the references of a std::map valid, but removing a name ends them, so a file must not be
 * used after its name is removed.
 */
#include "tests/support/memory_file_system.h"

#include <algorithm>

namespace testing_support {

namespace {

class MemoryFile final : public platform::OsFile {
 public:
  explicit MemoryFile(std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}

  std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> into) override {
    // Besides giving 0 at the end, this keeps the subtraction below from wrapping. Of 10 bytes, a
    // read of 4 at offset 8 gets 2.
    if (offset >= bytes_.size()) return 0;
    std::size_t count = std::min<std::size_t>(into.size(), bytes_.size() - offset);
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), count, into.begin());
    return count;
  }
  std::size_t WriteAt(std::uint64_t offset, std::span<const std::uint8_t> from) override {
    // Writing past the end fills the gap with zeros: 2 bytes at offset 5 of a 3-byte file make it
    // 7 long, with zeros at 3 and 4.
    if (bytes_.size() < offset + from.size()) bytes_.resize(offset + from.size());
    std::copy(from.begin(), from.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
    return from.size();
  }
  std::uint64_t Length() override { return bytes_.size(); }
  void Truncate(std::uint64_t length) override { bytes_.resize(length); }
  void Sync() override {}

 private:
  std::vector<std::uint8_t>& bytes_;
};

}  // namespace

std::unique_ptr<platform::FileHold> MemoryFileSystem::TryHold(const std::string& name) {
  // Just a file that exists can be held; for other names the caller gets null.
  if (!files_.contains(name)) return nullptr;
  return held_.TryHold(name);
}

// The access asked for is ignored, so a file opened for reading can be written too.
std::unique_ptr<platform::OsFile> MemoryFileSystem::Open(const std::string& name, platform::FileAccess,
                                                         bool create) {
  auto found = files_.find(name);
  if (found == files_.end()) {
    if (!create) return nullptr;
    found = files_.emplace(name, std::vector<std::uint8_t>{}).first;
  }
  return std::make_unique<MemoryFile>(found->second);
}

void MemoryFileSystem::Replace(const std::string& name, std::span<const std::uint8_t> bytes) {
  // Makes the name when it is new, and otherwise refills the same vector, so files already open
  // see the new bytes.
  files_[name].assign(bytes.begin(), bytes.end());
}

std::vector<std::string> MemoryFileSystem::List() {
  std::vector<std::string> names;
  for (const auto& [name, bytes] : files_) names.push_back(name);
  return names;
}

}  // namespace testing_support
