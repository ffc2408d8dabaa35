#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/recovery_journal.h"
#include "platform/file_system.h"

namespace zoba {

// Unsaved painting of one room file that the state folder keeps, wherever it is: set
// aside because the room file changed since, set aside as damaged, left by an editor
// that was killed (or one still running), or kept for the room file at a place it has
// left (its folder moved or renamed) when it began from this room file's cells.
struct KeptPainting {
  std::string name;
  // What can be read of it: nothing of a journal whose start is damaged.
  std::optional<data::JournalContent> content;
  // Whole records after the damage of a damaged journal, which are lost.
  int lostRecords = 0;
  // What it is, in a few words after the room and its cells.
  std::string what;
  // Only a painting no running editor holds, of which something can be read, may be
  // written into the room file.
  bool applicable = true;
};

// The paintings of the room file at that real path whose bytes are these, in the order
// of their names.
std::vector<KeptPainting> KeptPaintingsOf(platform::FileSystem& state, const std::string& roomFile,
                                          const std::vector<std::uint8_t>& roomFileBytes);

// The cells a painting painted, each as the painting left it.
int PaintedCells(const data::JournalContent& content);

}  // namespace zoba
