#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/pixel_changes.h"

namespace platform {

enum class ScreenMode : std::uint8_t { Text, Colour16, Colour4 };

struct Rgb {
  std::uint8_t r;
  std::uint8_t g;
  std::uint8_t b;
  bool operator==(const Rgb&) const = default;
};

// The display adapter: the 80x25 text screen, the two 320x200 graphics modes with
// one colour number a pixel, and the 4-colour mode's interleaved display memory as a
// view onto the same pixels.
class Video {
 public:
  static constexpr int kWidthPx = 320;
  static constexpr int kHeightPx = 200;
  static constexpr int kTextColumns = 80;
  static constexpr int kTextRows = 25;
  static constexpr int kGraphicsTextColumns = 40;
  static constexpr int kGlyphPx = 8;
  static constexpr std::uint16_t kDisplaySegment = 0xB800;
  static constexpr std::uint32_t kDisplayMemoryBytes = 16384;

  // Text written to the text screen is echoed line by line to console.
  explicit Video(std::ostream& console);

  ScreenMode Mode() const { return mode_; }
  bool IsGraphics() const { return mode_ != ScreenMode::Text; }

  // Both return true when the display switched mode, which clears it and homes the
  // cursor; asking for the mode already shown changes nothing.
  bool SetTextScreen();
  bool SetGraphicsMode(ScreenMode mode);

  // The 4-colour mode's palette: 1 (its power-on default) or 0 (green, red, brown).
  void SelectColour4Palette(int palette) {
    ++writes_;
    colour4Palette_ = palette & 1;
  }
  int Colour4Palette() const { return colour4Palette_; }

  std::uint8_t HighestColour() const { return mode_ == ScreenMode::Colour4 ? 3 : 15; }
  // Low 8 bits, then at most the mode's highest colour: never an error.
  std::uint8_t ReduceColour(int colour) const;
  // A fingerprint of the colours asked for, in order, since the last call. Drawing in a
  // colour over the same colour shows nothing, but what was asked for tells how far a
  // colour cycle has come.
  std::uint64_t TakeColoursAsked() const;

  // Counts every call that may change what the display holds, so that a display not
  // written since it was last looked at needs no comparison, and of a written one only
  // the pixel rows written since: each row keeps the count of its last write.
  std::uint64_t WriteCount() const { return writes_; }
  std::uint64_t RowWriteCount(int y) const { return rowWrites_[static_cast<std::size_t>(y)]; }
  // What of the pixels changed since the last look, the rows written since compared once
  // for all who watch the display.
  PixelChanges& LookAtPixels() const {
    pixelChanges_.Look(pixels_, rowWrites_, writes_);
    return pixelChanges_;
  }
  Rgb ColourRgb(std::uint8_t colour) const;

  std::uint8_t Pixel(int x, int y) const { return pixels_[Index(x, y)]; }
  void SetPixel(int x, int y, std::uint8_t colour) {
    rowWrites_[static_cast<std::size_t>(y)] = ++writes_;
    pixels_[Index(x, y)] = colour;
  }
  std::span<const std::uint8_t> Pixels() const { return pixels_; }
  // For writing rows firstRow to firstRow + rowCount - 1: the span starts at the first.
  std::span<std::uint8_t> PixelRows(int firstRow, int rowCount);
  // For writing anywhere.
  std::span<std::uint8_t> Pixels() { return PixelRows(0, kHeightPx); }
  // The display memory bytes that belong to no pixel.
  std::span<const std::uint8_t> SpareBytes() const { return spareBytes_; }
  void ClearPixels();

  void WriteDisplayMemory(std::uint32_t offset, std::uint8_t value);
  std::uint8_t ReadDisplayMemory(std::uint32_t offset) const;

  // Rows and columns count from 1, as the console does.
  void SetCursor(int row, int column);
  void PrintLine(std::string_view text);
  // Text at the cursor that stays on its line, as a prompt does; the console gets it
  // as a line of its own when the prompt is erased.
  void Print(std::string_view text);
  // Clears the cursor's line and puts the cursor at its start.
  void EraseLine();
  int CursorRow() const { return cursorRow_; }
  int CursorColumn() const { return cursorColumn_; }
  // One row of the text screen, 80 characters.
  std::string_view TextRow(int row) const;

 private:
  static std::size_t Index(int x, int y) { return static_cast<std::size_t>(y * kWidthPx + x); }
  int Columns() const { return IsGraphics() ? kGraphicsTextColumns : kTextColumns; }
  void Home();
  void PutCharacter(char ch);
  void NewLine();
  void ScrollUp();
  void DrawGlyph(int row, int column, char ch);

  std::ostream& console_;
  ScreenMode mode_ = ScreenMode::Text;
  int colour4Palette_ = 1;
  std::vector<std::uint8_t> pixels_;
  // The display memory bytes that belong to no pixel, kept so the memory reads back.
  std::array<std::uint8_t, 2 * 192> spareBytes_{};
  std::vector<std::string> textRows_;
  int cursorRow_ = 1;
  int cursorColumn_ = 1;
  std::uint64_t writes_ = 0;
  std::array<std::uint64_t, kHeightPx> rowWrites_{};
  static constexpr std::uint64_t kNoColoursAsked = 14695981039346656037ULL;
  mutable std::uint64_t coloursAsked_ = kNoColoursAsked;
  // A cache of the last look at the pixels, not a part of what the display holds.
  mutable PixelChanges pixelChanges_{kWidthPx, kHeightPx};
};

}  // namespace platform
