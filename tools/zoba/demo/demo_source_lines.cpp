/*
 * Cuts a source into lines once, in the constructor, and then hands them out in order. Peek, Next
 * and NextIndented share one position, and reading past the last line throws. Lines are numbered
 * before comments and blank ones are dropped, so the numbers in messages match the source.
 */
#include "tools/zoba/demo/demo_source_lines.h"

#include "tools/zoba/folder/game_folder.h"

namespace zoba {

namespace {

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t\r") == std::string_view::npos; }

std::string WithoutLeadingBlanks(const std::string& text) {
  std::size_t start = text.find_first_not_of(' ');
  return start == std::string::npos ? std::string() : text.substr(start);
}

}  // namespace

SourceLines::SourceLines(std::string sourceName, std::string_view text) : sourceName_(std::move(sourceName)) {
  int number = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The blank test goes first because front() needs a line that is not empty. Only "#" in the
    // first column makes a comment, so an indented "  ##.." is kept.
    if (IsBlank(line) || line.front() == '#') continue;
    lines_.push_back({number, std::string(line)});
  }
}

const SourceLine& SourceLines::Peek() const {
  if (AtEnd()) FailAtEnd("ends too early");
  return lines_[next_];
}

// The reference stays good while this object lives, since the lines do not change after the
// constructor.
const SourceLine& SourceLines::Next() {
  const SourceLine& line = Peek();
  ++next_;
  return line;
}

// Has its own test for the end so that the message can tell what was due.
SourceLine SourceLines::NextIndented(std::string_view what) {
  if (AtEnd()) FailAtEnd("ends where " + std::string(what) + " is due");
  SourceLine line = Next();
  line.text = WithoutLeadingBlanks(line.text);
  return line;
}

void SourceLines::Fail(const SourceLine& line, const std::string& problem) const {
  throw ToolError(sourceName_ + " line " + std::to_string(line.number) + ": " + problem);
}

void SourceLines::FailAtEnd(const std::string& problem) const {
  throw ToolError(sourceName_ + " " + problem);
}

}  // namespace zoba
