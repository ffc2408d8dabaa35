#include "platform/keyboard.h"

namespace platform {

bool Keyboard::Push(KeyEvent key) {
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
  return std::string{'\0', static_cast<char>(key.scan)};
}

// The BIOS way: the head pointer is set to the tail pointer.
void Keyboard::Flush() { head_ = tail_; }

}  // namespace platform
