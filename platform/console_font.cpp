#include "platform/console_font.h"

namespace platform {

// Placeholder until the font table is generated from its pixel rows.
const std::array<std::uint8_t, 8>& ConsoleGlyph(unsigned char) {
  static const std::array<std::uint8_t, 8> kBlank{};
  return kBlank;
}

}  // namespace platform
