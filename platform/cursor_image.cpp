/*
 * Turns the cursor's text drawing into a pixel array, one text line at a time, and stops with the
 * line's number at the first bad character or uneven row. The built-in cursor goes through the
 * same parser.
 */
#include "platform/cursor_image.h"

#include <stdexcept>
#include <string>

namespace platform {

// Without extern, a const at namespace scope would be private to this source file.
extern const std::string_view kMouseCursorText;

namespace {

CursorPixel PixelOf(char ch, int lineNumber) {
  switch (ch) {
    case '.':
      return CursorPixel::Clear;
    case 'X':
      return CursorPixel::Outline;
    case 'O':
      return CursorPixel::Body;
    default:
      throw std::invalid_argument("cursor line " + std::to_string(lineNumber) + ": unknown pixel '" +
                                  std::string(1, ch) + "'");
  }
}

std::string_view WithoutCarriageReturn(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace

CursorImage ParseCursorImage(std::string_view text) {
  CursorImage image;
  int lineNumber = 0;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    std::string_view line = WithoutCarriageReturn(text.substr(0, end));
    // The last line may lack a line feed; then all the remaining text is consumed.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    // Notes and blank lines are skipped after being counted, so error messages give the line's
    // place in the text, not the pixel row.
    if (line.empty() || line.front() == ';') continue;
    // The first pixel row sets the width that later rows must match.
    if (image.heightPx == 0) image.widthPx = static_cast<int>(line.size());
    if (static_cast<int>(line.size()) != image.widthPx) {
      throw std::invalid_argument("cursor line " + std::to_string(lineNumber) + ": row of another width");
    }
    for (char ch : line) image.pixels.push_back(PixelOf(ch, lineNumber));
    ++image.heightPx;
  }
  return image;
}

const CursorImage& MouseCursor() {
  // Parsed once, on the first call.
  static const CursorImage kArrow = ParseCursorImage(kMouseCursorText);
  return kArrow;
}

}  // namespace platform
