// Damaged and hostile game files: each ends in its report, or works, and nothing else in
// the folder is touched.
#include <gtest/gtest.h>

#include <cctype>
#include <map>

#include "data/room_file.h"
#include "draw/tile_set.h"
#include "platform/video.h"
#include "tests/proof/game_files.h"
#include "tests/proof/session_texts.h"
#include "tests/support/play_session.h"
#include "tests/support/temp_directory.h"

namespace proof_testing {
namespace {

using testing_support::Play;

// A memory-image file: the mark, the segment, the offset, the length L, then the data.
constexpr std::size_t kMarkAt = 0;
constexpr std::size_t kSegmentAt = 1;
constexpr std::size_t kOffsetAt = 3;
constexpr std::size_t kLengthAt = 5;
constexpr std::size_t kDataAt = 7;
constexpr std::uint16_t kBankBytes = 2 * draw::kImageBankWords;
constexpr std::uint16_t kDisplayBytes = platform::Video::kDisplayMemoryBytes;

Bytes WithWord(Bytes bytes, std::size_t at, std::uint16_t word) {
  bytes[at] = static_cast<std::uint8_t>(word & 0xFF);
  bytes[at + 1] = static_cast<std::uint8_t>(word >> 8);
  return bytes;
}

Bytes WithMark(Bytes bytes, std::uint8_t mark) {
  bytes[kMarkAt] = mark;
  return bytes;
}

// The data part ends this many bytes before the length field says.
Bytes CutShort(Bytes bytes, std::size_t missing) {
  bytes.resize(bytes.size() - missing);
  return bytes;
}

// A length field of this many bytes, with the data part padded to hold them all.
Bytes WithLength(Bytes bytes, std::uint16_t length) {
  bytes.resize(kDataAt + length);
  return WithWord(std::move(bytes), kLengthAt, length);
}

// Slot 16's block header, which the tile set puts first, claiming more rows than the
// bank holds after it.
Bytes WithHugeSlot16(Bytes bytes, std::uint16_t widthBits, std::uint16_t heightPx) {
  std::size_t header = kDataAt + 2 * draw::kSlotWords * 16;
  return WithWord(WithWord(std::move(bytes), header, widthBits), header + 2, heightPx);
}

// The font file's items, one a line, with the item of a letter replaced.
Bytes FontWith(char letter, const std::string& glyph) {
  std::string text(DemoFile("ZOBA.DAT").begin(), DemoFile("ZOBA.DAT").end());
  std::size_t start = 0;
  for (char at = 'a'; at < letter; ++at) start = text.find("\r\n", start) + 2;
  text.replace(start, text.find("\r\n", start) - start, glyph);
  return {text.begin(), text.end()};
}

Bytes FirstFontLines(int lines, const std::string& then = "") {
  std::string text(DemoFile("ZOBA.DAT").begin(), DemoFile("ZOBA.DAT").end());
  std::size_t end = 0;
  for (int line = 0; line < lines; ++line) end = text.find("\r\n", end) + 2;
  text = text.substr(0, end) + then;
  return {text.begin(), text.end()};
}

std::map<std::string, Bytes> FolderContents(const testing_support::TempDirectory& folder) {
  std::map<std::string, Bytes> contents;
  for (const std::string& name : NamesIn(folder)) contents[name] = ReadBytes(folder, name);
  return contents;
}

const std::string kQuitOnTitle = "wait 5\n";
const std::string kEditorThenQuit = "wait 5\nkey q\nwait 5\n";

struct DamagedFile {
  const char* what;
  std::string name;
  Bytes bytes;
  std::string script;
  // The report's number, or 0 when the program runs to its quit screen.
  int errorNumber;
};

std::vector<DamagedFile> DamagedFiles() {
  const Bytes& title = DemoFile("ZOBA.TIT");
  const Bytes& sheet16 = DemoFile("ZOBA.EGA");
  const Bytes& sheet4 = DemoFile("ZOBA.CGA");
  return {
      {"a title picture without its mark", "ZOBA.TIT", WithMark(title, 0xFC), kQuitOnTitle, 54},
      {"a title picture of only a header's first bytes", "ZOBA.TIT", Bytes(title.begin(), title.begin() + 6),
       kQuitOnTitle, 54},
      {"a title picture cut short", "ZOBA.TIT", CutShort(title, 1), kQuitOnTitle, 54},
      {"a title picture longer than the display memory", "ZOBA.TIT", WithLength(title, kDisplayBytes + 1),
       kQuitOnTitle, 54},
      {"a title picture for the 16-colour memory", "ZOBA.TIT", WithWord(title, kSegmentAt, 0xA000),
       kQuitOnTitle, 54},
      {"a title picture that runs past the display memory's end", "ZOBA.TIT", WithWord(title, kOffsetAt, 1),
       kQuitOnTitle, 54},
      {"a 16-colour tile sheet without its mark", "ZOBA.EGA", WithMark(sheet16, 0), ToEditor('1'), 54},
      {"a 4-colour tile sheet cut short", "ZOBA.CGA", CutShort(sheet4, 7), ToEditor('2'), 54},
      {"a 16-colour tile sheet longer than the bank", "ZOBA.EGA", WithLength(sheet16, kBankBytes + 2),
       ToEditor('1'), 54},
      {"a 4-colour tile sheet that fills the bank", "ZOBA.CGA", WithLength(sheet4, kBankBytes),
       ToEditor('2') + kEditorThenQuit, 0},
      {"a 16-colour block that claims more than the bank holds", "ZOBA.EGA", WithHugeSlot16(sheet16, 160, 32),
       ToEditor('1'), 5},
      {"a 4-colour block that claims more than the bank holds", "ZOBA.CGA", WithHugeSlot16(sheet4, 320, 63),
       ToEditor('2'), 5},
      {"a font file of 25 items", "ZOBA.DAT", FirstFontLines(25), kQuitOnTitle, 62},
      {"a font file that ends with code 26 before its last item", "ZOBA.DAT",
       FirstFontLines(25, "\x1Ar4\r\n"), kQuitOnTitle, 62},
      {"a font whose q is no drawing command, drawn by the editor's menu", "ZOBA.DAT", FontWith('q', "r4x9"),
       ToEditor('1'), 5},
      {"a font whose j is no drawing command, never drawn", "ZOBA.DAT", FontWith('j', "r4x9"),
       ToEditor('1') + PaintCell(2, 2) + "key s\nwait 5\nkey space\nwait 5\n" + kEditorThenQuit, 0},
  };
}

TEST(DamagedFiles, EachEndsInItsReportAndTouchesNothingElse) {
  for (const DamagedFile& damaged : DamagedFiles()) {
    SCOPED_TRACE(damaged.what);
    testing_support::TempDirectory folder;
    WriteGame(folder, {{damaged.name, damaged.bytes}});
    folder.Write("ZOBAROO.BAK", DemoFile("ZOBA.ROO"));
    std::map<std::string, Bytes> before = FolderContents(folder);

    testing_support::PlayResult result = Play(folder.Path(), damaged.script);
    EXPECT_FALSE(result.ranOut);
    EXPECT_EQ(result.exitStatus, damaged.errorNumber) << result.console;
    if (damaged.errorNumber != 0) {
      EXPECT_EQ(result.console, GeneralReport(damaged.errorNumber));
      EXPECT_EQ(FolderContents(folder), before);
    } else {
      EXPECT_EQ(result.console.find("Oops"), std::string::npos) << result.console;
      std::map<std::string, Bytes> after = FolderContents(folder);
      EXPECT_EQ(DifferenceOutsideCells(before["ZOBA.ROO"], after["ZOBA.ROO"]), "");
      after.erase("ZOBA.ROO");
      before.erase("ZOBA.ROO");
      EXPECT_EQ(after, before);
    }
  }
}

// NUL bytes in the font file are dropped: the title and the editor look the same.
TEST(DamagedFiles, NulBytesInTheFontFileChangeNoGlyph) {
  const std::string script =
      "wait 3\nkey space\nwait 5\nshot menu\nkey 1\nwait 5\nshot editor\nkey q\nwait 5\n";
  std::map<std::string, testing_support::Shot> shots;
  for (bool withNuls : {false, true}) {
    testing_support::TempDirectory folder;
    std::string font(DemoFile("ZOBA.DAT").begin(), DemoFile("ZOBA.DAT").end());
    for (std::size_t at = 1; withNuls && at < font.size(); at += 5) {
      // Inside a glyph's text, away from the line ends.
      if (std::isalnum(static_cast<unsigned char>(font[at - 1])) &&
          std::isalnum(static_cast<unsigned char>(font[at]))) {
        font.insert(at, 1, '\0');
      }
    }
    WriteGame(folder, {{"ZOBA.DAT", Bytes(font.begin(), font.end())}});
    testing_support::PlayResult result = Play(folder.Path(), script);
    ASSERT_EQ(result.exitStatus, 0) << result.console;
    if (!withNuls) {
      shots = result.shots;
      continue;
    }
    for (const char* name : {"menu", "editor"}) {
      EXPECT_EQ(result.At(name).pixels, shots.at(name).pixels) << name;
      if (result.At(name).pixels != shots.at(name).pixels)
        result.At(name).SaveForInspection(std::string(name) + "-ACTUAL");
    }
  }
}

// The room file ends inside room 1: the missing cells show as zeros, and a save of the
// room writes all 192 cells, extending the file.
TEST(DamagedFiles, ARoomFileThatEndsInsideARoomShowsZerosAndASaveExtendsIt) {
  auto roomStart = static_cast<std::size_t>(data::RoomCellsOffset(1));
  const std::string script = ToEditor('1') + "shot room\nkey s\nwait 5\nkey space\nwait 5\nkey q\nwait 5\n";
  // The file ends after the lead-in, after a whole cell, and inside a cell.
  for (std::size_t length : {std::size_t{100}, roomStart + 100, roomStart + 101}) {
    SCOPED_TRACE("a room file of " + std::to_string(length) + " bytes");
    Bytes shortFile(DemoFile("ZOBA.ROO").begin(),
                    DemoFile("ZOBA.ROO").begin() + static_cast<std::ptrdiff_t>(length));
    data::RoomGrid zeroFilled = CellsOf(shortFile, 1);

    testing_support::TempDirectory folder;
    WriteGame(folder, {{"ZOBA.ROO", shortFile}});
    testing_support::PlayResult result = Play(folder.Path(), script);
    ASSERT_EQ(result.exitStatus, 0) << result.console;

    testing_support::TempDirectory whole;
    WriteGame(whole, {{"ZOBA.ROO", WithRoom(DemoFile("ZOBA.ROO"), 1, zeroFilled)}});
    testing_support::PlayResult wholeResult = Play(whole.Path(), script);
    EXPECT_EQ(result.At("room").pixels, wholeResult.At("room").pixels)
        << "the room as a file with zeros there shows it";

    Bytes after = ReadBytes(folder, "ZOBA.ROO");
    EXPECT_EQ(after.size(), roomStart + 384);
    EXPECT_EQ(DifferenceOutsideCells(shortFile, after), "");
    EXPECT_EQ(CellsOf(after, 1).Cells(), zeroFilled.Cells());
    EXPECT_EQ(ReadBytes(folder, "ZOBAROO.BAK"), shortFile);
  }
}

}  // namespace
}  // namespace proof_testing
