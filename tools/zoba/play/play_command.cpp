// zoba play: the editor headless, on virtual time, fed by a script.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/headless_machine.h"
#include "platform/headless/headless_host.h"
#include "platform/state_folder.h"
#include "tools/zoba/command_line/dir_option.h"
#include "tools/zoba/command_line/subcommand.h"

namespace zoba {

namespace {

// The script could not be read or parsed, so nothing was run.
constexpr int kBadScript = 2;
// The program ended well, but a shot the script asked for is not on the disk.
constexpr int kShotNotWritten = 4;

struct PlayOptions {
  std::string script;
  std::string directory = ".";
};

// The whole script is read and parsed before the machine is built, so an error in its last line
// stops it before the first command runs.
int Play(const PlayOptions& options) {
  std::ifstream file(options.script, std::ios::binary);
  if (!file) {
    std::cerr << "zoba play: cannot read " << options.script << "\n";
    return kBadScript;
  }
  std::stringstream text;
  text << file.rdbuf();
  platform::headless::PlayScript script;
  try {
    script = platform::headless::ParsePlayScript(text.str());
  } catch (const platform::headless::ScriptError& error) {
    std::cerr << "zoba play: " << options.script << ": " << error.what() << "\n";
    return kBadScript;
  }
  app::HeadlessOptions machineOptions;
  machineOptions.console = &std::cout;
  // getenv gives null for an unset variable, and a string cannot be made from null, hence the
  // empty one.
  const char* comspec = std::getenv("COMSPEC");
  machineOptions.comspec = comspec ? comspec : "";
  bool shotsWritten = true;
  // A failed shot is reported and remembered, but the run goes on. The flag is captured by
  // reference and declared before the machine, so it outlives it.
  machineOptions.onShot = [&shotsWritten](const std::string& name, const platform::Video& video) {
    std::string error;
    if (platform::headless::WriteShot(name, video, error)) return;
    std::cerr << "zoba play: shot " << name << ": " << error << "\n";
    shotsWritten = false;
  };
  // The machine options get only a plain pointer to this folder. It is declared before the machine
  // and so destroyed after it.
  std::unique_ptr<platform::FileSystem> stateFolder = platform::OpenStateFolder(std::cerr);
  machineOptions.keeping = {stateFolder.get(), &std::cerr};
  app::HeadlessMachine machine(platform::MakeDirectoryFileSystem(options.directory), std::move(script),
                               std::move(machineOptions));
  int status = machine.Run();
  if (machine.RanOut()) std::cerr << "zoba play: the script ran out while the program was still running\n";
  // The machine's own failure goes first: status 3 with a lost shot stays 3, while status 0
  // becomes 4.
  return status == 0 && !shotsWritten ? kShotNotWritten : status;
}

Run AddPlayOptions(CLI::App& play) {
  // The parser fills these options after this function has returned, and the command reads them
  // later still. The returned function shares ownership and so keeps them alive.
  auto options = std::make_shared<PlayOptions>();
  play.add_option("SCRIPT", options->script, "The script: one command a line, # starts a comment")
      ->required();
  AddDirOption(play, options->directory, {.purpose = " to run in"});
  return [options] { return Play(*options); };
}

}  // namespace

Subcommand PlaySubcommand() {
  return {"play", "Run the editor headless on a script of input, on virtual time", AddPlayOptions};
}

}  // namespace zoba
