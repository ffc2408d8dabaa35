/*
 * Drives numbered files through a file system that works in a temporary directory and can be told
 * to fail. A test prepares a file, opens it under a number, then moves, reads or writes, and
 * compares the results with the bytes left in the directory. Failures are injected through the
 * disk, and the error code raised is compared with the expected one.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <iterator>

#include "platform/run_time_error.h"
#include "tests/support/faulty_file_system.h"
#include "tests/support/run_time_errors.h"
#include "tests/support/temp_directory.h"
#include "tests/support/under_wine.h"

namespace platform {
namespace {

class FilesTest : public ::testing::Test {
 protected:
  // The order matters: the disk is built on the directory's path and files on the disk, and they
  // are destroyed in reverse.
  testing_support::TempDirectory directory;
  testing_support::FaultyFileSystem disk{directory.Path()};
  Files files{disk};
};

TEST_F(FilesTest, OpenForBytesCreatesAMissingFileEmpty) {
  files.OpenForBytes("NEW.ROO", 1);
  EXPECT_EQ(files.FileLength(1), 0U);
  EXPECT_TRUE(directory.Exists("NEW.ROO"));
}

TEST_F(FilesTest, WordsAreLittleEndianAndReadAsZeroPastTheEnd) {
  directory.Write("W.BIN", std::string("\x34\x12\xFE", 3));
  files.OpenForBytes("W.BIN", 1);
  // Positions count from 1, so this is the first byte; 34 12 then reads as 0x1234.
  files.SeekByte(1, 1);
  EXPECT_EQ(files.ReadWord(1), 0x1234);
  EXPECT_EQ(files.ReadWord(1), 0x00FE) << "one byte before the end: that byte, then 0";
  EXPECT_EQ(files.ReadWord(1), 0);
  files.SeekByte(1, 2);
  // -2 is stored as FE FF and replaces the second and third bytes.
  files.WriteWord(1, -2);
  files.CloseFile(1);
  EXPECT_EQ(directory.Read("W.BIN"), std::string("\x34\xFE\xFF", 3));
}

TEST_F(FilesTest, ARunOfWordsIsLittleEndianWithZerosPastTheEnd) {
  directory.Write("R.BIN", std::string("\x01\x02\x03\x04\x05\x06\x07", 7));
  files.OpenForBytes("R.BIN", 1);
  struct Case {
    std::int64_t start;
    std::vector<std::int16_t> words;
  };
  const std::vector<Case> cases = {
      {1, {0x0201, 0x0403, 0x0605, 0x0007}},
      {2, {0x0302, 0x0504, 0x0706, 0}},
      {7, {0x0007, 0, 0, 0}},
      {8, {0, 0, 0, 0}},
      {30, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    files.SeekByte(1, c.start);
    // Filled with -1 so that a word left unwritten past the end would show, since zeros are
    // expected there.
    std::vector<std::int16_t> run(4, -1);
    files.ReadWords(1, run);
    EXPECT_EQ(run, c.words) << "from byte " << c.start;
  }
  files.SeekByte(1, 1);
  std::vector<std::int16_t> two(2);
  files.ReadWords(1, two);
  // Two words took four bytes, so the next one is made of bytes 5 and 6.
  EXPECT_EQ(files.ReadWord(1), 0x0605) << "the position follows the run";
}

TEST_F(FilesTest, WritingPastTheEndExtendsTheFile) {
  files.OpenForBytes("X.BIN", 1);
  // The file is still empty. A word at byte 5 fills bytes 5 and 6, which makes the length 6.
  files.SeekByte(1, 5);
  files.WriteWord(1, 0x0102);
  EXPECT_EQ(files.FileLength(1), 6U);
}

TEST_F(FilesTest, ErrorNumbersOfNamesAndOpenFiles) {
  directory.Write("HERE.TXT", "x");
  struct Case {
    const char* what;
    std::function<void()> operation;
    ErrorCode expected;
  };
  // The cases share one Files object and run in order, and numbers opened by one stay open for the
  // next. Those whose opening succeeds therefore use 4, 6 and 7, while 5 can be repeated because
  // its openings fail.
  const std::vector<Case> cases = {
      {"missing file read", [&] { files.OpenForReading("NONE.DAT", 3); }, ErrorCode::FileNotFound},
      {"missing file deleted", [&] { files.DeleteFile("NONE.DAT"); }, ErrorCode::FileNotFound},
      {"seek before the first byte",
       [&] {
         files.OpenForBytes("HERE.TXT", 4);
         files.SeekByte(4, 0);
       },
       ErrorCode::BadRecordNumber},
      {"forbidden character", [&] { files.OpenForBytes("A+B.TXT", 5); }, ErrorCode::BadFileName},
      {"control character", [&] { files.OpenForBytes("A\tB", 5); }, ErrorCode::BadFileName},
      {"wildcard when opening", [&] { files.OpenForReading("*.TXT", 5); }, ErrorCode::BadFileName},
      {"drive that does not exist", [&] { files.OpenForReading("Q:HERE.TXT", 5); },
       ErrorCode::DeviceUnavailable},
      {"number already open",
       [&] {
         files.OpenForReading("HERE.TXT", 6);
         // The first opening succeeds; the second, under the same number, raises the error.
         files.OpenForReading("HERE.TXT", 6);
       },
       ErrorCode::FileAlreadyOpen},
      {"deleting an open file",
       [&] {
         files.OpenForBytes("HERE.TXT", 7);
         files.DeleteFile("HERE.TXT");
       },
       ErrorCode::FileAlreadyOpen},
      {"folder that does not exist", [&] { files.OpenForBytes("NOWHERE\\X.TXT", 8); },
       ErrorCode::PathNotFound},
  };
  for (const Case& c : cases) EXPECT_EQ(testing_support::ErrorCodeOf(c.operation), c.expected) << c.what;
}

TEST_F(FilesTest, AFileThatMayNotBeWrittenOpensForReadingOnly) {
  directory.Write("RO.ROO", "abcd");
  disk.Injected().readOnly = {"RO.ROO"};
  // Opening does not fail although writing is refused; the error comes only with the first write.
  files.OpenForBytes("RO.ROO", 1);
  files.SeekByte(1, 1);
  EXPECT_EQ(files.ReadWord(1), 'a' | ('b' << 8));
  EXPECT_EQ(testing_support::ErrorCodeOf([&] { files.WriteWord(1, 1); }), ErrorCode::PathFileAccessError);
  EXPECT_EQ(directory.Read("RO.ROO"), "abcd");
}

TEST_F(FilesTest, AFullDiskStopsAtAWholeWord) {
  files.OpenForBytes("F.BIN", 1);
  // The first word uses two of the three bytes. The second gets one byte onto the disk before it
  // fails, and that byte must be taken off again.
  disk.Injected().bytesBeforeFull = 3;
  files.WriteWord(1, 0x4241);
  EXPECT_EQ(testing_support::ErrorCodeOf([&] { files.WriteWord(1, 0x4443); }), ErrorCode::DiskFull);
  EXPECT_EQ(directory.Read("F.BIN"), "AB") << "no half word is left behind";
}

TEST_F(FilesTest, AFullDiskInsideAWordPutsBackTheOldByte) {
  directory.Write("H.BIN", "abcd");
  files.OpenForBytes("H.BIN", 1);
  files.SeekByte(1, 2);
  // Room for one byte: 0x58 can replace the b before the second byte is refused, so the b has to
  // be put back.
  disk.Injected().bytesBeforeFull = 1;
  EXPECT_EQ(testing_support::ErrorCodeOf([&] { files.WriteWord(1, 0x5958); }), ErrorCode::DiskFull);
  // Here the word covers the d and one byte past the end. Both the old d and the length of four
  // must survive.
  files.SeekByte(1, 4);
  // Set again because the failed write before may have used up the allowance.
  disk.Injected().bytesBeforeFull = 1;
  EXPECT_EQ(testing_support::ErrorCodeOf([&] { files.WriteWord(1, 0x5958); }), ErrorCode::DiskFull)
      << "over the last byte and past it";
  EXPECT_EQ(directory.Read("H.BIN"), "abcd");
}

TEST_F(FilesTest, AFileRemovedWhileOpenFailsToFlush) {
  if (testing_support::UnderWine()) GTEST_SKIP() << "wine never tells a handle that its file was deleted";
  directory.Write("GONE.ROO", "abcd");
  files.OpenForBytes("GONE.ROO", 1);
  files.WriteWord(1, 0x4241);
  // Removes the file behind the back of files, whose number 1 stays open; DeleteFile would refuse
  // an open file.
  std::remove(directory.PathOf("GONE.ROO").c_str());
  EXPECT_EQ(testing_support::ErrorCodeOf([&] { files.Flush(1); }), ErrorCode::DeviceIoError);
}

TEST_F(FilesTest, AFailedFlushIsARunTimeError) {
  files.OpenForBytes("S.BIN", 1);
  disk.Injected().syncFailure = ErrorCode::DeviceIoError;
  EXPECT_EQ(testing_support::ErrorCodeOf([&] { files.Flush(1); }), ErrorCode::DeviceIoError);
}

TEST_F(FilesTest, ANameMissingUnderItsSpellingIsFoundInAnotherCase) {
  directory.Write("zoba.dat", "abc");
  files.OpenForReading("ZOBA.DAT", 3);
  EXPECT_EQ(files.ReadByte(3), 'a');
  files.CloseFile(3);
  // OpenForBytes creates a file that is missing, so a spelling it failed to match would leave a
  // second, empty file. The length of 3 and the count of one entry rule that out.
  files.OpenForBytes("Zoba.Dat", 1);
  EXPECT_EQ(files.FileLength(1), 3U);
  auto names = std::filesystem::directory_iterator(directory.Path());
  EXPECT_EQ(std::distance(begin(names), end(names)), 1) << "no second file beside zoba.dat";
}

TEST_F(FilesTest, TextReadingStopsAtAnEndOfTextByte) {
  // The literal is split because c and d are hexadecimal digits and would otherwise be taken into
  // the \x1A escape.
  directory.Write("T.TXT", std::string("ab\x1A"
                                       "cd",
                                       5));
  files.OpenForReading("T.TXT", 3);
  EXPECT_EQ(files.ReadByte(3), 'a');
  EXPECT_EQ(files.ReadByte(3), 'b');
  EXPECT_EQ(files.ReadByte(3), std::nullopt);
  // The end-of-text byte is not stepped over: after it has ended one read, a peek still finds the
  // end and not the c behind it.
  EXPECT_EQ(files.PeekByte(3), std::nullopt);
}

TEST_F(FilesTest, ClosingANumberThatIsNotOpenDoesNothing) {
  files.CloseFile(2);
  // A number that was never opened is accepted quietly too, so callers can close without asking
  // IsOpen first.
  files.CloseFile(99);
  EXPECT_FALSE(files.IsOpen(2));
}

}  // namespace
}  // namespace platform
