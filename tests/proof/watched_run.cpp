/*
 * Runs the whole program on the caller's file system, wrapped so that an opened room file reports
 * its reads, writes and syncs to a Watcher while other files pass through bare. RunWatched links
 * watcher and machine, runs to the end and copies the results out before the machine is destroyed.
 * The wrappers hold plain references, so disk and watcher must outlive the call.
 */
#include "tests/proof/watched_run.h"

#include <cctype>
#include <memory>
#include <sstream>

#include "app/headless_machine.h"
#include "data/game_file_names.h"

namespace proof_testing {

namespace {

// Upper-cases only the given name, so a match relies on the constant holding no lower-case
// letters.
bool IsRoomFile(const std::string& name) {
  constexpr std::string_view kRoomFileName = data::kRoomFileName;
  if (name.size() != kRoomFileName.size()) return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    // The cast matters because toupper is undefined for a negative char.
    if (std::toupper(static_cast<unsigned char>(name[i])) != kRoomFileName[i]) return false;
  }
  return true;
}

class WatchedFile final : public platform::OsFile {
 public:
  WatchedFile(std::unique_ptr<platform::OsFile> inner, Watcher& watcher)
      : inner_(std::move(inner)), watcher_(watcher) {}

  std::size_t ReadAt(std::uint64_t offset, std::span<std::uint8_t> bytes) override {
    // Reports the size asked for, before the read, which may deliver fewer bytes.
    watcher_.RoomFileRead(offset, bytes.size());
    return inner_->ReadAt(offset, bytes);
  }
  std::size_t WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    watcher_.RoomFileWriting(offset);
    std::size_t written = inner_->WriteAt(offset, bytes);
    // Only the part the disk took is reported: if 31 of 384 bytes were written, the watcher gets
    // those 31. If the inner write throws, it has heard RoomFileWriting and nothing more.
    watcher_.RoomFileWritten(offset, bytes.first(written));
    return written;
  }
  std::uint64_t Length() override { return inner_->Length(); }
  void Truncate(std::uint64_t length) override { inner_->Truncate(length); }
  void Sync() override {
    // The report follows the inner sync, so a sync that throws is not reported as done.
    inner_->Sync();
    watcher_.RoomFileSynced();
  }

 private:
  std::unique_ptr<platform::OsFile> inner_;
  Watcher& watcher_;
};

// The program's folder, with the room file's traffic reported to the watcher.
class WatchedFileSystem final : public platform::FileSystem {
 public:
  WatchedFileSystem(platform::FileSystem& inner, Watcher& watcher) : inner_(inner), watcher_(watcher) {}

  std::unique_ptr<platform::OsFile> Open(const std::string& name, platform::FileAccess access,
                                         bool create) override {
    auto file = inner_.Open(name, access, create);
    // A null file must go back unwrapped, because WatchedFile calls its inner file without
    // checking it.
    if (!file || !IsRoomFile(name)) return file;
    return std::make_unique<WatchedFile>(std::move(file), watcher_);
  }
  void Replace(const std::string& name, std::span<const std::uint8_t> bytes) override {
    inner_.Replace(name, bytes);
  }
  void Remove(const std::string& name) override { inner_.Remove(name); }
  std::unique_ptr<platform::FileHold> TryHold(const std::string& name) override {
    return inner_.TryHold(name);
  }
  std::vector<std::string> List() override { return inner_.List(); }
  std::string HostPath() const override { return inner_.HostPath(); }

 private:
  platform::FileSystem& inner_;
  Watcher& watcher_;
};

}  // namespace

RunOutcome RunWatched(platform::FileSystem& disk, platform::headless::PlayScript script, Watcher& watcher,
                      platform::FileSystem* stateFolder) {
  // Declared before the machine, so that it outlives it: the options carry its address.
  std::ostringstream terminal;
  app::HeadlessOptions options;
  options.onRefresh = [&watcher](std::int64_t refresh) { watcher.Refreshed(refresh); };
  options.keeping = {stateFolder, &terminal};
  app::HeadlessMachine machine(std::make_unique<WatchedFileSystem>(disk, watcher), std::move(script),
                               std::move(options));
  // Must precede Run, since Program() dereferences a pointer that is null until Watch sets it.
  watcher.Watch(machine.State());
  RunOutcome outcome;
  outcome.exitStatus = machine.Run();
  outcome.ranOut = machine.RanOut();
  outcome.console = machine.Console();
  outcome.refreshes = machine.Refresh();
  outcome.terminal = terminal.str();
  outcome.editor = machine.State().editor;
  outcome.titleNotice = machine.State().pc.TitleNotice();
  return outcome;
}

RunOutcome RunProgram(platform::FileSystem& disk, const std::string& script,
                      platform::FileSystem* stateFolder) {
  Watcher nobody;
  return RunWatched(disk, platform::headless::ParsePlayScript(script), nobody, stateFolder);
}

}  // namespace proof_testing
