// zoba draw: drawing-command strings and vector text on a fresh graphics screen, as a
// picture or as a dump of colour numbers, for trying glyphs and pictures by hand.
#include <cctype>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "data/font_file.h"
#include "data/game_file_names.h"
#include "draw/draw_commands.h"
#include "draw/draw_text.h"
#include "draw/glyph_table.h"
#include "draw/screen.h"
#include "platform/file_system.h"
#include "platform/files.h"
#include "platform/headless/png_writer.h"
#include "platform/run_time_error.h"
#include "platform/video.h"
#include "tools/zoba/command_line/mode_option.h"
#include "tools/zoba/command_line/subcommand.h"
#include "tools/zoba/folder/game_folder.h"

namespace zoba {

namespace {

constexpr std::string_view kTextStep = "text:";

struct DrawOptions {
  int mode = 16;
  std::string font;
  std::string output;
  bool dump = false;
  std::vector<std::string> steps;
};

// A "text:X,Y,COLOUR,TEXT" step; the text runs to the end and may hold commas.
struct TextStep {
  int x = 0;
  int y = 0;
  int colour = 0;
  std::string_view text;
};

int NumberField(std::string_view& rest, const std::string& step) {
  std::size_t comma = rest.find(',');
  std::string_view field = rest.substr(0, comma);
  int value = 0;
  auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (comma == std::string_view::npos || error != std::errc{} || end != field.data() + field.size()) {
    throw ToolError("step \"" + step + "\": expected text:X,Y,COLOUR,TEXT");
  }
  rest.remove_prefix(comma + 1);
  return value;
}

TextStep ParseTextStep(const std::string& step) {
  std::string_view rest = std::string_view(step).substr(kTextStep.size());
  TextStep text;
  text.x = NumberField(rest, step);
  text.y = NumberField(rest, step);
  text.colour = NumberField(rest, step);
  text.text = rest;
  return text;
}

// A run-time error of the font or of a step, told as every tool's error: what failed,
// the error's message and its number.
ToolError ToolErrorOf(const std::string& what, const platform::RunTimeError& error) {
  return ToolError(what + ": " + std::string(platform::ErrorMessage(error.Code())) + " (error " +
                   std::to_string(error.Number()) + ")");
}

// The font file is read as the editor reads it, from the folder that holds it.
void ReadFont(const std::string& path, draw::GlyphTable& glyphs) {
  std::filesystem::path file(path);
  std::string name = file.filename().string();
  for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  if (name != data::kFontFileName)
    throw ToolError(path + ": the font file goes by the name " + data::kFontFileName);
  std::string folder = file.has_parent_path() ? file.parent_path().string() : ".";
  std::unique_ptr<platform::FileSystem> disk = platform::MakeDirectoryFileSystem(folder);
  platform::Files files(*disk);
  try {
    data::ReadFontFile(files, glyphs.Letters());
  } catch (const platform::RunTimeError& error) {
    throw ToolErrorOf(path, error);
  }
}

void RunStep(draw::Screen& screen, const draw::GlyphTable& glyphs, const std::string& step) {
  if (step.starts_with(kTextStep)) {
    TextStep text = ParseTextStep(step);
    draw::DrawText(screen, glyphs, text.x, text.y, text.text, text.colour);
  } else {
    draw::DrawCommands(screen, step);
  }
}

// Carries out the steps up to the first that fails; its error, if one fails.
std::optional<ToolError> RunSteps(draw::Screen& screen, const DrawOptions& options) {
  draw::GlyphTable glyphs;
  if (!options.font.empty()) ReadFont(options.font, glyphs);
  for (const std::string& step : options.steps) {
    try {
      RunStep(screen, glyphs, step);
    } catch (const platform::RunTimeError& error) {
      return ToolErrorOf("step \"" + step + "\"", error);
    }
  }
  return std::nullopt;
}

void Dump(std::ostream& out, const platform::Video& video) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string line;
  for (int y = 0; y < platform::Video::kHeightPx; ++y) {
    line.clear();
    for (int x = 0; x < platform::Video::kWidthPx; ++x) line.push_back(kDigits[video.Pixel(x, y) & 0xF]);
    out << line << "\n";
  }
}

int Draw(const DrawOptions& options) {
  std::ostringstream console;
  platform::Video video(console);
  draw::Screen screen(video);
  bool fourColours = options.mode == 4;
  screen.SetGraphicsMode(fourColours ? platform::ScreenMode::Colour4 : platform::ScreenMode::Colour16);
  if (fourColours) screen.SelectPalette(0);
  std::optional<ToolError> failure = RunSteps(screen, options);
  // What was drawn before a step that failed is still shown: it tells where it went wrong.
  std::string pngError;
  if (!options.output.empty() && !platform::headless::WriteScreenPng(options.output, video, pngError)) {
    throw ToolError(options.output + ": " + pngError);
  }
  if (options.dump) Dump(std::cout, video);
  if (failure) throw *failure;
  return 0;
}

Run AddDrawOptions(CLI::App& draw) {
  auto options = std::make_shared<DrawOptions>();
  AddModeOption(draw, options->mode);
  draw.add_option("--font", options->font, "The font file ZOBA.DAT whose letters the text steps use");
  draw.add_option("-o,--output", options->output, "Write the screen as an indexed PNG of colour numbers");
  draw.add_flag("--dump", options->dump, "Print the screen: 200 lines of 320 hex digits, one colour a pixel");
  draw.add_option("STEP", options->steps,
                  "A drawing-command string, or text:X,Y,COLOUR,TEXT for vector text; carried out in order")
      ->required();
  return [options] { return Draw(*options); };
}

}  // namespace

Subcommand DrawSubcommand() {
  return {"draw", "Carry out drawing-command strings and vector text on a cleared screen", AddDrawOptions};
}

}  // namespace zoba
