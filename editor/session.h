#pragma once

#include "draw/glyph_table.h"
#include "draw/screen.h"
#include "draw/tile_set.h"
#include "editor/display_profile.h"
#include "editor/editor_state.h"
#include "editor/painting_journal.h"
#include "platform/pc.h"

namespace editor {

// What the editor works on; the program's entry owns all of it.
struct Session {
  platform::Pc& pc;
  draw::Screen& screen;
  const draw::GlyphTable& glyphs;
  const editor::DisplayProfile& profile;
  const draw::TileSet& tiles;
  EditorState& state;
  // Where the painting of the room on the screen is kept until it is saved; none
  // where nothing keeps it.
  PaintingJournal* journal = nullptr;
};

}  // namespace editor
