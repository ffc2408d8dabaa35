/*
 * Turns error codes into message texts and throws them as RunTimeError. Both forms of Raise leave
 * by exception, so control does not return to their caller. The text is looked up by code only
 * when what() asks for it.
 */
#include "platform/run_time_error.h"

#include <array>
#include <utility>

namespace platform {

namespace {
// Keep these texts string literals: what() hands out their bare pointer, which relies on the
// closing null and on their lasting for the whole run.
constexpr auto kMessages = std::to_array<std::pair<ErrorCode, std::string_view>>({
    {ErrorCode::IllegalFunctionCall, "Illegal function call"},
    {ErrorCode::OutOfMemory, "Out of memory"},
    {ErrorCode::SubscriptOutOfRange, "Subscript out of range"},
    {ErrorCode::FileNotFound, "File not found"},
    {ErrorCode::BadFileMode, "Bad file mode"},
    {ErrorCode::FileAlreadyOpen, "File already open"},
    {ErrorCode::DeviceIoError, "Device I/O error"},
    {ErrorCode::DiskFull, "Disk full"},
    {ErrorCode::InputPastEndOfFile, "Input past end of file"},
    {ErrorCode::BadRecordNumber, "Bad record number"},
    {ErrorCode::BadFileName, "Bad file name"},
    {ErrorCode::TooManyFiles, "Too many files"},
    {ErrorCode::DeviceUnavailable, "Device unavailable"},
    {ErrorCode::PermissionDenied, "Permission denied"},
    {ErrorCode::DiskNotReady, "Disk not ready"},
    {ErrorCode::DiskMediaError, "Disk-media error"},
    {ErrorCode::PathFileAccessError, "Path/File access error"},
    {ErrorCode::PathNotFound, "Path not found"},
    {ErrorCode::NoMouseDriver, "No mouse driver"},
});
}  // namespace

std::string_view ErrorMessage(ErrorCode code) {
  for (const auto& [number, message] : kMessages) {
    if (number == code) return message;
  }
  // A code without an entry still gets a text, also a literal for the same reason.
  return "Unprintable error";
}

const char* RunTimeError::what() const noexcept { return ErrorMessage(code_).data(); }

// Works on a copy, so the error it is called on keeps its own unwrittenFile_ and the caller must
// use the returned one.
RunTimeError RunTimeError::InWritingOf(std::string file) const {
  RunTimeError failure = *this;
  failure.unwrittenFile_ = std::move(file);
  return failure;
}

void Raise(ErrorCode code) { throw RunTimeError(code); }

void Raise(ErrorCode code, std::string cause) { throw RunTimeError(code, std::move(cause)); }

}  // namespace platform
