#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "app/program.h"
#include "platform/file_system.h"
#include "platform/headless/play_script.h"

namespace proof_testing {

// What a test sees of a running program: the room file's reads, writes and syncs as
// they reach the disk, and the program's state at the start of every refresh, when
// the frame is shown and before the refresh's input arrives.
class Watcher {
 public:
  virtual ~Watcher() = default;

  void Watch(const app::Program& program) { program_ = &program; }

  virtual void RoomFileRead(std::uint64_t /*offset*/, std::size_t /*bytes*/) {}
  // Before the bytes go to the disk, which may then take only some of them.
  virtual void RoomFileWriting(std::uint64_t /*offset*/) {}
  virtual void RoomFileWritten(std::uint64_t /*offset*/, std::span<const std::uint8_t> /*bytes*/) {}
  virtual void RoomFileSynced() {}
  virtual void Refreshed(std::int64_t /*refresh*/) {}

 protected:
  const app::Program& Program() const { return *program_; }

 private:
  const app::Program* program_ = nullptr;
};

struct RunOutcome {
  int exitStatus = 0;
  bool ranOut = false;
  std::string console;
  // What the program told the terminal beside its screens.
  std::string terminal;
  // The refresh at which the program ended.
  std::int64_t refreshes = 0;
  // The editor as the program left it: after a kill, what was on the screen.
  editor::EditorState editor;
  // What the window's title said at the end beside the program's name.
  std::string titleNotice;
};

// Runs the whole program headless on the disk, fed by the script, as `zoba play` does,
// with the watcher looking on. COMSPEC is unset: the built-in command shell runs.
// With a state folder, unsaved painting is kept in its recovery journal.
RunOutcome RunWatched(platform::FileSystem& disk, platform::headless::PlayScript script, Watcher& watcher,
                      platform::FileSystem* stateFolder = nullptr);

// The same without anyone watching.
RunOutcome RunProgram(platform::FileSystem& disk, const std::string& script,
                      platform::FileSystem* stateFolder = nullptr);

}  // namespace proof_testing
