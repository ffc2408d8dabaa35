#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tools/zoba/demo/demo_folder_fixture.h"

namespace {

using demo_testing::DemoFolder;

// The pager of the help screen stops after each 24 lines, and its prompt pushes the
// first of them off the screen: so each page opens with a blank line, then its heading.
constexpr std::size_t kPageLines = 24;

std::vector<std::string> HelpLines() {
  std::string text = DemoFolder::Made().Read("ZUZAREVE.TXT");
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "the last line ends without CR LF";
    if (end == std::string::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

TEST(DemoHelp, LinesFitTheTextScreenAndEndInCrLf) {
  for (const std::string& line : HelpLines()) {
    EXPECT_LE(line.size(), 79U) << line;
    EXPECT_EQ(line.find_first_of("\r\n\t"), std::string::npos) << line;
  }
}

TEST(DemoHelp, EachPageOfThePagerShowsItsHeading) {
  std::vector<std::string> lines = HelpLines();
  std::size_t pages = (lines.size() + kPageLines - 1) / kPageLines;
  EXPECT_EQ(pages, 4U);
  for (std::size_t page = 0; page < pages; ++page) {
    std::size_t first = page * kPageLines;
    EXPECT_TRUE(lines[first].empty()) << "page " << page + 1;
    EXPECT_NE(lines[first + 1].find("page " + std::to_string(page + 1) + " of 4"), std::string::npos)
        << lines[first + 1];
  }
  // The last page leaves room for the help screen's own last line.
  EXPECT_LE(lines.size() - (pages - 1) * kPageLines, kPageLines - 1);
}

}  // namespace
