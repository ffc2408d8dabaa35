// zoba sheet: a picture of a tile sheet's slots, for people who draw tiles.
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <sstream>

#include "data/game_file_names.h"
#include "draw/tile_set.h"
#include "platform/headless/png_writer.h"
#include "platform/run_time_error.h"
#include "tools/zoba/command_line/subcommand.h"
#include "tools/zoba/demo/demo_font.h"
#include "tools/zoba/demo/demo_sources.h"
#include "tools/zoba/demo/sheet_picture.h"
#include "tools/zoba/folder/game_folder.h"

namespace zoba {

namespace {

// Each screen pixel becomes a square of this many picture pixels, big enough to see
// every pixel of a tile.
constexpr int kZoom = 3;

// An empty output means that the name is made from the input file.
struct SheetOptions {
  std::string file;
  std::string output;
};

// Binary mode and the stream buffer iterators keep each byte as it is, including line ends and
// white space. An empty file gives an empty vector, which is left to the sheet reader.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ToolError(path + ": cannot be read");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

SheetSlots ReadSheet(const std::string& path) {
  // Reading stays outside the try block, so a file that cannot be opened keeps its own message.
  std::vector<std::uint8_t> file = ReadFile(path);
  try {
    return ReadSheetSlots(file);
  } catch (const platform::RunTimeError&) {
    throw ToolError(path +
                    ": not a memory-image file (it must begin with the byte 0xFD and a 7-byte header)");
  }
}

void WriteZoomedPng(const std::string& path, const platform::Video& video) {
  constexpr int kWidthPx = platform::Video::kWidthPx * kZoom;
  constexpr int kHeightPx = platform::Video::kHeightPx * kZoom;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kWidthPx * kHeightPx));
  for (int y = 0; y < kHeightPx; ++y) {
    for (int x = 0; x < kWidthPx; ++x)
      pixels[static_cast<std::size_t>(y * kWidthPx + x)] = video.Pixel(x / kZoom, y / kZoom);
  }
  std::vector<platform::Rgb> palette;
  // The palette is taken from the video as it stands after the drawing, and its order must match
  // the colour numbers stored above.
  for (int colour = 0; colour <= video.HighestColour(); ++colour) {
    palette.push_back(video.ColourRgb(static_cast<std::uint8_t>(colour)));
  }
  std::string error;
  if (!platform::headless::WriteIndexedPng(path, kWidthPx, kHeightPx, pixels, palette, error))
    throw ToolError(path + ": " + error);
}

int Sheet(const SheetOptions& options) {
  SheetSlots sheet = ReadSheet(options.file);
  // Too many words bring a warning and no failure: the picture is still drawn and the exit status
  // stays 0. A sheet of exactly the bank's size passes without one.
  if (sheet.words.size() > draw::kImageBankWords) {
    std::cerr << "zoba sheet: " << options.file << " holds " << sheet.words.size()
              << " words, more than the editor's image bank of " << draw::kImageBankWords
              << ": the editor refuses it\n";
  }
  // The video needs a stream for its console text; this one catches the text and is not printed.
  std::ostringstream console;
  platform::Video video(console);
  // The labels use the font source built into the program, so no font file is needed beside the
  // sheet.
  DrawSheetPicture(sheet, GlyphsOfFont(ParseFontSource(kFontSource)), video);
  // The ending is added to the whole name, not swapped: "A.BIN" becomes "A.BIN.png".
  WriteZoomedPng(options.output.empty() ? options.file + ".png" : options.output, video);
  return 0;
}

Run AddSheetOptions(CLI::App& sheet) {
  auto options = std::make_shared<SheetOptions>();
  sheet
      .add_option("FILE", options->file,
                  std::string("The tile sheet (") + data::kTileSheet16FileName + " or " +
                      data::kTileSheet4FileName + ")")
      ->required();
  sheet.add_option("-o,--output", options->output, "The picture to write (default: FILE.png)");
  return [options] { return Sheet(*options); };
}

}  // namespace

Subcommand SheetSubcommand() {
  return {"sheet", "Draw a tile sheet's 34 slots in a labelled grid, as a PNG picture", AddSheetOptions};
}

}  // namespace zoba
