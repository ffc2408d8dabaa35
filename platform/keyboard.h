#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "platform/host.h"

namespace platform {

// Scan codes of the extended keys the program and the hosts know by name.
namespace scan {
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
inline constexpr std::uint8_t kF1 = 59;   // F1 to F10 are 59 to 68
inline constexpr std::uint8_t kF11 = 133;
inline constexpr std::uint8_t kF12 = 134;
}  // namespace scan

// The BIOS keyboard buffer: 16 slots of which one always stays free, so 15 keys of
// type-ahead; a key typed into a full buffer is lost, as on the PC.
class Keyboard {
 public:
  static constexpr std::size_t kTypeAhead = 15;

  // False when the buffer was full and the key was dropped.
  bool Push(KeyEvent key);
  // Empty text, one character, or character 0 followed by the scan code.
  std::string Poll();
  void Flush();
  bool HasKey() const { return head_ != tail_; }

 private:
  std::array<KeyEvent, kTypeAhead + 1> slots_{};
  std::size_t head_ = 0;
  std::size_t tail_ = 0;
};

}  // namespace platform
