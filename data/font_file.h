#pragma once

#include <string>

#include "data/font_letters.h"
#include "data/game_file_names.h"
#include "platform/files.h"

namespace data {

// Reads the 26 letter glyphs, a to z in file order, into the letters, and closes the
// file again. The glyphs are not checked: a faulty one fails when it is drawn.
void ReadFontFile(platform::Files& files, FontLetters& letters);

// The next comma- or line-separated item of an open text file, quoted or not.
std::string ReadItem(platform::Files& files, int number);

}  // namespace data
