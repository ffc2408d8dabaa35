#pragma once

#include <optional>
#include <string>

namespace platform::sdl {

// While it lives, the X input method that the window system opens at its start reads an
// empty compose table instead of the locale's (half a megabyte of key sequences for
// accented letters, parsed at every start and kept in memory). The editor takes single
// keys and the letters they type, which come without it. Afterwards the user's own
// setting is back, for the programs the editor starts.
class EmptyComposeTable {
 public:
  EmptyComposeTable();
  ~EmptyComposeTable();
  EmptyComposeTable(const EmptyComposeTable&) = delete;
  EmptyComposeTable& operator=(const EmptyComposeTable&) = delete;

 private:
  std::optional<std::string> userFile_;
};

}  // namespace platform::sdl
