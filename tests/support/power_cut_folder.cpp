/*
 * Simulates a disk cache with two sets of contents: current_ is what the program reads and writes,
 * synced_ what would survive a power cut. A write changes the first alone, and a sync copies the
 * whole file into the second. Replace and Remove change both at once, so they count as lasting
 * without a sync. PowerCut works out what survives and makes both sets equal to it.
 */
#include "tests/support/power_cut_folder.h"

#include <algorithm>

namespace testing_support {

class SyncedFile final : public platform::OsFile {
 public:
  SyncedFile(std::unique_ptr<platform::OsFile> inner, PowerCutFolder& folder, std::string name)
      : inner_(std::move(inner)), folder_(folder), name_(std::move(name)) {}

  std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes) override {
    return inner_->ReadAt(offset, bytes);
  }
  std::size_t WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    return inner_->WriteAt(offset, bytes);
  }
  std::uint64_t Length() override { return inner_->Length(); }
  void Truncate(std::uint64_t length) override { inner_->Truncate(length); }
  // The folder records the sync under the name the file was opened with; the inner file is not
  // asked.
  void Sync() override { folder_.Synced(name_); }

 private:
  std::unique_ptr<platform::OsFile> inner_;
  PowerCutFolder& folder_;
  std::string name_;
};

std::unique_ptr<platform::OsFile> PowerCutFolder::Open(const std::string& name, platform::FileAccess access,
                                                       bool create) {
  std::unique_ptr<platform::OsFile> file = current_.Open(name, access, create);
  if (!file) return nullptr;
  return std::make_unique<SyncedFile>(std::move(file), *this, name);
}

void PowerCutFolder::Replace(const std::string& name, std::span<const std::uint8_t> bytes) {
  current_.Replace(name, bytes);
  // This does not raise the count that Syncs gives.
  synced_[name].assign(bytes.begin(), bytes.end());
}

void PowerCutFolder::Remove(const std::string& name) {
  current_.Remove(name);
  synced_.erase(name);
}

void PowerCutFolder::Synced(const std::string& name) {
  synced_[name] = current_.Contents()[name];
  ++syncs_;
}

void PowerCutFolder::PowerCut(std::size_t tornBytes) {
  std::map<std::string, std::vector<std::uint8_t>> after;
  for (const auto& [name, bytes] : current_.Contents()) {
    auto synced = synced_.find(name);
    // A file that was never synced or replaced is gone after the cut.
    if (synced == synced_.end()) continue;
    std::vector<std::uint8_t> kept = synced->second;
    // Bytes survive beyond the last sync just where the synced ones still stand unchanged before
    // them; a file changed earlier on or cut short goes back to its synced state. With AB synced
    // and ABCDE current, 2 torn bytes leave ABCD and 9 leave ABCDE.
    bool appended = bytes.size() > kept.size() && std::equal(kept.begin(), kept.end(), bytes.begin());
    if (appended) {
      std::size_t extra = std::min(tornBytes, bytes.size() - kept.size());
      kept.insert(kept.end(), bytes.begin() + static_cast<std::ptrdiff_t>(kept.size()),
                  bytes.begin() + static_cast<std::ptrdiff_t>(kept.size() + extra));
    }
    after[name] = std::move(kept);
  }
  // Copied first, as the move below empties after. This replaces the map that open files refer
  // into, so files opened before the cut must not be used after it.
  current_.Contents() = after;
  synced_ = std::move(after);
}

}  // namespace testing_support
