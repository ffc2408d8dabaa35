#pragma once

namespace platform {
class Pc;
}  // namespace platform

namespace draw {
class GlyphTable;
class Screen;
struct TileSet;
}  // namespace draw

namespace editor {

struct DisplayProfile;
struct EditorState;
class PaintingJournal;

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
