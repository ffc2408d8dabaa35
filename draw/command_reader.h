#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace draw {

// Reads a drawing-command string: blanks and tabs count nowhere, letters in either
// case, numbers with their signs, at most five digits and an optional closing ";".
// Malformed text raises "Illegal function call".
class CommandReader {
 public:
  explicit CommandReader(std::string_view text) : text_(text) {}

  bool AtEnd();
  // The next character folded to lower case, or 0 at the end, without using it up.
  char Peek();
  // Uses up the next character and returns it folded to lower case; the text must not be at its end.
  char Next();
  bool NextIsLetter();
  bool NextIsSign();

  // A number, or nothing when no digit is there (and for a "-" whose number is 0).
  std::optional<std::int16_t> ReadNumber();
  // The optional count of a move: 1 at the end, before a letter and without a number.
  std::int16_t ReadCount();
  std::int16_t ReadRequiredNumber();
  // The comma between the two numbers of M and P.
  void ExpectComma();

 private:
  void SkipBlanks();
  std::optional<std::int16_t> ReadUnsigned();

  std::string_view text_;
  std::size_t position_ = 0;
};

}  // namespace draw
