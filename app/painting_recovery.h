#pragma once

#include <string>

namespace app {

struct Program;

// Opens this game folder's recovery journal once the room file is open, before the
// title screen. Unsaved painting it holds of a room the room file still holds as the
// painting found it comes back: one line on the terminal, and the editor will open at
// that room with the painting unsaved. A journal that cannot be applied (the room file
// changed since, or the journal is damaged or not this folder's) is set aside under a
// new name, with a line saying where; nothing is lost.
void RecoverPainting(Program& program);

// The line the fatal report ends with when the journal keeps the room's painting.
std::string KeptPaintingLine(int room);
// The line it ends with when the journal could not be written.
std::string LostPaintingLine(int room);

}  // namespace app
