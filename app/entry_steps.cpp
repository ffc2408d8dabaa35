/*
 * Turns what can fail before the program runs into results its caller can end on: an exit status
 * from the command line, or false from entering a folder or opening the host.
 */
#include "app/entry_steps.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/build_settings.h"
#include "app/plain_help.h"
#include "app/start_folder.h"
#include "platform/current_folder.h"

namespace app {

CommandLine ReadCommandLine(int argc, const char* const* argv) {
  CLI::App line{"Edit the 25 rooms of a game folder's room file ZOBA.ROO in a window.", "zuzareve"};
  line.formatter(PlainHelp());
  CommandLine read;
  line.add_option("PLACE", read.place,
                  "A game folder, or its room file ZOBA.ROO (default: the current folder)");
  line.set_version_flag("--version",
                        "zuzareve " + std::string(Version) + '\n' + std::string(CopyrightNotice));
  try {
    line.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // The parser throws for --help and --version too; exit prints the text and returns 0 for
    // those, while its various error codes all become 2.
    read.exitStatus = line.exit(error) == 0 ? 0 : kUsageError;
  }
  return read;
}

bool EnterFolder(const std::string& folder, const std::string& place) {
  std::string cause;
  if (platform::EnterFolder(folder, cause)) return true;
  std::cerr << "zuzareve: " << place << ": " << cause << '\n';
  return false;
}

bool EnterStartFolder(const std::string& place) {
  try {
    // The place goes along so that the message names what was typed, not the folder derived from
    // it.
    return EnterFolder(StartFolderFor(place), place);
  } catch (const StartFolderError& error) {
    std::cerr << "zuzareve: " << error.what() << '\n';
  }
  return false;
}

bool OpenHost(platform::Host& host) {
  try {
    host.Open();
    return true;
  } catch (const platform::HostOpenFailed& failure) {
    std::cerr << "zuzareve: " << failure.what() << '\n';
    return false;
  }
}

}  // namespace app
