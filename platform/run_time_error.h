#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace platform {

// The program's numbered run-time errors. Every failure carries one of these to the
// single report at the entry; nothing after a failing statement runs.
enum class ErrorCode : std::uint16_t {
  IllegalFunctionCall = 5,
  OutOfMemory = 7,
  SubscriptOutOfRange = 9,
  FileNotFound = 53,
  BadFileMode = 54,
  FileAlreadyOpen = 55,
  DeviceIoError = 57,
  DiskFull = 61,
  InputPastEndOfFile = 62,
  BadRecordNumber = 63,
  BadFileName = 64,
  TooManyFiles = 67,
  DeviceUnavailable = 68,
  PermissionDenied = 70,
  DiskNotReady = 71,
  DiskMediaError = 72,
  PathFileAccessError = 75,
  PathNotFound = 76,
  NoMouseDriver = 255,
};

// The message of the error table, for example "Disk full"; "Unprintable error" for a
// number the table does not hold.
std::string_view ErrorMessage(ErrorCode code);

class RunTimeError : public std::exception {
 public:
  explicit RunTimeError(ErrorCode code, std::string cause = {}) : code_(code), cause_(std::move(cause)) {}
  ErrorCode Code() const { return code_; }
  int Number() const { return static_cast<int>(code_); }
  const char* what() const noexcept override;
  // The host's own words for the failure ("read-only file system"); empty when the
  // program raised it itself.
  const std::string& Cause() const { return cause_; }
  // The host's words when it gave any, else the message: what a line says after the
  // file it names.
  std::string Explanation() const { return cause_.empty() ? std::string(what()) : cause_; }
  // The file a write failed on; empty for every other failure.
  const std::string& UnwrittenFile() const { return unwrittenFile_; }
  RunTimeError InWritingOf(std::string file) const;

 private:
  ErrorCode code_;
  std::string cause_;
  std::string unwrittenFile_;
};

[[noreturn]] void Raise(ErrorCode code);
[[noreturn]] void Raise(ErrorCode code, std::string cause);

// Unwinds to the entry when the program ends on purpose (the quit screen, the report).
struct ProgramEnd {
  int exitStatus;
};

// Unwinds to the entry when the host stops the program from outside, for example a
// play script that has run out. No report is printed.
struct HostStopped {
  int exitStatus;
};

}  // namespace platform
