// Where the recovery journals are kept on POSIX: the XDG base directory rules, and one
// true line when there is no place for them.
#include "platform/state_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "tests/support/temp_directory.h"

namespace {

// A null value removes the variable, which is not the same as setting it to an empty string.
void SetOrUnset(const char* variable, const char* value) {
  if (value) {
    ::setenv(variable, value, 1);
  } else {
    ::unsetenv(variable);
  }
}

TEST(StateFolder, FollowsTheBaseDirectoryRulesAndSaysInOneLineWhyThereIsNone) {
  testing_support::TempDirectory home;
  home.Write("file", "");
  const std::string file = home.PathOf("file");
  // No folder can lie below a plain file. The message must name the file that stands in the way,
  // not the longer path that was asked for.
  const std::string belowFile = file + "/below";
  const std::string noJournal = "zuzareve: no recovery journal (";
  const std::string notKept = "); unsaved painting is not kept\n";
  // Either folder or line is empty in each case: a folder that opens is silent, and a failure
  // gives its one line and no folder.
  struct Case {
    const char* what;
    const char* xdgStateHome;
    const char* home;
    std::string folder;
    std::string line;
  } cases[] = {
      {"an absolute XDG_STATE_HOME", home.Path().c_str(), nullptr, home.PathOf("zuzareve"), ""},
      {"a relative XDG_STATE_HOME is ignored", "state", home.Path().c_str(),
       home.Path() + "/.local/state/zuzareve", ""},
      {"XDG_STATE_HOME names a file", file.c_str(), nullptr, "",
       noJournal + file + " is a file, not a folder" + notKept},
      {"a file among its folders", belowFile.c_str(), nullptr, "",
       noJournal + file + " is a file, not a folder" + notKept},
      {"a relative XDG_STATE_HOME and no HOME", "state", nullptr, "",
       noJournal + "XDG_STATE_HOME is not an absolute path and HOME is not set" + notKept},
      {"neither", nullptr, nullptr, "", noJournal + "neither XDG_STATE_HOME nor HOME is set" + notKept},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both variables are set or removed for every case, because the environment belongs to the
    // whole process and a value from the case before would otherwise still count.
    SetOrUnset("XDG_STATE_HOME", c.xdgStateHome);
    SetOrUnset("HOME", c.home);
    std::ostringstream terminal;
    std::unique_ptr<platform::FileSystem> folder = platform::OpenStateFolder(terminal);
    // A null result is read as an empty path, so one comparison covers both outcomes.
    EXPECT_EQ(folder ? folder->HostPath() : "", c.folder);
    EXPECT_EQ(terminal.str(), c.line);
  }
}

}  // namespace
