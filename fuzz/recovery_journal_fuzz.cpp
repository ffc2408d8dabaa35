// Any bytes as a recovery journal: a reason it cannot be used, or a start in range with
// the room its whole records leave, never a crash.
#include <cstddef>
#include <cstdint>
#include <span>

#include "data/recovery_journal.h"
#include "data/room_tables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto read = data::ReadJournal(std::span<const std::uint8_t>(data, size));
  if (const auto* content = std::get_if<data::JournalContent>(&read)) {
    if (content->wholeBytes > size) __builtin_trap();
    if (size > 0 && (content->start.room < 1 || content->start.room > data::kRoomCount)) __builtin_trap();
  } else if (std::get<data::JournalDamage>(read).reason.empty()) {
    __builtin_trap();
  }
  return 0;
}
