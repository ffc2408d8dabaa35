/*
 * Builds the script pieces that tests feed to a program run and the exact console text they expect
 * back. Each piece ends in a line break, so pieces join by plain concatenation.
 */
#include "tests/proof/session_texts.h"

#include <array>

#include "app/build_settings.h"
#include "app/credits.h"
#include "draw/grid_geometry.h"

namespace proof_testing {

std::string ToEditor(char modeKey) {
  return "key space\nwait 5\nkey " + std::string(1, modeKey) + "\nwait 5\n";
}

// The 5 added pixels put the click inside the cell instead of on its corner.
std::string PaintCell(int column, int row) {
  return "click left " + std::to_string(draw::CellLeftPx(column) + 5) + " " +
         std::to_string(draw::CellTopPx(row) + 5) + "\nwait 2\n";
}

std::string GeneralReport(int errorNumber) {
  return std::string(app::kReportCredit) +
         "\n\nOops, something went wrong and it's probably my fault.\nE-mail me at " +
         std::string(app::ContactEmail) + " and\nreport this number: " + std::to_string(errorNumber) +
         " so I can fix it.\nThanks\n";
}

std::string FailedSaveReport(int errorNumber, const std::string& cause) {
  return GeneralReport(errorNumber) + "ZOBA.ROO could not be written: " + cause + "\n";
}

std::string MissingFilesReport() {
  return std::string(app::kReportCredit) +
         "\n\nZoba.tit, Zoba.dat, Zoba.cga, Zoba.ega and/or Zoba.roo aren't detected.\n"
         "Please make sure you've put this program in your Zobarinka directory.\n";
}

data::RoomGrid RoomOfHighCodes() {
  // As words these are 03E8, FFFF, 0302 and 8000 hex, against 0001 for tile 1. If only the low
  // byte of tile 1 reached a cell of 1000, it would read 0301, which is neither code.
  constexpr std::array<data::TileCode, 4> kCodes{1000, -1, 0x0302, -32768};
  data::RoomGrid grid;
  for (std::size_t cell = 0; cell < grid.Cells().size(); ++cell)
    grid.Cells()[cell] = kCodes[cell % kCodes.size()];
  return grid;
}

}  // namespace proof_testing
