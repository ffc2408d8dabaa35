#pragma once

#include <array>
#include <optional>

#include "data/room_grid.h"
#include "data/room_tables.h"
#include "draw/glyph_table.h"
#include "platform/files.h"
#include "tools/zoba/folder/game_folder.h"
#include "tools/zoba/rooms/render_picture.h"
#include "tools/zoba/rooms/render_rooms.h"

namespace zoba {

// The letters of the folder's font file for the labels; nothing when the folder has
// none, and the labels are then written in the console font. A font file that cannot
// be read is a ToolError.
std::optional<draw::GlyphTable> ReadLabelFont(platform::Files& files);

// The 25 rooms in five rows of five, room 1 at the top left, each under a label with
// its number and its gem count.
Picture RenderOverview(RoomRenderer& renderer, const AllRooms& rooms,
                       const std::optional<draw::GlyphTable>& font);

}  // namespace zoba
