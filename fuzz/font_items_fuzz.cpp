// Any bytes as a font file: 26 items or "Input past end of file", never a crash.
#include <cstddef>
#include <cstdint>

#include "data/font_file.h"
#include "platform/run_time_error.h"
#include "tests/support/memory_file_system.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  testing_support::MemoryFileSystem folder;
  folder.Contents()["ZOBA.DAT"].assign(data, data + size);
  platform::Files files(folder);
  data::FontLetters letters;
  try {
    data::ReadFontFile(files, letters);
  } catch (const platform::RunTimeError& error) {
    if (error.Code() != platform::ErrorCode::InputPastEndOfFile) __builtin_trap();
  }
  return 0;
}
