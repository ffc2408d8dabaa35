#include "platform/file_hold.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "platform/file_system.h"
#include "tests/support/temp_directory.h"

namespace platform {
namespace {

// Two editors in one game folder: each has a folder of its own on the same state folder.
class FileHoldTest : public ::testing::Test {
 protected:
  FileHoldTest() { directory.Write("GAME.journal", "records"); }

  testing_support::TempDirectory directory;
  std::unique_ptr<FileSystem> editor = MakeDirectoryFileSystem(directory.Path());
  std::unique_ptr<FileSystem> otherEditor = MakeDirectoryFileSystem(directory.Path());
};

TEST_F(FileHoldTest, OneEditorHoldsAJournalAtATimeUntilItsHoldEnds) {
  std::unique_ptr<FileHold> hold = editor->TryHold("GAME.journal");
  ASSERT_NE(hold, nullptr);
  EXPECT_EQ(otherEditor->TryHold("GAME.journal"), nullptr);
  EXPECT_EQ(editor->TryHold("GAME.journal"), nullptr) << "a second hold of the same editor";
  hold.reset();
  EXPECT_NE(otherEditor->TryHold("GAME.journal"), nullptr);
}

TEST_F(FileHoldTest, AMissingJournalHasNoHold) { EXPECT_EQ(editor->TryHold("OTHER.journal"), nullptr); }

// The hold keeps other editors out, never the journal's own reads and writes.
TEST_F(FileHoldTest, TheHolderWritesReadsEmptiesAndRemovesItsJournal) {
  std::unique_ptr<FileHold> hold = editor->TryHold("GAME.journal");
  ASSERT_NE(hold, nullptr);
  std::unique_ptr<OsFile> journal = editor->Open("GAME.journal", FileAccess::ReadWrite, false);
  ASSERT_NE(journal, nullptr);
  const std::array<std::uint8_t, 3> record{1, 2, 3};
  EXPECT_EQ(journal->WriteAt(7, record), record.size());
  journal->Sync();
  std::array<std::uint8_t, 3> read{};
  EXPECT_EQ(journal->ReadAt(7, read), read.size());
  EXPECT_EQ(read, record);
  journal->Truncate(0);
  EXPECT_EQ(journal->Length(), 0U);
  EXPECT_EQ(otherEditor->TryHold("GAME.journal"), nullptr) << "still held after the writes";
  journal.reset();
  editor->Remove("GAME.journal");
  EXPECT_EQ(otherEditor->TryHold("GAME.journal"), nullptr) << "removed by its holder";
  hold.reset();
  // Windows removes a file that is still open when its last handle closes.
  EXPECT_FALSE(directory.Exists("GAME.journal"));
}

}  // namespace
}  // namespace platform
