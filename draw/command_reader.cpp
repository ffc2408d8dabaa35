/*
 * Takes a drawing-command string apart from front to back, with position_ as the only state that
 * changes. The other methods look ahead through Peek, which skips blanks first, so blanks may
 * stand even between the digits of a number.
 */
#include "draw/command_reader.h"

#include "platform/run_time_error.h"

namespace draw {

namespace {

constexpr int kMaxDigits = 5;

[[noreturn]] void Illegal() { platform::Raise(platform::ErrorCode::IllegalFunctionCall); }

char Folded(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }

}  // namespace

void CommandReader::SkipBlanks() {
  while (position_ < text_.size() && (text_[position_] == ' ' || text_[position_] == '\t')) ++position_;
}

bool CommandReader::AtEnd() {
  SkipBlanks();
  return position_ >= text_.size();
}

char CommandReader::Peek() { return AtEnd() ? '\0' : Folded(text_[position_]); }

char CommandReader::Next() {
  char ch = Peek();
  if (position_ < text_.size()) ++position_;
  return ch;
}

bool CommandReader::NextIsLetter() {
  char ch = Peek();
  return ch >= 'a' && ch <= 'z';
}

bool CommandReader::NextIsSign() { return Peek() == '+' || Peek() == '-'; }

// Plus signs are skipped, and each minus turns the sign of the number read after it, by recursion:
// +-5 gives -5 and --5 gives 5. A sign with nothing behind it is an error.
std::optional<std::int16_t> CommandReader::ReadNumber() {
  bool afterPlus = false;
  while (Peek() == '+') {
    Next();
    afterPlus = true;
  }
  if (afterPlus && AtEnd()) Illegal();
  if (Peek() != '-') return ReadUnsigned();
  Next();
  if (AtEnd()) Illegal();
  std::optional<std::int16_t> magnitude = ReadNumber();
  if (!magnitude || *magnitude == 0) return std::nullopt;
  return static_cast<std::int16_t>(-*magnitude);
}

std::optional<std::int16_t> CommandReader::ReadUnsigned() {
  int digits = 0;
  std::int32_t value = 0;
  while (IsDigit(Peek())) {
    if (++digits > kMaxDigits) Illegal();
    value = 10 * value + (Next() - '0');
  }
  // The semicolon is used up even when no digit came before it.
  if (Peek() == ';') Next();
  if (digits == 0) return std::nullopt;
  // Five digits can exceed 16 bits and wrap: 40000 becomes -25536.
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(value));
}

std::int16_t CommandReader::ReadCount() {
  // A following letter is the next command, so in "ur5" the u moves by 1.
  if (AtEnd() || NextIsLetter()) return 1;
  return ReadNumber().value_or(std::int16_t{1});
}

std::int16_t CommandReader::ReadRequiredNumber() {
  std::optional<std::int16_t> number = ReadNumber();
  if (!number) Illegal();
  return *number;
}

void CommandReader::ExpectComma() {
  if (Peek() != ',') Illegal();
  Next();
}

}  // namespace draw
