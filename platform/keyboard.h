#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace platform {

// Scan codes of the keys the program and the hosts know by name: the extended keys
// (character 0), and the keys that give a character as well.
namespace scan {
inline constexpr std::uint8_t kEscape = 1;
inline constexpr std::uint8_t kOne = 2;
inline constexpr std::uint8_t kTwo = 3;
inline constexpr std::uint8_t kBackspace = 14;
inline constexpr std::uint8_t kTab = 15;
inline constexpr std::uint8_t kQ = 16;
inline constexpr std::uint8_t kY = 21;
inline constexpr std::uint8_t kEnter = 28;
inline constexpr std::uint8_t kS = 31;
inline constexpr std::uint8_t kH = 35;
inline constexpr std::uint8_t kZ = 44;
inline constexpr std::uint8_t kN = 49;
inline constexpr std::uint8_t kSpace = 57;
inline constexpr std::uint8_t kUp = 72;
inline constexpr std::uint8_t kDown = 80;
inline constexpr std::uint8_t kLeft = 75;
inline constexpr std::uint8_t kRight = 77;
inline constexpr std::uint8_t kHome = 71;
inline constexpr std::uint8_t kEnd = 79;
inline constexpr std::uint8_t kPageUp = 73;
inline constexpr std::uint8_t kPageDown = 81;
inline constexpr std::uint8_t kInsert = 82;
inline constexpr std::uint8_t kDelete = 83;
inline constexpr std::uint8_t kF1 = 59;  // F1 to F10 are 59 to 68
inline constexpr std::uint8_t kF10 = 68;
inline constexpr std::uint8_t kF11 = 133;
inline constexpr std::uint8_t kF12 = 134;
}  // namespace scan

// The keys every host translates alike, as the keyboard buffer holds them.
namespace pc_key {
inline constexpr KeyEvent kEscape{27, scan::kEscape};
inline constexpr KeyEvent kEnter{13, scan::kEnter};
inline constexpr KeyEvent kBackspace{8, scan::kBackspace};
inline constexpr KeyEvent kTab{9, scan::kTab};
// An extended key: character 0, told apart by its scan code.
constexpr KeyEvent Extended(std::uint8_t scanCode) { return {0, scanCode}; }
// The typed characters the buffer takes as they come: space to tilde.
constexpr bool IsPrintable(std::uint32_t code) { return code >= ' ' && code < 127; }
}  // namespace pc_key

// An extended key as Keyboard::Poll gives it: character 0, then the scan code.
template <std::uint8_t ScanCode>
inline constexpr char kExtendedKeyChars[2] = {'\0', static_cast<char>(ScanCode)};
template <std::uint8_t ScanCode>
inline constexpr std::string_view kExtendedKey{kExtendedKeyChars<ScanCode>, 2};

// Ctrl with a letter as a PC keyboard gives it: the control character (1 for a, 26 for
// z) with the letter key's scan code. Nothing for a character that is not a lower-case
// letter.
std::optional<KeyEvent> CtrlLetterKey(char letter);

// The BIOS keyboard buffer: 16 slots of which one always stays free, so 15 keys of
// type-ahead; a key typed into a full buffer is lost, as on the PC.
//
// One mend: a flush also drops the repeats of the keys held down at that moment, until
// each is let go or pressed anew. On the PC the repeats of an arrow key held through a
// room change arrive after the flush and answer the unsaved-changes prompt as "any
// other key"; the prompt then opened and shut at the repeat rate.
class Keyboard {
 public:
  static constexpr std::size_t kTypeAhead = 15;

  // False when the buffer was full and the key was dropped.
  bool Push(KeyEvent key);
  void Release(std::uint16_t physicalKey);
  // Empty text, one character, or character 0 followed by the scan code.
  std::string Poll();
  void Flush();
  bool HasKey() const { return head_ != tail_; }
  bool operator==(const Keyboard&) const = default;

 private:
  std::array<KeyEvent, kTypeAhead + 1> slots_{};
  std::size_t head_ = 0;
  std::size_t tail_ = 0;
  std::vector<std::uint16_t> held_;
  std::vector<std::uint16_t> muted_;
};

}  // namespace platform
