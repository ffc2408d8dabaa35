/*
 * Turns an area of the screen into text and compares it with the text stored in a golden file.
 * Picture makes that text for comparing as well as for writing, so equal pixels in the same mode
 * and area give equal files byte for byte. GoldenDifference compares and words the result,
 * CheckGolden adds the writing and removing of files, and ReadGolden goes the other way, from text
 * back to colour numbers.
 */
#include "tests/support/golden_screen.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

namespace {

// The place of a digit is its colour number; Picture indexes this string and ReadGolden searches
// it.
constexpr char kDigits[] = "0123456789abcdef";

int Colours(platform::ScreenMode mode) { return mode == platform::ScreenMode::Colour4 ? 4 : 16; }

std::string PathOf(const std::string& folder, const std::string& name) {
  return folder + "/" + name + ".txt";
}

// ReadGolden parses this line with a sscanf pattern, so the wording must change in both places
// together. It also takes part in the comparison, so the same pixels in another mode or area count
// as different.
std::string Header(platform::ScreenMode mode, ScreenArea area) {
  return "golden screen: " + std::to_string(Colours(mode)) + " colours, " + std::to_string(area.widthPx) +
         "x" + std::to_string(area.heightPx) + " from " + std::to_string(area.xPx) + "," +
         std::to_string(area.yPx);
}

std::uint8_t At(ScreenPixels screen, int x, int y) {
  return screen.pixels[static_cast<std::size_t>(y * platform::Video::kWidthPx + x)];
}

// The coordinates are those of the screen, not of the area, and the area must lie inside the
// screen since At checks no bounds. The mask keeps the index within the 16 digits.
std::string Picture(ScreenPixels screen, ScreenArea area) {
  std::string text = Header(screen.mode, area) + "\n";
  for (int y = area.yPx; y < area.yPx + area.heightPx; ++y) {
    for (int x = area.xPx; x < area.xPx + area.widthPx; ++x) text += kDigits[At(screen, x, y) & 0xF];
    text += '\n';
  }
  return text;
}

void Write(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  if (!file) throw std::runtime_error("cannot write " + path);
}

}  // namespace

ScreenPixels PixelsOf(const platform::Video& video) { return {video.Mode(), video.Pixels()}; }

std::vector<std::uint8_t> ReadGolden(const std::string& folder, const std::string& name, ScreenArea& area) {
  std::ifstream file(PathOf(folder, name), std::ios::binary);
  std::string header;
  int colours = 0;
  // All five numbers must be read, which also turns away a file that is absent, as getline then
  // fails. The caller's area is filled in here and may be partly changed when this throws.
  if (!std::getline(file, header) ||
      std::sscanf(header.c_str(), "golden screen: %d colours, %dx%d from %d,%d", &colours, &area.widthPx,
                  &area.heightPx, &area.xPx, &area.yPx) != 5) {
    throw std::runtime_error(PathOf(folder, name) + ": missing or not a golden screen");
  }
  std::vector<std::uint8_t> pixels;
  for (std::string row; std::getline(file, row);) {
    if (static_cast<int>(row.size()) != area.widthPx)
      throw std::runtime_error(PathOf(folder, name) + ": a short row");
    for (char digit : row) {
      const char* at = std::strchr(kDigits, digit);
      // strchr also finds the zero that ends the string, so a zero byte in the file would pass as
      // colour 16 without the first test.
      if (digit == '\0' || at == nullptr)
        throw std::runtime_error(PathOf(folder, name) + ": not a colour number");
      pixels.push_back(static_cast<std::uint8_t>(at - kDigits));
    }
  }
  // Each row has the right width by now, so this count checks the height.
  if (pixels.size() != static_cast<std::size_t>(area.widthPx * area.heightPx)) {
    throw std::runtime_error(PathOf(folder, name) + ": rows missing");
  }
  return pixels;
}

std::string GoldenDifference(const std::string& folder, const std::string& name, ScreenPixels screen,
                             ScreenArea area) {
  std::ifstream file(PathOf(folder, name), std::ios::binary);
  std::stringstream golden;
  golden << file.rdbuf();
  std::string expected = golden.str();
  std::string actual = Picture(screen, area);
  if (expected == actual) return "";
  // A file that cannot be opened reads as empty text, so an absent golden and an empty one get the
  // same message.
  if (expected.empty()) return name + ": no golden picture (scripts/renew-goldens.sh makes it)";
  std::istringstream expectedRows(expected);
  std::istringstream actualRows(actual);
  std::string expectedRow;
  std::string actualRow;
  std::getline(expectedRows, expectedRow);
  std::getline(actualRows, actualRow);
  // Under different first lines the rows may not belong to the same places, so no pixels are
  // counted.
  if (expectedRow != actualRow)
    return name + ": the golden is \"" + expectedRow + "\", the screen \"" + actualRow + "\"";
  int differing = 0;
  std::string first;
  // y follows the screen row while i counts from the left edge of the area. For an area from
  // 10,20, a difference in the third row at i = 5 is reported as 15,22.
  for (int y = area.yPx; std::getline(expectedRows, expectedRow) && std::getline(actualRows, actualRow);
       ++y) {
    for (std::size_t i = 0; i < actualRow.size(); ++i) {
      if (i < expectedRow.size() && expectedRow[i] == actualRow[i]) continue;
      if (++differing == 1) {
        first = std::to_string(area.xPx + static_cast<int>(i)) + "," + std::to_string(y) + " is " +
                actualRow[i] + " instead of " +
                (i < expectedRow.size() ? std::string(1, expectedRow[i]) : "nothing");
      }
    }
  }
  return name + ": " + std::to_string(differing) + " pixels differ, the first at " + first;
}

std::string CheckGolden(const std::string& folder, const std::string& name, ScreenPixels screen,
                        ScreenArea area) {
  std::string actualPath = folder + "/" + name + "-ACTUAL.txt";
  // It is enough that the variable exists; its value is not looked at. Renewing also removes the
  // picture of an earlier failure, which would no longer fit the new golden.
  if (std::getenv("ZUZAREVE_RENEW_GOLDEN")) {
    std::filesystem::create_directories(folder);
    Write(PathOf(folder, name), Picture(screen, area));
    std::filesystem::remove(actualPath);
    return "";
  }
  std::string difference = GoldenDifference(folder, name, screen, area);
  if (difference.empty()) {
    // Clears what an earlier failing run left behind; removing a file that is not there is no
    // error.
    std::filesystem::remove(actualPath);
    return "";
  }
  Write(actualPath, Picture(screen, area));
  return difference + " (the screen as drawn is in " + actualPath + ")";
}

}  // namespace testing_support
