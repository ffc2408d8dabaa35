/*
 * Writes small texts to a temporary file and reads them back, first item by item and then as a
 * font of 26 letters. ReadAll takes the error at the end of the file as the end of its list, so
 * one table can cover separators, quotes, blanks and control bytes. The font tests use the same
 * fixture but let errors out of ReadFontFile and compare their codes.
 */
#include "data/font_file.h"

#include <gtest/gtest.h>

#include "platform/run_time_error.h"
#include "tests/support/run_time_errors.h"
#include "tests/support/temp_directory.h"

namespace data {
namespace {

class FontItems : public ::testing::Test {
 protected:
  // Every item of the text, read until the end of the file.
  std::vector<std::string> ReadAll(const std::string& text) {
    directory.Write("ITEMS.DAT", text);
    files.OpenForReading("ITEMS.DAT", kFontFileNumber);
    std::vector<std::string> items;
    try {
      // An empty string is a valid item, so no value can mark the end: the loop is left by the
      // exception. Another error code fails the test, yet the items read so far are still
      // returned.
      for (;;) items.push_back(ReadItem(files, kFontFileNumber));
    } catch (const platform::RunTimeError& error) {
      EXPECT_EQ(error.Code(), platform::ErrorCode::InputPastEndOfFile);
    }
    // The number must be free again, as the table calls ReadAll once per case with the same one.
    files.CloseFile(kFontFileNumber);
    return items;
  }

  // The separator follows the last item too: Glyphs(2, ",") is "r0,r1,".
  static std::string Glyphs(int count, const std::string& separator) {
    std::string text;
    for (int i = 0; i < count; ++i) text += "r" + std::to_string(i) + separator;
    return text;
  }

  testing_support::TempDirectory directory;
  // Each of these two is built from the member before it, so their order matters.
  std::unique_ptr<platform::FileSystem> disk = platform::MakeDirectoryFileSystem(directory.Path());
  platform::Files files{*disk};
};

using Items = std::vector<std::string>;

TEST_F(FontItems, SeparatorsQuotesAndBlanks) {
  struct Case {
    const char* what;
    std::string text;
    Items items;
  };
  // The NUL case gives its length because a plain C string would end at the first NUL; octal
  // escapes stop after three digits, so \0001 is a NUL and then the character 1. The literal after
  // \x1A is split because d2 would otherwise be read as further hex digits.
  const std::vector<Case> cases = {
      {"lines ended by CR LF", "u1\r\nd2\r\n", {"u1", "d2"}},
      {"commas on one line", "u1,d2,r3", {"u1", "d2", "r3"}},
      {"CR alone ends an item", "u1\rd2", {"u1", "d2"}},
      {"an empty line is an empty item", "u1\r\n\r\nd2\r\n", {"u1", "", "d2"}},
      {"a comma at the end of a line", "u1,\r\nd2\r\n", {"u1", "", "d2"}},
      {"an unquoted comma splits a glyph", "bm1,2\r\n", {"bm1", "2"}},
      {"a quoted comma stays", "\"bm1,2\"\r\nu\r\n", {"bm1,2", "u"}},
      {"a quoted line end stays", "\"u1\r\nd2\",r", {"u1\r\nd2", "r"}},
      {"text after a closing quote starts the next item", "\"u1\"d2\r\n", {"u1", "d2"}},
      {"blanks around an unquoted item go", "  u1  ,d2", {"u1", "d2"}},
      {"quoted blanks stay", "\" u1 \",d2", {" u1 ", "d2"}},
      {"leading tabs go, trailing tabs stay", "\tu1\t,d2", {"u1\t", "d2"}},
      {"a quote after leading tabs starts a quoted text", "\t\"u1\" junk,d2", {"u1", "d2"}},
      {"line feeds alone join lines", "u1\nd2\nr3\n", {"u1d2r3"}},
      {"a CR right after a dropped line feed is dropped too", "u1\n\rd2\r\n", {"u1d2"}},
      {"NUL bytes are dropped", std::string("u\0001\r\n\"d\0002\"", 10), {"u1", "d2"}},
      {"an end-of-text byte ends the file",
       std::string("u1\r\n\x1A"
                   "d2\r\n",
                   9),
       {"u1"}},
      {"blanks before the end of the file are no item", "u1\r\n   ", {"u1"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadAll(c.text), c.items) << c.what;
}

TEST_F(FontItems, TwentyFiveLinesFailAtTheTwentySixthItemAndAnEmptyLineMakesIt) {
  EXPECT_EQ(ReadAll(Glyphs(25, "\r\n")).size(), 25U);
  EXPECT_EQ(ReadAll(Glyphs(25, "\r\n") + "\r\n").size(), 26U);
}

class FontFile : public FontItems {
 protected:
  FontLetters letters;
};

// Lines or commas: the letters are the first 26 items in file order, whatever follows.
TEST_F(FontFile, FillsTheLetterSlotsInFileOrderAndClosesTheFile) {
  // 27 items are one more than the slots, so letters[25] must hold r25, and r26 goes nowhere.
  for (const char* separator : {"\r\n", ",", "\r"}) {
    directory.Write("ZOBA.DAT", Glyphs(27, separator));
    ReadFontFile(files, letters);
    EXPECT_EQ(letters[0], "r0") << "separator " << testing::PrintToString(separator);
    EXPECT_EQ(letters[25], "r25") << "separator " << testing::PrintToString(separator);
    EXPECT_FALSE(files.IsOpen(kFontFileNumber));
  }
}

TEST_F(FontFile, TooFewItemsIsInputPastEndOfFile) {
  directory.Write("ZOBA.DAT", Glyphs(25, "\r\n"));
  EXPECT_EQ(testing_support::ErrorCodeOf([&] { ReadFontFile(files, letters); }),
            platform::ErrorCode::InputPastEndOfFile);
}

TEST_F(FontFile, AMissingFontFileIsFileNotFound) {
  EXPECT_EQ(testing_support::ErrorCodeOf([&] { ReadFontFile(files, letters); }),
            platform::ErrorCode::FileNotFound);
}

}  // namespace
}  // namespace data
