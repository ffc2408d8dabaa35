#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "draw/tile_set.h"

namespace zoba {

// The slots of a tile sheet as the editor loads it into its image bank.
inline constexpr int kSlotCount = 34;

// The slots the editor draws from, each with a short tag of what it shows: "c" and the
// tile code, "/" and the room style where that matters, or the marker it is.
struct UsedSlot {
  int slot;
  std::string_view tag;
};

inline constexpr std::array kUsedSlots{
    UsedSlot{0, "c11"}, UsedSlot{1, "c10"}, UsedSlot{2, "c7"},     UsedSlot{6, "c6"},  UsedSlot{7, "mark2"},
    UsedSlot{8, "c2"},  UsedSlot{9, "c0"},  UsedSlot{10, "mark1"}, UsedSlot{12, "c3"}, UsedSlot{13, "c1/0"},
    UsedSlot{14, "c4"}, UsedSlot{15, "c5"}, UsedSlot{16, "c1/1"},
};

constexpr std::size_t SlotFirstWord(int slot) { return draw::kSlotWords * static_cast<std::size_t>(slot); }

}  // namespace zoba
