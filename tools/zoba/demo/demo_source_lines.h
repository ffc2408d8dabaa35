#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zoba {

// A readable source taken apart into lines, for the readers of the demo assets: comments
// ("#" first) and blank lines dropped, every line knowing where it stood, so that a
// mistake in an asset is told with its file and line.
struct SourceLine {
  int number = 0;
  std::string text;
};

class SourceLines {
 public:
  SourceLines(std::string sourceName, std::string_view text);

  bool AtEnd() const { return next_ >= lines_.size(); }
  const SourceLine& Peek() const;
  const SourceLine& Next();
  // The next line, which must be there, without its leading blanks.
  SourceLine NextIndented(std::string_view what);

  // A failure naming the source and the line.
  [[noreturn]] void Fail(const SourceLine& line, const std::string& problem) const;
  [[noreturn]] void FailAtEnd(const std::string& problem) const;

 private:
  std::string sourceName_;
  std::vector<SourceLine> lines_;
  std::size_t next_ = 0;
};

}  // namespace zoba
