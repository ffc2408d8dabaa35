/*
 * Goes through the printable characters from 33 to 126 and checks the bits of their eight-row
 * pictures, so that neighbouring characters and lines of text stay apart.
 */
#include "platform/console_font.h"

#include <gtest/gtest.h>

#include <string_view>

namespace platform {
namespace {

// The lowest bit of a row, kept 0 so that adjacent characters do not run together.
constexpr std::uint8_t kFreeColumn = 0x01;
constexpr std::size_t kDescenderRow = 7;

TEST(ConsoleFont, EveryPrintableCharacterHasAPictureWithAFreeColumn) {
  for (int ch = 33; ch <= 126; ++ch) {
    const auto& rows = ConsoleGlyph(static_cast<unsigned char>(ch));
    bool drawn = false;
    for (std::uint8_t row : rows) {
      drawn = drawn || row != 0;
      EXPECT_EQ(row & kFreeColumn, 0) << "character " << ch << " touches the column between characters";
    }
    EXPECT_TRUE(drawn) << "character " << ch;
  }
  for (unsigned char blank : {' ', '\0', '\x7F', '\xFF'})
    EXPECT_EQ(ConsoleGlyph(blank), (std::array<std::uint8_t, 8>{}));
}

TEST(ConsoleFont, OnlyDescendersReachTheBottomRow) {
  constexpr std::string_view kReachingDown = "gjpqy,;_";
  for (int ch = 33; ch <= 126; ++ch) {
    bool reaches = ConsoleGlyph(static_cast<unsigned char>(ch))[kDescenderRow] != 0;
    // Works both ways: a listed character must use the bottom row, and an unlisted one must leave
    // it empty.
    EXPECT_EQ(reaches, kReachingDown.find(static_cast<char>(ch)) != std::string_view::npos)
        << static_cast<char>(ch);
  }
}

}  // namespace
}  // namespace platform
