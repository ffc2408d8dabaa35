/*
 * Splits an open text file into items and fills the font's letters with them in file order. The
 * first byte that is not a blank decides whether an item is read as quoted or unquoted text. Both
 * ways also use up a separator right behind the item, so the next call starts at the next item;
 * the position in the open file is all that carries over between calls.
 */
#include "data/font_file.h"

#include <optional>

#include "platform/run_time_error.h"

namespace data {

namespace {

constexpr std::uint8_t kBlank = ' ';
constexpr std::uint8_t kQuote = '"';
constexpr std::uint8_t kComma = ',';
constexpr std::uint8_t kCarriageReturn = '\r';
constexpr std::uint8_t kLineFeed = '\n';
constexpr std::uint8_t kNul = 0;

class ItemReader {
 public:
  ItemReader(platform::Files& files, int number) : files_(files), number_(number) {}

  std::string Read() {
    SkipBlanks();
    std::optional<std::uint8_t> first = files_.PeekByte(number_);
    // A file that runs out before an item starts is an error, while one that ends inside an item
    // just ends that item.
    if (!first) platform::Raise(platform::ErrorCode::InputPastEndOfFile);
    if (*first == kQuote) {
      files_.ReadByte(number_);
      return ReadQuoted();
    }
    return Trimmed(ReadUnquoted());
  }

 private:
  void SkipBlanks() {
    while (files_.PeekByte(number_) == kBlank) files_.ReadByte(number_);
  }

  // A carriage return ends an item together with the line feed right after it.
  void ConsumeLineEnd() {
    if (files_.PeekByte(number_) == kLineFeed) files_.ReadByte(number_);
  }

  std::string ReadQuoted() {
    std::string item;
    for (std::optional<std::uint8_t> ch = files_.ReadByte(number_); ch && *ch != kQuote;
         ch = files_.ReadByte(number_)) {
      if (*ch != kNul) item.push_back(static_cast<char>(*ch));
    }
    SkipBlanks();
    // Other text behind the closing quote stays unread and starts the next item: "ab"cd gives ab,
    // then cd.
    std::optional<std::uint8_t> next = files_.PeekByte(number_);
    if (next == kComma) {
      files_.ReadByte(number_);
    } else if (next == kCarriageReturn) {
      files_.ReadByte(number_);
      ConsumeLineEnd();
    }
    return item;
  }

  std::string ReadUnquoted() {
    std::string item;
    // A dropped line feed keeps a carriage return right after it from ending the item: a, line
    // feed, carriage return, b reads as ab.
    bool afterDroppedLineFeed = false;
    while (std::optional<std::uint8_t> ch = files_.ReadByte(number_)) {
      if (*ch == kComma) break;
      if (*ch == kCarriageReturn && !afterDroppedLineFeed) {
        ConsumeLineEnd();
        break;
      }
      afterDroppedLineFeed = *ch == kLineFeed;
      if (*ch != kLineFeed && *ch != kCarriageReturn && *ch != kNul) item.push_back(static_cast<char>(*ch));
    }
    return item;
  }

  // Leading blanks and tabs and trailing blanks go; a quote then starts a quoted text.
  static std::string Trimmed(const std::string& raw) {
    std::size_t begin = raw.find_first_not_of(" \t");
    if (begin == std::string::npos) return {};
    std::size_t end = raw.find_last_not_of(static_cast<char>(kBlank));
    std::string item = raw.substr(begin, end - begin + 1);
    // A quote can still be in front here when a tab stood before it, since Read skips only blanks;
    // a tab and then "ab"c gives ab.
    if (item.front() != kQuote) return item;
    std::size_t close = item.find(static_cast<char>(kQuote), 1);
    return item.substr(1, close == std::string::npos ? std::string::npos : close - 1);
  }

  platform::Files& files_;
  int number_;
};

}  // namespace

std::string ReadItem(platform::Files& files, int number) { return ItemReader(files, number).Read(); }

void ReadFontFile(platform::Files& files, FontLetters& letters) {
  files.OpenForReading(kFontFileName, kFontFileNumber);
  for (std::string& letter : letters) letter = ReadItem(files, kFontFileNumber);
  files.CloseFile(kFontFileNumber);
}

}  // namespace data
