#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/video.h"

namespace platform::headless {

// Writes an indexed PNG whose pixel values are colour numbers; palette gives the
// colour of each number, and clearColour the number that is see-through, if any.
// Returns false, with errno-style text in error, on failure: every write and the close
// are checked, and the picture takes its place only whole, so a full disk leaves no
// file behind (a place that is no plain file, such as a device, is written directly).
bool WriteIndexedPng(const std::string& path, int widthPx, int heightPx, std::span<const std::uint8_t> pixels,
                     std::span<const Rgb> palette, std::string& error,
                     std::optional<std::uint8_t> clearColour = std::nullopt);

// The graphics screen as it is now, with the palette of its mode.
bool WriteScreenPng(const std::string& path, const Video& video, std::string& error);

}  // namespace platform::headless
