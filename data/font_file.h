#pragma once

#include <string>

#include "draw/glyph_table.h"
#include "platform/files.h"

namespace data {

inline constexpr int kFontFileNumber = 3;
inline constexpr const char* kFontFileName = "ZOBA.DAT";

// Reads the 26 letter glyphs, a to z in file order, into the glyph table, and closes
// the file again. The glyphs are not checked: a faulty one fails when it is drawn.
void ReadFontFile(platform::Files& files, draw::GlyphTable& glyphs);

// The next comma- or line-separated item of an open text file, quoted or not.
std::string ReadItem(platform::Files& files, int number);

}  // namespace data
