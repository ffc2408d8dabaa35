/*
 * Turns the unsaved painting of a room into journal bytes and back, and derives the journal's file
 * name from the room file's path. Writing builds each record in a byte vector and seals it with a
 * checksum over that record alone. Reading checks the start record first, then replays change
 * records onto a copy of its cells until one is bad, and last searches the rest for whole records
 * to tell a torn tail from damage. Words and checksums are stored low byte first on both sides, so
 * the writing and reading functions must change together.
 */
#include "data/recovery_journal.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string_view>

#include "data/crc32.h"
#include "data/room_tables.h"

namespace data {

namespace {

constexpr auto kMark = std::to_array<std::uint8_t>({'Z', 'Z', 'R', 'J'});
constexpr std::uint8_t kVersion = 1;
constexpr std::uint8_t kChangeMark = 'C';
// Longer than any path the host hands out: such a start is not ours.
constexpr std::size_t kLongestPath = 4096;
constexpr std::size_t kChecksumBytes = 4;
// One byte for the cell's index and two for its code.
constexpr std::size_t kCellChangeBytes = 3;
constexpr std::size_t kReadableNameChars = 32;

std::uint32_t Checksum(std::span<const std::uint8_t> bytes) { return Crc32(bytes); }

void PutWord(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

// Must come last in a record: the sum covers everything from recordStart to the present end, and
// leaves out any records before it.
void SealRecord(std::vector<std::uint8_t>& out, std::size_t recordStart) {
  std::uint32_t sum = Checksum(std::span(out).subspan(recordStart));
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(sum >> shift));
}

// A record takes 2 + 3n + 4 bytes for n changes, so one changed cell takes 9. The count has a
// single byte, and ReadChange refuses 0 and anything above 192.
void AppendChangeRecord(std::vector<std::uint8_t>& out, std::span<const CellChange> changes) {
  std::size_t start = out.size();
  out.push_back(kChangeMark);
  out.push_back(static_cast<std::uint8_t>(changes.size()));
  for (const CellChange& change : changes) {
    out.push_back(change.cell);
    PutWord(out, static_cast<std::uint16_t>(change.code));
  }
  SealRecord(out, start);
}

// Reads the journal's bytes front to back; nothing is read past the end.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t Position() const { return at_; }
  // Byte, Word and Long do not check the length themselves, so callers ask here first. As long as
  // they do, at_ stays within the size and the subtraction cannot wrap.
  bool Has(std::size_t count) const { return bytes_.size() - at_ >= count; }
  std::uint8_t Byte() { return bytes_[at_++]; }
  std::uint16_t Word() {
    // The low byte is read in a statement of its own because C++ does not fix the order in which
    // the two sides of | are evaluated.
    std::uint16_t low = Byte();
    return static_cast<std::uint16_t>(low | (Byte() << 8));
  }
  std::uint32_t Long() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < 32; shift += 8) value |= static_cast<std::uint32_t>(Byte()) << shift;
    return value;
  }
  // The checksum of the bytes from start up to here matches the one that follows.
  bool SealedFrom(std::size_t start) {
    // The sum has to be taken before Long moves at_ past the stored checksum.
    std::uint32_t sum = Checksum(bytes_.subspan(start, at_ - start));
    return Long() == sum;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

std::optional<std::string> ReadStart(Reader& in, JournalStart& start) {
  // The mark, then one byte each for version and room and two for the path length: 8 bytes.
  constexpr std::size_t kFixedBytes = kMark.size() + 4;
  if (!in.Has(kFixedBytes)) return "cut short";
  for (std::uint8_t mark : kMark) {
    if (in.Byte() != mark) return "not a recovery journal";
  }
  if (in.Byte() != kVersion) return "a journal of another version";
  start.room = in.Byte();
  // The length is checked before the checksum can be, because it decides where the checksum lies.
  std::size_t pathLength = in.Word();
  if (pathLength == 0 || pathLength > kLongestPath)
    return "a room file path of " + std::to_string(pathLength) + " bytes";
  if (!in.Has(pathLength + 2 * RoomGrid::kCells + kChecksumBytes)) return "cut short";
  start.roomFilePath.clear();
  for (std::size_t i = 0; i < pathLength; ++i) start.roomFilePath.push_back(static_cast<char>(in.Byte()));
  for (TileCode& cell : start.base.Cells()) cell = static_cast<TileCode>(in.Word());
  if (!in.SealedFrom(0)) return "its start is damaged";
  // Checked only after the seal, so that a damaged room byte is reported as damage and not as a
  // room that does not exist.
  if (start.room < 1 || start.room > kRoomCount)
    return "room " + std::to_string(start.room) + " does not exist";
  return std::nullopt;
}

enum class Record : std::uint8_t { Applied, Bad, Hostile };

// A record that is cut short or fails its checksum is bad: the torn tail a power cut
// leaves when nothing whole follows it, else damage. A whole record that names a cell
// outside the room was never written by us.
Record ReadChange(Reader& in, RoomGrid& cells) {
  std::size_t start = in.Position();
  if (!in.Has(2) || in.Byte() != kChangeMark) return Record::Bad;
  std::size_t count = in.Byte();
  // With a count of 5, for example, 15 bytes of changes and 4 of checksum must still follow.
  if (count == 0 || !in.Has(count * kCellChangeBytes + kChecksumBytes)) return Record::Bad;
  std::array<CellChange, RoomGrid::kCells> changes{};
  if (count > changes.size()) return Record::Bad;
  for (std::size_t i = 0; i < count; ++i) {
    changes[i].cell = in.Byte();
    changes[i].code = static_cast<TileCode>(in.Word());
  }
  if (!in.SealedFrom(start)) return Record::Bad;
  // All cells are checked before the first is written, so a refused record leaves the room as it
  // was. A cell byte can reach 255, but the last index is 191.
  for (std::size_t i = 0; i < count; ++i) {
    if (changes[i].cell >= RoomGrid::kCells) return Record::Hostile;
  }
  // Applied in order: a cell named twice ends with the later code.
  for (std::size_t i = 0; i < count; ++i) cells.Cells()[changes[i].cell] = changes[i].code;
  return Record::Applied;
}

// The whole records that follow a bad one, found at any byte after it.
int WholeRecordsAfter(std::span<const std::uint8_t> bytes, std::size_t bad) {
  int whole = 0;
  // Takes the changes of the records found, which are only counted.
  RoomGrid scratch;
  // A bad record's own count cannot be relied on to find its end, so each following byte is tried
  // as the start of a record.
  for (std::size_t at = bad + 1; at < bytes.size();) {
    Reader in(bytes.subspan(at));
    if (ReadChange(in, scratch) == Record::Bad) {
      ++at;
      continue;
    }
    ++whole;
    // The reader began at this record, so its position is the record's length.
    at += in.Position();
  }
  return whole;
}

std::uint64_t PathHash(std::string_view path) {
  // FNV-1a: a stable name, not a secret.
  std::uint64_t hash = 14695981039346656037ULL;
  for (char ch : path) {
    hash ^= static_cast<std::uint8_t>(ch);
    hash *= 1099511628211ULL;
  }
  return hash;
}

// The last folder of the path, in characters that are safe in any file name.
std::string ReadableFolderName(std::string_view roomFilePath) {
  // For example, /games/My Game/ZOBA.ROO gives My_Game. A path without a slash, or with its only
  // slash in front, has no folder name and gives "game".
  std::string_view folder = roomFilePath;
  std::size_t slash = folder.rfind('/');
  folder = slash == std::string_view::npos ? std::string_view{} : folder.substr(0, slash);
  if (slash = folder.rfind('/'); slash != std::string_view::npos) folder = folder.substr(slash + 1);
  std::string name;
  for (char ch : folder.substr(0, kReadableNameChars)) {
    bool plain = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                 ch == '-' || ch == '_';
    name.push_back(plain ? ch : '_');
  }
  return name.empty() ? "game" : name;
}

}  // namespace

// With a path of 20 bytes the start record takes 8 + 20 + 384 + 4 = 416 bytes. The first change
// follows as a separate record with its own checksum, so a tear there leaves the start readable.
std::vector<std::uint8_t> StartRecordBytes(const JournalStart& start, std::span<const CellChange> changes) {
  std::vector<std::uint8_t> out(kMark.begin(), kMark.end());
  out.push_back(kVersion);
  out.push_back(static_cast<std::uint8_t>(start.room));
  PutWord(out, static_cast<std::uint16_t>(start.roomFilePath.size()));
  out.insert(out.end(), start.roomFilePath.begin(), start.roomFilePath.end());
  for (TileCode cell : start.base.Cells()) PutWord(out, static_cast<std::uint16_t>(cell));
  SealRecord(out, 0);
  AppendChangeRecord(out, changes);
  return out;
}

std::vector<std::uint8_t> ChangeRecordBytes(std::span<const CellChange> changes) {
  std::vector<std::uint8_t> out;
  AppendChangeRecord(out, changes);
  return out;
}

std::variant<JournalContent, JournalDamage> ReadJournal(std::span<const std::uint8_t> bytes) {
  JournalContent content;
  if (bytes.empty()) return content;
  Reader in(bytes);
  if (std::optional<std::string> damage = ReadStart(in, content.start)) return JournalDamage{*damage, {}, 0};
  // The changes are replayed onto a copy, so that start.base keeps the cells as they were before
  // the painting.
  content.cells = content.start.base;
  content.wholeBytes = in.Position();
  // A clean end also leaves this loop as a bad record, since no two bytes are left; wholeBytes
  // then equals the full length and the search below finds nothing.
  for (;;) {
    Record record = ReadChange(in, content.cells);
    if (record == Record::Hostile) return JournalDamage{"a change names a cell outside the room", {}, 0};
    if (record == Record::Bad) break;
    ++content.changeRecords;
    content.wholeBytes = in.Position();
  }
  if (int lost = WholeRecordsAfter(bytes, content.wholeBytes); lost > 0)
    return JournalDamage{"a damaged record before whole ones", content, lost};
  return content;
}

namespace {

constexpr std::string_view kJournalEnd = ".journal";

}  // namespace

std::string JournalStem(const std::string& roomFilePath) {
  // Sixteen hex digits and the closing zero; the format pads with zeros, so the hash part has the
  // same length for every path.
  std::array<char, 17> hex{};
  std::snprintf(hex.data(), hex.size(), "%016llx", static_cast<unsigned long long>(PathHash(roomFilePath)));
  return ReadableFolderName(roomFilePath) + "-" + hex.data();
}

// Number 1 gives stem.journal and number 2 gives stem.2.journal; JournalNumberOf takes these names
// apart again and must match them.
std::string JournalNameFor(const std::string& roomFilePath, int number) {
  std::string stem = JournalStem(roomFilePath);
  return number == 1 ? stem + std::string(kJournalEnd)
                     : stem + "." + std::to_string(number) + std::string(kJournalEnd);
}

std::optional<int> JournalNumberOf(const std::string& name, const std::string& roomFilePath) {
  std::string stem = JournalStem(roomFilePath);
  if (!name.starts_with(stem) || !name.ends_with(kJournalEnd)) return std::nullopt;
  // The stem holds no dot, so it cannot overlap the ending that starts with one, and the length
  // here cannot drop below zero.
  std::string_view middle =
      std::string_view(name).substr(stem.size(), name.size() - stem.size() - kJournalEnd.size());
  if (middle.empty()) return 1;
  // Accepts a dot and one to three digits without a leading zero, so that a number has just one
  // spelling.
  if (middle.size() < 2 || middle.size() > 4 || middle[0] != '.' || middle[1] == '0') return std::nullopt;
  int number = 0;
  for (char digit : middle.substr(1)) {
    if (digit < '0' || digit > '9') return std::nullopt;
    number = 10 * number + (digit - '0');
  }
  // Number 1 is written without digits, so ".1" is not a name JournalNameFor makes.
  return number >= 2 ? std::optional<int>(number) : std::nullopt;
}

}  // namespace data
