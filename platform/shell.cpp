/*
 * Runs a command line, either through the named interpreter or with the small built-in one. Run
 * checks the length and chooses; RunBuiltIn splits the line into words and hands them to Copy or
 * Type. Those two reach files through the disk of pc_ and report on its screen, so a missing file
 * is a printed message and not an error to the caller.
 */
#include "platform/shell.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <sstream>

#include "platform/pc.h"
#include "platform/run_time_error.h"

namespace platform {

namespace {

// One row fewer than the screen has, which leaves room for the prompt.
constexpr int kPageRows = Video::kTextRows - 1;
constexpr int kTabColumns = 8;

std::string Upper(std::string_view text) {
  std::string upper(text);
  // toupper is undefined for negative values, which a plain char above 127 may have.
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return upper;
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::istringstream stream{std::string(text)};
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

std::string ExpandTabs(std::string_view line) {
  std::string out;
  for (char ch : line) {
    if (ch == '\t') {
      // Fills up to the next multiple of eight: after 3 characters a tab adds 5 spaces, after 8 it
      // adds 8.
      out.append(kTabColumns - out.size() % kTabColumns, ' ');
    } else {
      out.push_back(ch);
    }
  }
  return out;
}

int ScreenRows(const std::string& line) {
  // Rounds up, and an empty line still takes a row: at 80 columns, 80 characters need 1 row and 81
  // need 2.
  return std::max<int>(1, static_cast<int>((line.size() + Video::kTextColumns - 1) / Video::kTextColumns));
}

}  // namespace

void Shell::Run(std::string_view commandLine) {
  if (commandLine.size() > kMaxCommandLine) Raise(ErrorCode::IllegalFunctionCall);
  if (comspec_.empty()) {
    RunBuiltIn(commandLine);
  } else {
    RunInterpreter(commandLine);
  }
}

void Shell::RunBuiltIn(std::string_view commandLine) {
  std::string line(commandLine);
  bool paged = false;
  // The pipe is cut off before the words are counted, so "TYPE F |MORE" still has two. A filter
  // other than MORE is dropped and the output runs unpaged.
  if (std::size_t pipe = line.find('|'); pipe != std::string::npos) {
    std::vector<std::string> filter = Words(line.substr(pipe + 1));
    paged = !filter.empty() && Upper(filter.front()) == "MORE";
    line.erase(pipe);
  }
  std::vector<std::string> words = Words(line);
  std::string verb = words.empty() ? "" : Upper(words.front());
  if (verb == "COPY" && words.size() == 3) {
    Copy(words);
  } else if (verb == "TYPE" && words.size() == 2) {
    Type(words, paged);
  } else if (!verb.empty()) {
    // COPY or TYPE with the wrong number of words ends here too; a blank line prints nothing.
    pc_.PrintLine("Bad command or file name");
  }
}

void Shell::Copy(const std::vector<std::string>& words) {
  Files& files = pc_.UseDisk();
  FileSystem& system = files.System();
  std::string sourceName = files.ResolveName(words[1]);
  auto source = system.Open(sourceName, FileAccess::Read, false);
  if (!source) {
    pc_.PrintLine("File not found - " + words[1]);
    pc_.PrintLine("        0 file(s) copied");
    return;
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(source->Length()));
  // Keeps only the bytes really read, should they be fewer than the length promised.
  bytes.resize(source->ReadAt(0, bytes));
  try {
    system.Replace(files.ResolveName(words[2]), bytes);
  } catch (const RunTimeError& failure) {
    // A failed write becomes a message, so the program carries on after the command.
    pc_.PrintLine(std::string(ErrorMessage(failure.Code())) + " - " + words[2]);
    pc_.PrintLine("        0 file(s) copied");
    return;
  }
  pc_.PrintLine("        1 file(s) copied");
}

std::vector<std::string> Shell::ReadLines(const std::string& name, bool& found) {
  auto file = pc_.UseDisk().System().Open(pc_.UseDisk().ResolveName(name), FileAccess::Read, false);
  // Tells a missing file from an empty one, as both return no lines.
  found = file != nullptr;
  if (!found) return {};
  std::string text(static_cast<std::size_t>(file->Length()), '\0');
  text.resize(file->ReadAt(0, std::span(reinterpret_cast<std::uint8_t*>(text.data()), text.size())));
  // A text file ends at its first end-of-text byte.
  if (std::size_t end = text.find('\x1A'); end != std::string::npos) text.erase(end);
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(ExpandTabs(line));
  }
  return lines;
}

void Shell::Type(const std::vector<std::string>& words, bool paged) {
  bool found = false;
  std::vector<std::string> lines = ReadLines(words[1], found);
  if (!found) {
    pc_.PrintLine("File not found - " + words[1]);
    return;
  }
  int rowsShown = 0;
  for (const std::string& line : lines) {
    int rows = ScreenRows(line);
    // Asks before printing, so a line that wraps is not split across pages: with 24 rows to a page
    // and 23 used, a two-row line waits for the next.
    if (paged && rowsShown + rows > kPageRows) {
      // The prompt stands on the line below the page and goes again after the key, so
      // every page shows its whole screenful.
      pc_.Display().Print("-- More --");
      // Closing the window goes on like a key, so the program can then take the request.
      pc_.WaitForKeyOrClose();
      pc_.Display().EraseLine();
      rowsShown = 0;
    }
    pc_.PrintLine(line);
    rowsShown += rows;
  }
}

}  // namespace platform
