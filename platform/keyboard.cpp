/*
 * Keeps typed keys in a ring between host and program: Push adds at tail_, Poll takes from head_,
 * and equal positions mean empty. Beside it, held_ lists the physical keys that are down and
 * muted_ those whose repeats a flush has silenced.
 */
#include "platform/keyboard.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace platform {

namespace {

// The letters of the keyboard's three rows, each with the scan code of its first key.
struct LetterRow {
  std::string_view letters;
  std::uint8_t firstScan;
};
constexpr auto kLetterRows =
    std::to_array<LetterRow>({{"qwertyuiop", 16}, {"asdfghjkl", 30}, {"zxcvbnm", 44}});

void Remove(std::vector<std::uint16_t>& keys, std::uint16_t key) { std::erase(keys, key); }

bool Contains(const std::vector<std::uint16_t>& keys, std::uint16_t key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

std::optional<KeyEvent> CtrlLetterKey(char letter) {
  for (const LetterRow& row : kLetterRows) {
    if (std::size_t at = row.letters.find(letter); at != std::string_view::npos) {
      // For d, third in the second row, this gives character 4 and scan code 30 + 2 = 32.
      return KeyEvent{static_cast<std::uint8_t>(letter - 'a' + 1),
                      static_cast<std::uint8_t>(row.firstScan + at)};
    }
  }
  return std::nullopt;
}

bool Keyboard::Push(KeyEvent key) {
  if (key.physicalKey != 0) {
    // True, because the repeat is dropped on purpose and not for want of room.
    if (key.repeat && Contains(muted_, key.physicalKey)) return true;
    if (!key.repeat) Remove(muted_, key.physicalKey);
    if (!Contains(held_, key.physicalKey)) held_.push_back(key.physicalKey);
  }
  // With head_ at 0 and 15 keys stored, tail_ is 15 and next wraps to 0, which counts as full;
  // filling that slot would make the ring look empty.
  std::size_t next = (tail_ + 1) % slots_.size();
  if (next == head_) return false;
  slots_[tail_] = key;
  tail_ = next;
  return true;
}

std::string Keyboard::Poll() {
  if (!HasKey()) return {};
  KeyEvent key = slots_[head_];
  head_ = (head_ + 1) % slots_.size();
  if (key.ascii != 0) return std::string(1, static_cast<char>(key.ascii));
  // The braces keep the zero character, where a C string would end at it.
  return std::string{'\0', static_cast<char>(key.scan)};
}

void Keyboard::Release(std::uint16_t physicalKey) {
  Remove(held_, physicalKey);
  Remove(muted_, physicalKey);
}

// The BIOS way: the head pointer is set to the tail pointer.
void Keyboard::Flush() {
  head_ = tail_;
  muted_ = held_;
}

}  // namespace platform
