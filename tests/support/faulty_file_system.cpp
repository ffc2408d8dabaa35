/*
 * Passes file calls on to a real directory but makes writes, syncs, opens for writing and removals
 * fail as the faults say. Each opened file is wrapped, and its writes draw on one byte budget that
 * the whole file system shares through Allow. The wrapper keeps a reference to the live faults
 * instead of a copy, so a fault set after opening still takes effect. For the same reason the file
 * system must outlive the files it opened.
 */
#include "tests/support/faulty_file_system.h"

#include <algorithm>

namespace testing_support {

namespace {

class FaultyFile final : public platform::OsFile {
 public:
  FaultyFile(std::unique_ptr<platform::OsFile> inner, FaultyFileSystem& disk, const Faults& faults)
      : inner_(std::move(inner)), disk_(disk), faults_(faults) {}

  std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes) override {
    return inner_->ReadAt(offset, bytes);
  }
  // Writes as much as the budget allows and returns that count, so a full disk shows as a short
  // write and not as an error. With 10 bytes left, 6 bytes at offset 0 leave 4; the same 6 written
  // again cost nothing; 8 bytes at offset 6 then write 4.
  std::size_t WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    // Bytes put back where the disk has just taken some need no new room on it.
    bool rewrite = offset >= lastOffset_ && offset + bytes.size() <= lastOffset_ + lastBytes_;
    std::size_t allowed = rewrite ? bytes.size() : disk_.Allow(bytes.size());
    std::size_t written = inner_->WriteAt(offset, bytes.first(allowed));
    // A rewrite keeps the remembered range, so rewriting a part of it does not shrink what may be
    // written over again.
    if (!rewrite) {
      lastOffset_ = offset;
      lastBytes_ = written;
    }
    return written;
  }
  std::uint64_t Length() override { return inner_->Length(); }
  void Truncate(std::uint64_t length) override { inner_->Truncate(length); }
  void Sync() override {
    if (faults_.syncFailure) platform::Raise(*faults_.syncFailure);
    inner_->Sync();
  }

 private:
  std::unique_ptr<platform::OsFile> inner_;
  FaultyFileSystem& disk_;
  const Faults& faults_;
  std::uint64_t lastOffset_ = 0;
  std::size_t lastBytes_ = 0;
};

}  // namespace

FaultyFileSystem::FaultyFileSystem(std::string directory)
    : inner_(platform::MakeDirectoryFileSystem(std::move(directory))) {}

std::unique_ptr<platform::OsFile> FaultyFileSystem::Open(const std::string& name, platform::FileAccess access,
                                                         bool create) {
  bool refused = std::find(faults_.readOnly.begin(), faults_.readOnly.end(), name) != faults_.readOnly.end();
  if (access == platform::FileAccess::ReadWrite && refused)
    platform::Raise(platform::ErrorCode::PathFileAccessError);
  // With a create failure set, a file that is already there still opens; the error comes just for
  // a name that would have to be made.
  if (create && faults_.createFailure) {
    auto existing = inner_->Open(name, access, false);
    if (!existing) platform::Raise(*faults_.createFailure);
    return std::make_unique<FaultyFile>(std::move(existing), *this, faults_);
  }
  auto file = inner_->Open(name, access, create);
  if (!file) return nullptr;
  return std::make_unique<FaultyFile>(std::move(file), *this, faults_);
}

void FaultyFileSystem::Replace(const std::string& name, std::span<const std::uint8_t> bytes) {
  if (faults_.createFailure) platform::Raise(*faults_.createFailure);
  // All or nothing: when the bytes do not fit, the old file stays as it was. Allow has by then
  // used up what was left, so with 5 bytes free and 8 asked the budget ends at 0.
  if (Allow(bytes.size()) < bytes.size()) platform::Raise(platform::ErrorCode::DiskFull);
  inner_->Replace(name, bytes);
}

void FaultyFileSystem::Remove(const std::string& name) {
  if (std::find(faults_.unremovable.begin(), faults_.unremovable.end(), name) != faults_.unremovable.end())
    platform::Raise(platform::ErrorCode::PathFileAccessError, "operation not permitted");
  inner_->Remove(name);
}

std::size_t FaultyFileSystem::Allow(std::size_t asked) {
  if (!faults_.bytesBeforeFull) return asked;
  // The smaller of the two is taken, so the unsigned budget stops at 0 and cannot wrap around.
  std::size_t allowed = std::min<std::uint64_t>(asked, *faults_.bytesBeforeFull);
  *faults_.bytesBeforeFull -= allowed;
  return allowed;
}

}  // namespace testing_support
