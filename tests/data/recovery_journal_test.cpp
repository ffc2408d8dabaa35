/*
 * Builds recovery journals in memory with the writing functions, cuts or alters their bytes, and
 * checks what ReadJournal makes of them. A journal is a start, with the room file path, room
 * number and base cells, followed by change records; StartRecordBytes gives the start together
 * with the first change. ReadJournal answers with JournalContent or JournalDamage, and Content
 * turns unexpected damage into a test failure. ThreeChanges supplies the sample and the offsets at
 * which tests cut or flip it. The last two tests cover journal file names.
 */
#include "data/recovery_journal.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using data::CellChange;
using data::JournalContent;
using data::JournalDamage;
using data::ReadJournal;
using Bytes = std::vector<std::uint8_t>;

// Cells repeat 0 to 12, except cell 5 with the lowest 16-bit value, where a lost sign or high byte
// would show. The room number is not checked here, as the refusal table asks for rooms 0 and 26.
data::JournalStart StartOfRoom(int room) {
  data::JournalStart start{"/games/zoba/ZOBA.ROO", room, {}};
  for (std::size_t cell = 0; cell < start.base.Cells().size(); ++cell) {
    start.base.Cells()[cell] = static_cast<data::TileCode>(cell % 13);
  }
  start.base.Cells()[5] = -32768;
  return start;
}

// A journal of three changes, and the bytes each whole record ends at.
struct Journal {
  Bytes bytes;
  // Ends of the three change records; the first also takes in the start, which has no entry of its
  // own.
  std::vector<std::size_t> recordEnds;
};

Journal ThreeChanges() {
  Journal journal;
  std::vector<CellChange> first{{0, 7}};
  journal.bytes = data::StartRecordBytes(StartOfRoom(3), first);
  journal.recordEnds.push_back(journal.bytes.size());
  // Cell 0 is changed in the first record and again in the third, so the order of applying them
  // shows: it must end as 2, not 7.
  for (const std::vector<CellChange>& changes :
       {std::vector<CellChange>{{191, -1}}, std::vector<CellChange>{{0, 2}, {16, 32767}, {17, 11}}}) {
    Bytes record = data::ChangeRecordBytes(changes);
    journal.bytes.insert(journal.bytes.end(), record.begin(), record.end());
    journal.recordEnds.push_back(journal.bytes.size());
  }
  return journal;
}

// ADD_FAILURE does not stop the test, so damage yields an empty content and the caller's checks
// can go on.
JournalContent Content(const std::variant<JournalContent, JournalDamage>& read) {
  if (const auto* damage = std::get_if<JournalDamage>(&read)) ADD_FAILURE() << damage->reason;
  const auto* content = std::get_if<JournalContent>(&read);
  return content ? *content : JournalContent{};
}

TEST(RecoveryJournal, GivesTheStartAndTheRoomAfterEveryChange) {
  Journal journal = ThreeChanges();
  JournalContent content = Content(ReadJournal(journal.bytes));
  EXPECT_EQ(content.start.roomFilePath, "/games/zoba/ZOBA.ROO");
  EXPECT_EQ(content.start.room, 3);
  EXPECT_EQ(content.start.base.Cells(), StartOfRoom(3).base.Cells());
  EXPECT_EQ(content.changeRecords, 3);
  EXPECT_EQ(content.wholeBytes, journal.bytes.size());
  data::RoomGrid expected = StartOfRoom(3).base;
  expected.Cells()[0] = 2;
  expected.Cells()[191] = -1;
  expected.Cells()[16] = 32767;
  expected.Cells()[17] = 11;
  EXPECT_EQ(content.cells.Cells(), expected.Cells());
}

TEST(RecoveryJournal, AnEmptyJournalHoldsNoPainting) {
  JournalContent content = Content(ReadJournal(Bytes{}));
  EXPECT_EQ(content.changeRecords, 0);
  EXPECT_EQ(content.wholeBytes, 0U);
}

// A power cut may end the journal anywhere after its start: the whole records before
// the cut count, the torn one is dropped.
TEST(RecoveryJournal, CutAfterItsStartItKeepsEveryWholeRecord) {
  Journal journal = ThreeChanges();
  // Length of the start alone: the first change is built again and its size taken off. Cuts inside
  // the start belong to the refusal table, where they give "cut short".
  std::size_t startBytes =
      journal.recordEnds[0] - data::ChangeRecordBytes(std::vector<CellChange>{{0, 7}}).size();
  for (std::size_t length = startBytes; length <= journal.bytes.size(); ++length) {
    Bytes cut(journal.bytes.begin(), journal.bytes.begin() + static_cast<std::ptrdiff_t>(length));
    JournalContent content = Content(ReadJournal(cut));
    int whole = 0;
    // A cut exactly at a record's end keeps it: length recordEnds[0] gives 1, one byte less gives
    // 0.
    for (std::size_t end : journal.recordEnds) whole += end <= length ? 1 : 0;
    EXPECT_EQ(content.changeRecords, whole) << "cut at " << length;
    EXPECT_LE(content.wholeBytes, length);
  }
}

TEST(RecoveryJournal, AFlippedByteInARecordEndsTheJournalBeforeIt) {
  Journal journal = ThreeChanges();
  // Lies in the third and last record. Nothing whole follows, so it counts as a torn tail and not
  // as damage.
  journal.bytes[journal.recordEnds[1] + 3] ^= 0x40;
  JournalContent content = Content(ReadJournal(journal.bytes));
  EXPECT_EQ(content.changeRecords, 2);
  EXPECT_EQ(content.wholeBytes, journal.recordEnds[1]);
}

// Only a torn tail may be dropped: a bad record with a whole one after it is damage,
// whether a bit flipped in it or another writer left zeros in front of a record. What
// came before the damage can still be read, and the whole records after it are counted.
TEST(RecoveryJournal, ABadRecordBeforeWholeOnesIsDamageThatTellsWhatCanStillBeRead) {
  Journal flipped = ThreeChanges();
  flipped.bytes[flipped.recordEnds[0] + 3] ^= 0x40;
  Journal zeros = ThreeChanges();
  // Nine zeros push the third record back, so the reader has to look for it beyond the end of the
  // second. Two records stay readable and the third counts as lost.
  zeros.bytes.insert(zeros.bytes.begin() + static_cast<std::ptrdiff_t>(zeros.recordEnds[1]), 9, 0);
  struct Case {
    const char* what;
    Bytes bytes;
    int readableRecords;
    int lostRecords;
  } cases[] = {{"a flipped bit in the second of three records", flipped.bytes, 1, 1},
               {"zeros in front of the last record", zeros.bytes, 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto read = ReadJournal(c.bytes);
    const auto* damage = std::get_if<JournalDamage>(&read);
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->reason, "a damaged record before whole ones");
    ASSERT_TRUE(damage->readable);
    EXPECT_EQ(damage->readable->changeRecords, c.readableRecords);
    EXPECT_EQ(damage->lostRecords, c.lostRecords);
  }
}

// Works on its own copy, so one journal can serve several table rows; at must be below the size.
Bytes WithByte(Bytes bytes, std::size_t at, std::uint8_t value) {
  bytes[at] = value;
  return bytes;
}

// A change record with a good checksum that names cell 192: the writer seals any
// index it is given, as a forger would.
Bytes WithHostileChange() {
  Bytes bytes = ThreeChanges().bytes;
  // Cells run from 0 to 191, so 192 is the first index outside. The checksum holds, so the index
  // itself must be refused, and that refuses the whole journal although the record stands last.
  Bytes hostile = data::ChangeRecordBytes(std::vector<CellChange>{{192, 1}});
  bytes.insert(bytes.end(), hostile.begin(), hostile.end());
  return bytes;
}

TEST(RecoveryJournal, DamagedOrHostileJournalsAreRefusedWithAReason) {
  Journal journal = ThreeChanges();
  // The fixed seed gives the same noise on each run.
  std::mt19937 random(7);
  Bytes noise(600);
  for (std::uint8_t& byte : noise) byte = static_cast<std::uint8_t>(random());
  const std::size_t kRoomByte = 5;
  const std::size_t kPathLengthByte = 6;
  // Similar bytes can give different reasons. Room 0 written over a finished start reads as a
  // damaged start, while StartRecordBytes seals room 0 with a good checksum and the room number
  // itself is refused. A path length of zero is reported as such, not as a damaged start.
  struct Case {
    const char* what;
    Bytes bytes;
    const char* reason;
  } cases[] = {
      {"cut inside its start", Bytes(journal.bytes.begin(), journal.bytes.begin() + 100), "cut short"},
      {"cut in its mark", Bytes(journal.bytes.begin(), journal.bytes.begin() + 3), "cut short"},
      {"random bytes", noise, "not a recovery journal"},
      {"another version", WithByte(journal.bytes, 4, 2), "a journal of another version"},
      {"a flipped byte in the base", WithByte(journal.bytes, 300, journal.bytes[300] ^ 1),
       "its start is damaged"},
      {"room 26", data::StartRecordBytes(StartOfRoom(26), std::vector<CellChange>{{0, 1}}),
       "room 26 does not exist"},
      {"room 0", data::StartRecordBytes(StartOfRoom(0), std::vector<CellChange>{{0, 1}}),
       "room 0 does not exist"},
      {"room 0 written over", WithByte(journal.bytes, kRoomByte, 0), "its start is damaged"},
      {"a path of no bytes", WithByte(WithByte(journal.bytes, kPathLengthByte, 0), kPathLengthByte + 1, 0),
       "a room file path of 0 bytes"},
      {"a cell outside the room", WithHostileChange(), "a change names a cell outside the room"},
  };
  for (const Case& c : cases) {
    std::variant<JournalContent, JournalDamage> read = ReadJournal(c.bytes);
    const auto* damage = std::get_if<JournalDamage>(&read);
    ASSERT_NE(damage, nullptr) << c.what;
    EXPECT_EQ(damage->reason, c.reason) << c.what;
  }
}

TEST(RecoveryJournal, EachGameFolderHasAJournalNameOfItsOwn) {
  EXPECT_EQ(data::JournalNameFor("/home/ann/games/zoba/ZOBA.ROO"),
            data::JournalNameFor("/home/ann/games/zoba/ZOBA.ROO"));
  EXPECT_NE(data::JournalNameFor("/home/ann/games/zoba/ZOBA.ROO"),
            data::JournalNameFor("/home/bob/games/zoba/ZOBA.ROO"));
  EXPECT_TRUE(data::JournalNameFor("/home/ann/games/zoba/ZOBA.ROO").starts_with("zoba-"));
  // The space and both brackets each become an underscore.
  EXPECT_TRUE(data::JournalNameFor("/home/ann/my game (1)/zoba.roo").starts_with("my_game__1_-"));
  EXPECT_TRUE(data::JournalNameFor("ZOBA.ROO").starts_with("game-"));
  EXPECT_TRUE(data::JournalNameFor("/home/ann/games/zoba/ZOBA.ROO").ends_with(".journal"));
}

// Each editor running in a folder writes a journal of its own, numbered from 1.
TEST(RecoveryJournal, TheNumberedJournalsOfAFolderAreTold) {
  const std::string ours = "/home/ann/games/zoba/ZOBA.ROO";
  for (int number : {1, 2, 17, 99}) {
    EXPECT_EQ(data::JournalNumberOf(data::JournalNameFor(ours, number), ours), number);
  }
  std::string first = data::JournalNameFor(ours);
  // Takes off ".journal", which is 8 characters.
  std::string stem = first.substr(0, first.size() - 8);
  // Number 1 is written without a number, so .1 is refused, and so are 0 and a leading zero.
  for (const std::string& name :
       {stem + ".changed-1.journal", stem + ".damaged-2.journal", stem + ".0.journal", stem + ".1.journal",
        stem + ".02.journal", stem + ".journal~", data::JournalNameFor("/home/bob/games/zoba/ZOBA.ROO")}) {
    EXPECT_EQ(data::JournalNumberOf(name, ours), std::nullopt) << name;
  }
}

}  // namespace
