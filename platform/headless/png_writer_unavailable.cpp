#include "platform/headless/png_writer.h"

namespace platform::headless {

namespace {

// A build without libpng (the Windows build: Debian has none for it) takes shots of the
// text screen only.
bool Lacking(std::string& error) {
  error = "this build lacks PNG pictures";
  return false;
}

}  // namespace

bool WriteIndexedPng(const std::string&, int, int, std::span<const std::uint8_t>, std::span<const Rgb>,
                     std::string& error, std::optional<std::uint8_t>) {
  return Lacking(error);
}

bool WriteScreenPng(const std::string&, const Video&, std::string& error) { return Lacking(error); }

}  // namespace platform::headless
