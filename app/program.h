#pragma once

#include "app/zuzareve.h"
#include "draw/glyph_table.h"
#include "draw/screen.h"
#include "draw/tile_set.h"
#include "editor/display_profile.h"
#include "editor/editor_state.h"
#include "editor/painting_journal.h"
#include "editor/session.h"
#include "platform/pc.h"

namespace app {

// The program's one set of state, made by the entry and passed down.
struct Program {
  explicit Program(platform::Pc& machine, Keeping keep = {})
      : pc(machine), screen(machine.Display()), keeping(keep) {}

  // The parts the editor works on.
  editor::Session EditorSession() {
    return editor::Session{pc, screen, glyphs, profile, tiles, editor, &journal};
  }

  platform::Pc& pc;
  draw::Screen screen;
  draw::GlyphTable glyphs;
  // Filled in once, by the choice on the title screen.
  editor::DisplayProfile profile = editor::ProfileFor(editor::DisplayChoice::Colour16);
  draw::TileSet tiles;
  editor::EditorState editor;
  Keeping keeping;
  // Set up at the start, after the room file is open.
  editor::PaintingJournal journal;
};

}  // namespace app
