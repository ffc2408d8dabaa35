/*
 * Maps file numbers to slots of open files and turns each misuse into a run-time error. A name
 * passes through CheckedName, which ends in ResolveName, before the file system sees it, so slots
 * hold the directory's own spelling. Reads and writes go through Opened, work at the slot's
 * position and move it on; nothing is buffered here. A number must be opened before it is read,
 * written or flushed, and closed before it is opened again.
 */
#include "platform/files.h"

#include <algorithm>
#include <cctype>

#include "platform/run_time_error.h"

namespace platform {

namespace {

constexpr std::uint8_t kEndOfText = 26;
// A write the disk took only part of.
constexpr const char* kDiskFullCause = "no space left on device";
constexpr std::string_view kForbidden = "\"+,:;<=>[]|";

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

bool IsDriveLetterPrefix(std::string_view name) {
  return name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]));
}

}  // namespace

// The drive test comes first because a colon is also forbidden: "a:x" raises DeviceUnavailable,
// while "ab:x" raises BadFileName. When opening is false, * and ? pass, and ResolveName compares
// them as plain characters.
std::string Files::CheckedName(std::string_view name, bool opening) {
  // This program lives in one directory of the host: a drive letter names a drive
  // that does not exist here.
  if (IsDriveLetterPrefix(name)) Raise(ErrorCode::DeviceUnavailable);
  if (name.empty()) Raise(ErrorCode::BadFileName);
  for (char ch : name) {
    // Without the unsigned cast, bytes from 128 up would be negative where char is signed, and
    // would be refused as control characters.
    auto code = static_cast<unsigned char>(ch);
    bool wildcard = ch == '*' || ch == '?';
    if (code < 32 || kForbidden.find(ch) != std::string_view::npos || (opening && wildcard)) {
      Raise(ErrorCode::BadFileName);
    }
  }
  std::string checked(name);
  std::replace(checked.begin(), checked.end(), '\\', '/');
  return ResolveName(checked);
}

std::string Files::ResolveName(std::string_view name) {
  std::vector<std::string> names = fileSystem_.List();
  if (std::find(names.begin(), names.end(), name) != names.end()) return std::string(name);
  // Sorting makes the choice independent of the order List gives: with "Data" and "DATA" present,
  // "data" resolves to "DATA", since capitals sort first.
  std::sort(names.begin(), names.end());
  for (const std::string& candidate : names) {
    if (SameIgnoringCase(candidate, name)) return candidate;
  }
  return std::string(name);
}

Files::OpenFile& Files::Slot(int number) {
  if (number < 1 || number > kMaxNumber) Raise(ErrorCode::IllegalFunctionCall);
  // The array has one element more than kMaxNumber, so a number is its own index and element 0
  // stays unused.
  return open_[static_cast<std::size_t>(number)];
}

Files::OpenFile& Files::Opened(int number) {
  OpenFile& slot = Slot(number);
  if (!slot.file) Raise(ErrorCode::IllegalFunctionCall);
  return slot;
}

void Files::OpenForReading(std::string_view name, int number) {
  OpenFile& slot = Slot(number);
  if (slot.file) Raise(ErrorCode::FileAlreadyOpen);
  std::string resolved = CheckedName(name, true);
  auto file = fileSystem_.Open(resolved, FileAccess::Read, false);
  if (!file) Raise(ErrorCode::FileNotFound);
  // The slot is filled only once the open has succeeded, so a failed open leaves the number free.
  slot = OpenFile{resolved, std::move(file), false, true, 0, {}};
}

void Files::OpenForBytes(std::string_view name, int number) {
  OpenFile& slot = Slot(number);
  if (slot.file) Raise(ErrorCode::FileAlreadyOpen);
  std::string resolved = CheckedName(name, true);
  std::unique_ptr<OsFile> file;
  bool writable = true;
  std::string cause;
  try {
    file = fileSystem_.Open(resolved, FileAccess::ReadWrite, true);
  } catch (const RunTimeError& refused) {
    if (refused.Code() != ErrorCode::PathFileAccessError && refused.Code() != ErrorCode::PermissionDenied)
      throw;
    // A file that may not be written still opens for reading; writing it then fails.
    file = fileSystem_.Open(resolved, FileAccess::Read, false);
    // Rethrows the refusal of the read-write open, so the caller learns the first error and not
    // that of the second attempt.
    if (!file) throw;
    writable = false;
    cause = refused.Cause();
  }
  slot = OpenFile{resolved, std::move(file), writable, false, 0, cause};
}

std::uint32_t Files::FileLength(int number) {
  return static_cast<std::uint32_t>(Opened(number).file->Length());
}

void Files::SeekByte(int number, std::int64_t position) {
  OpenFile& slot = Opened(number);
  if (position < 1) Raise(ErrorCode::BadRecordNumber);
  // Position 1 becomes offset 0. The length is not checked, so a position past the end is accepted
  // and words read there are 0.
  slot.position = static_cast<std::uint64_t>(position - 1);
}

std::int16_t Files::ReadWord(int number) {
  std::int16_t word = 0;
  ReadWords(number, std::span<std::int16_t>(&word, 1));
  return word;
}

void Files::ReadWords(int number, std::span<std::int16_t> words) {
  OpenFile& slot = Opened(number);
  // The file's bytes land in the words' own storage, then each pair becomes a word.
  std::fill(words.begin(), words.end(), std::int16_t{0});
  std::span<std::uint8_t> bytes(reinterpret_cast<std::uint8_t*>(words.data()), 2 * words.size());
  slot.file->ReadAt(slot.position, bytes);
  // Moves by the full size asked for even when the read came back short, as single ReadWord calls
  // past the end would.
  slot.position += bytes.size();
  for (std::size_t i = 0; i < words.size(); ++i) {
    // Bytes 0x34 0x12 give 0x1234 whatever the byte order of the host. Word i overwrites only its
    // own two bytes, which have been read by then, so converting in place loses nothing.
    words[i] = static_cast<std::int16_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  }
}

void Files::WriteWord(int number, std::int16_t value) {
  OpenFile& slot = Opened(number);
  try {
    WriteWordTo(slot, value);
  } catch (const RunTimeError& failure) {
    throw failure.InWritingOf(slot.name);
  }
}

void Files::WriteWordTo(OpenFile& slot, std::int16_t value) {
  if (!slot.writable) Raise(ErrorCode::PathFileAccessError, slot.notWritableCause);
  auto word = static_cast<std::uint16_t>(value);
  std::array<std::uint8_t, 2> bytes{static_cast<std::uint8_t>(word & 0xFF),
                                    static_cast<std::uint8_t>(word >> 8)};
  std::uint64_t lengthBefore = slot.file->Length();
  std::array<std::uint8_t, 2> oldBytes{};
  // The old bytes must be read before the write, as they are what a partial write is undone with;
  // oldCount is below 2 when the word reaches past the end.
  std::size_t oldCount = slot.file->ReadAt(slot.position, oldBytes);
  std::size_t written = slot.file->WriteAt(slot.position, bytes);
  if (written < bytes.size()) {
    // A word is written whole or not at all: half a cell would be neither the old
    // value nor the new one. The bytes the file had are put back, which takes no new
    // room on the disk, and the file loses what the write added.
    std::size_t overwritten = std::min(written, oldCount);
    if (overwritten > 0) slot.file->WriteAt(slot.position, std::span(oldBytes).first(overwritten));
    // At position 10 of a 10-byte file oldCount is 0, so one byte written is cut off again, back
    // to length 10. At position 9 oldCount is 1: the old byte is put back and nothing is cut.
    if (written > oldCount) slot.file->Truncate(std::max(lengthBefore, slot.position));
    Raise(ErrorCode::DiskFull, kDiskFullCause);
  }
  // Reached only after a whole word, so a failed write leaves the position where it was.
  slot.position += written;
}

void Files::Flush(int number) {
  OpenFile& slot = Opened(number);
  try {
    slot.file->Sync();
  } catch (const RunTimeError& failure) {
    throw failure.InWritingOf(slot.name);
  }
}

std::optional<std::uint8_t> Files::PeekByte(int number) {
  OpenFile& slot = Opened(number);
  std::array<std::uint8_t, 1> byte{};
  // The position stays put, so a byte 26 is met again by each later call and the end of the text
  // lasts until a seek.
  if (slot.file->ReadAt(slot.position, byte) == 0 || byte[0] == kEndOfText) return std::nullopt;
  return byte[0];
}

std::optional<std::uint8_t> Files::ReadByte(int number) {
  std::optional<std::uint8_t> byte = PeekByte(number);
  if (byte) ++Opened(number).position;
  return byte;
}

std::vector<std::uint8_t> Files::ReadWholeFile(std::string_view name) {
  auto file = fileSystem_.Open(CheckedName(name, true), FileAccess::Read, false);
  if (!file) Raise(ErrorCode::FileNotFound);
  // Byte 26 has no special meaning here, unlike in PeekByte: the content is returned up to the
  // file's real end.
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file->Length()));
  bytes.resize(file->ReadAt(0, bytes));
  return bytes;
}

void Files::CloseFile(int number) {
  if (number < 1 || number > kMaxNumber) return;
  // Assigning an empty OpenFile destroys the OsFile and resets the position. Sync is not called,
  // so Flush must come first where stable storage matters.
  open_[static_cast<std::size_t>(number)] = OpenFile{};
}

void Files::CloseAll() {
  for (auto& slot : open_) slot = OpenFile{};
}

bool Files::IsOpen(int number) const {
  return number >= 1 && number <= kMaxNumber && open_[static_cast<std::size_t>(number)].file != nullptr;
}

void Files::DeleteFile(std::string_view name) {
  std::string resolved = CheckedName(name, false);
  for (const OpenFile& slot : open_) {
    // Both names are resolved ones, so deleting "DATA" while "Data" is open finds the open file.
    if (slot.file && slot.name == resolved) Raise(ErrorCode::FileAlreadyOpen);
  }
  auto probe = fileSystem_.Open(resolved, FileAccess::Read, false);
  if (!probe) Raise(ErrorCode::FileNotFound);
  // Closes the probe first, so that this method's own open file is not in the way of the removal.
  probe.reset();
  fileSystem_.Remove(resolved);
}

}  // namespace platform
