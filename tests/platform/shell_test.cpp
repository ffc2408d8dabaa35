/*
 * Shell commands run on a Pc whose surroundings are all under the test's control: a host with a
 * false clock and queued keys, files in a temporary directory, and a console that is a string
 * stream. The results are read back from the files, from the console text and from the rows noted
 * at each Present. With no interpreter named, COPY and TYPE give the messages checked here; with
 * one named, the command line is handed to that program.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "platform/pc.h"
#include "platform/run_time_error.h"
#include "tests/support/run_time_errors.h"
#include "tests/support/temp_directory.h"

namespace platform {
namespace {

class QuietHost final : public Host {
 public:
  void Open() override {}
  // Hands over at most one key a poll, the oldest first, so several queued keys arrive one after
  // another.
  void PollEvents(std::vector<InputEvent>& events) override {
    if (!keys.empty()) {
      events.push_back(keys.front());
      keys.erase(keys.begin());
    }
  }
  std::int64_t NowMicros() override { return now; }
  // Time jumps to the asked moment without real waiting, and the maximum keeps the clock from
  // running backwards when that moment has passed.
  void SleepUntilMicros(std::int64_t micros) override { now = std::max(now, micros); }
  // A key may come at any refresh.
  void WaitForInputUntilMicros(std::int64_t /*micros*/) override {}
  void Present(const Frame& frame) override {
    // Rows count from 1. Each is stored as a string of its own, so what was shown at this moment
    // stays on record when the screen changes later.
    firstRows.emplace_back(frame.video.TextRow(1));
    lastRows.emplace_back(frame.video.TextRow(Video::kTextRows));
  }

  std::int64_t now = 0;
  std::vector<InputEvent> keys;
  std::vector<std::string> firstRows;
  std::vector<std::string> lastRows;
};

class ShellTest : public ::testing::Test {
 protected:
  Pc& MakePc(std::string comspec = "") {
    pc = std::make_unique<Pc>(host, *fileSystem, console, PcSettings{true, std::move(comspec)});
    return *pc;
  }

  QuietHost host;
  testing_support::TempDirectory directory;
  // Needs the directory's path, so it must stay declared after directory.
  std::unique_ptr<FileSystem> fileSystem = MakeDirectoryFileSystem(directory.Path());
  std::ostringstream console;
  // Declared last and so destroyed first, while the host, file system and console it was built on
  // still exist.
  std::unique_ptr<Pc> pc;
};

TEST_F(ShellTest, CopyMakesAByteIdenticalCopy) {
  // The length is given because the text starts with a zero byte, which would otherwise end it at
  // once. The 0x1A is the old DOS end-of-file mark, where a copy made as text could stop short.
  std::string bytes("\x00\x01room\r\n\x1A\xFF", 10);
  directory.Write("ZOBA.ROO", bytes);
  // The target exists already, so the copy must also replace a file.
  directory.Write("ZOBAROO.BAK", "");
  MakePc().RunShellCommand("COPY ZOBA.ROO ZOBAROO.BAK");
  EXPECT_EQ(directory.Read("ZOBAROO.BAK"), bytes);
  EXPECT_NE(console.str().find("1 file(s) copied"), std::string::npos);
}

TEST_F(ShellTest, CopyOfAMissingFileSaysSoAndMakesNothing) {
  MakePc().RunShellCommand("copy NONE.ROO OUT.BAK");
  EXPECT_FALSE(directory.Exists("OUT.BAK"));
  EXPECT_NE(console.str().find("File not found - NONE.ROO"), std::string::npos);
}

TEST_F(ShellTest, TypeThroughMoreStopsAfterEachScreenful) {
  std::string text;
  for (int line = 1; line <= 30; ++line) text += "line " + std::to_string(line) + "\r\n";
  directory.Write("HELP.TXT", text);
  Pc& machine = MakePc();
  // The key is queued beforehand, as the command returns only when all is shown. One is enough: 24
  // of the 30 lines come before the prompt, and the other 6 fit after it.
  host.keys = {KeyEvent{' ', 57}};
  machine.RunShellCommand("TYPE HELP.TXT |MORE");
  std::string shown = console.str();
  std::size_t more = shown.find("-- More --");
  ASSERT_NE(more, std::string::npos);
  EXPECT_NE(shown.rfind("line 24\n", more), std::string::npos);
  EXPECT_EQ(shown.find("line 25"), shown.find("line 25", more));
  EXPECT_NE(shown.find("line 30"), std::string::npos);
  ASSERT_FALSE(host.lastRows.empty());
  EXPECT_EQ(host.firstRows.front().substr(0, 7), "line 1 ") << "the whole first screenful stays shown";
  EXPECT_EQ(host.lastRows.front().substr(0, 11), "-- More -- ");
  EXPECT_EQ(machine.Display().TextRow(Video::kTextRows - 1).substr(0, 8), "line 30 ");
  EXPECT_EQ(machine.Display().TextRow(1).substr(0, 8), "line 7  ") << "the prompt went again";
}

TEST_F(ShellTest, AMissingHelpFileGivesTheShellsOwnMessage) {
  MakePc().RunShellCommand("TYPE ZUZAREVE.TXT |MORE");
  EXPECT_NE(console.str().find("File not found - ZUZAREVE.TXT"), std::string::npos);
}

TEST_F(ShellTest, ACommandLineOver124CharactersIsAnIllegalFunctionCall) {
  Pc& machine = MakePc();
  // "TYPE " is 5 characters, so 119 more make exactly 124 and pass; the 120 below make 125 and
  // fail.
  machine.RunShellCommand("TYPE " + std::string(119, 'A'));
  EXPECT_EQ(testing_support::ErrorCodeOf([&] { machine.RunShellCommand("TYPE " + std::string(120, 'A')); }),
            ErrorCode::IllegalFunctionCall);
}

TEST_F(ShellTest, ANamedInterpreterGetsSlashCAndTheCommandLineInItsFolder) {
  // The program named here leaves its arguments in args.txt, joined by a bar: the whole command
  // line must arrive as one argument after /C.
  MakePc(ZZ_ARGUMENT_ECHO).RunShellCommand("COPY ZOBA.ROO ZOBAROO.BAK");
  EXPECT_EQ(directory.Read("args.txt"), "/C|COPY ZOBA.ROO ZOBAROO.BAK");
}

TEST_F(ShellTest, AnInterpreterThatCannotStartIsAnIllegalFunctionCall) {
  EXPECT_EQ(testing_support::ErrorCodeOf(
                [&] { MakePc(directory.PathOf("no-such-interpreter")).RunShellCommand("TYPE X"); }),
            ErrorCode::IllegalFunctionCall);
}

}  // namespace
}  // namespace platform
