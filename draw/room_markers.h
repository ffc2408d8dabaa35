#pragma once

#include "draw/screen.h"
#include "draw/tile_set.h"

namespace draw {

// The fixed markers of a room (1 to 25), ORed over the tiles of their cells, and room
// 18's caption in the display's own font, printed on the screen's display. Any other
// room number draws nothing.
void DrawRoomMarkers(Screen& screen, const TileSet& tiles, int room);

}  // namespace draw
