/*
 * The first call of Made runs the command, and the folder then lives until the test program ends.
 * A failed run throws with the command's error text, and the next call tries again.
 */
#include "tests/tools/zoba/demo/demo_folder_fixture.h"

#include <stdexcept>

#include "tests/tools/zoba/command_line/zoba_runner.h"

namespace demo_testing {

DemoFolder::DemoFolder() {
  testing_support::CommandResult result = testing_support::RunZoba("demo --force " + directory_.Path());
  if (result.exitStatus != 0) throw std::runtime_error("zoba demo failed: " + result.err);
}

const DemoFolder& DemoFolder::Made() {
  static const DemoFolder folder;
  return folder;
}

}  // namespace demo_testing
