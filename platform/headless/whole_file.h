#pragma once

#include <cstdio>
#include <functional>
#include <string>

namespace platform::headless {

// Writes a file whole or not at all: into a file beside its place, which takes that
// place only once every write and the close went well, so a full disk leaves no half a
// file behind; a place that is no plain file (a device, a pipe) is written as it is.
// The writer puts the bytes into the stream and may set the error itself; false, with
// the cause in error, on any failure.
bool WriteWholeFile(const std::string& path,
                    const std::function<bool(std::FILE*, std::string& error)>& writer, std::string& error);

}  // namespace platform::headless
