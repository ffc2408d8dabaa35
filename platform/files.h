#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_system.h"

namespace platform {

// The program's open files, addressed by number, with the DOS rules for names and
// the run-time error numbers for every failure.
class Files {
 public:
  static constexpr int kMaxNumber = 15;

  explicit Files(FileSystem& fileSystem) : fileSystem_(fileSystem) {}

  // Sequential text reading; a byte 26 reads as the end of the file.
  void OpenForReading(std::string_view name, int number);
  // Reading and writing at any byte, unbuffered. A missing file is created empty; a
  // file that may not be written is opened for reading only.
  void OpenForBytes(std::string_view name, int number);

  std::uint32_t FileLength(int number);
  // Positions count from 1 at the first byte.
  void SeekByte(int number, std::int64_t position);
  // Little-endian; bytes past the end of the file read as 0.
  std::int16_t ReadWord(int number);
  // The next words.size() words with one read of the host, as many ReadWord calls in a
  // row would give them: little-endian, 0 past the end, the position after the last.
  void ReadWords(int number, std::span<std::int16_t> words);
  void WriteWord(int number, std::int16_t value);
  // Puts what was written to the file on stable storage.
  void Flush(int number);

  // The next byte of a file opened for reading, or nothing at its end.
  std::optional<std::uint8_t> ReadByte(int number);
  std::optional<std::uint8_t> PeekByte(int number);

  // The whole content of a file, for loaders that take a file at once; a missing file
  // raises "File not found".
  std::vector<std::uint8_t> ReadWholeFile(std::string_view name);

  // Closing a number that is not open does nothing.
  void CloseFile(int number);
  void CloseAll();
  bool IsOpen(int number) const;
  void DeleteFile(std::string_view name);

  // The name a file goes by in the directory: the exact spelling when it exists,
  // else one that differs only in case, else the name as given.
  std::string ResolveName(std::string_view name);
  FileSystem& System() { return fileSystem_; }

 private:
  struct OpenFile {
    std::string name;
    std::unique_ptr<OsFile> file;
    bool writable = false;
    bool sequential = false;
    std::uint64_t position = 0;
    // Why a file that only opened for reading could not be opened for writing.
    std::string notWritableCause;
  };

  // A failed write of the file, told with its name.
  void WriteWordTo(OpenFile& slot, std::int16_t value);

  OpenFile& Slot(int number);
  OpenFile& Opened(int number);
  std::string CheckedName(std::string_view name, bool opening);

  FileSystem& fileSystem_;
  std::array<OpenFile, kMaxNumber + 1> open_{};
};

}  // namespace platform
