// zoba icon: the program's icon at one size, made from our demo tiles at build time.
#include <fstream>
#include <memory>
#include <string>

#include "tools/zoba/command_line/subcommand.h"
#include "tools/zoba/folder/game_folder.h"
#include "tools/zoba/rooms/icon_picture.h"

namespace zoba {

namespace {

// IconPicture needs at least this size: below one tile's width its whole-number scale would be 0
// and no gem would be drawn.
constexpr int kSmallestPx = 16;
constexpr int kLargestPx = 1024;

struct IconOptions {
  int sizePx = 256;
  std::string output;
  bool rgba = false;
};

// The bytes go out bare, four a pixel with no header, so whoever reads them has to know the size:
// 256 pixels square makes 262144 bytes.
void WriteRgba(const std::string& path, const Picture& icon) {
  std::vector<std::uint8_t> bytes = IconRgba(icon);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes what is still buffered, so the test below also catches a failure of the last
  // bytes, such as on a full disk.
  out.close();
  if (!out) throw ToolError(path + ": cannot be written");
}

int Icon(const IconOptions& options) {
  // Checked before anything is drawn or opened, so a refused size leaves an existing output file
  // alone.
  if (options.sizePx < kSmallestPx || options.sizePx > kLargestPx)
    throw ToolError("--size " + std::to_string(options.sizePx) +
                    ": the icon is drawn from 16 to 1024 pixels");
  Picture icon = IconPicture(options.sizePx);
  if (options.rgba) {
    WriteRgba(options.output, icon);
  } else {
    WritePicture(options.output, icon);
  }
  return 0;
}

Run AddIconOptions(CLI::App& icon) {
  auto options = std::make_shared<IconOptions>();
  icon.add_option("--size", options->sizePx,
                  "Width and height in pixels (default 256); the gem's pixels are whole squares, centred");
  // Being required, the path needs no default name in Icon.
  icon.add_option("-o,--output", options->output, "The picture to write")->required();
  icon.add_flag("--rgba", options->rgba, "Write red, green, blue and alpha bytes instead of a PNG picture");
  return [options] { return Icon(*options); };
}

}  // namespace

Subcommand IconSubcommand() {
  return {"icon", "Draw the program's icon, made from the demo tiles", AddIconOptions};
}

}  // namespace zoba
