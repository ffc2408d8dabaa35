#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "data/room_grid.h"

namespace data {

// The recovery journal keeps the painting of one room that is not saved yet, outside
// the game folder, so that a crash, a kill or a failed save loses nothing. It opens
// with a start record (the room file it belongs to, the room, and the room's cells as
// the room file held them when the painting began), followed by one change record for
// every change to the room on the screen. Every record carries its own checksum: a
// power cut may leave the last records torn, and the records before them still count.

// One cell as a change left it: the cell's index in the room (row by row, from 0) and
// its code.
struct CellChange {
  std::uint8_t cell;
  TileCode code;

  bool operator==(const CellChange&) const = default;
};

struct JournalStart {
  // The real path of the room file the painting belongs to.
  std::string roomFilePath;
  int room = 1;
  // The room's cells as the room file held them when the painting began.
  RoomGrid base;
};

// The bytes of a new journal: its start record and the record of its first change.
std::vector<std::uint8_t> StartRecordBytes(const JournalStart& start, std::span<const CellChange> changes);
// The bytes of one change record, appended to a journal.
std::vector<std::uint8_t> ChangeRecordBytes(std::span<const CellChange> changes);

// What a journal holds: the start, the room as the last whole change record left it,
// and how many of its bytes those records take (a torn tail after them is dropped).
struct JournalContent {
  JournalStart start;
  RoomGrid cells;
  int changeRecords = 0;
  std::size_t wholeBytes = 0;
};

// Why a journal cannot be used, in a few words for the terminal. A journal whose start
// is whole but that has a damaged record among whole ones still tells the painting
// of the records before the damage, and how many whole records after it are lost.
struct JournalDamage {
  std::string reason;
  std::optional<JournalContent> readable;
  int lostRecords = 0;
};

// Reads a journal's bytes; an empty journal is no error and holds no painting. Only a
// torn tail (an unfinished last record with nothing whole after it) is dropped: a bad
// record followed by whole ones is damage.
std::variant<JournalContent, JournalDamage> ReadJournal(std::span<const std::uint8_t> bytes);

// The journal's file name for a room file: a readable part from the game folder's
// name and a hash of the whole real path, so each game folder has journals of its own;
// each editor running in the folder writes its own, so they are numbered from 1.
std::string JournalNameFor(const std::string& roomFilePath, int number = 1);
// What every journal name of that room file begins with, set-aside ones too.
std::string JournalStem(const std::string& roomFilePath);
// The number of the journal of this name of that room file; none for another's, and
// for one set aside.
std::optional<int> JournalNumberOf(const std::string& name, const std::string& roomFilePath);

}  // namespace data
