#pragma once

#include "draw/glyph_table.h"
#include "draw/screen.h"
#include "editor/editor_state.h"
#include "platform/pc.h"

namespace app {

// The program's one set of state, made by the entry and passed down.
struct Program {
  explicit Program(platform::Pc& machine) : pc(machine), screen(machine.Display()) {}

  platform::Pc& pc;
  draw::Screen screen;
  draw::GlyphTable glyphs;
  editor::EditorState editor;
};

}  // namespace app
