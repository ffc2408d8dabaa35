/*
 * Draws placed texts in list order, resolving each colour against the session's display profile as
 * it goes.
 */
#include "editor/layout.h"

#include "draw/draw_text.h"

namespace editor {

void DrawTexts(Session& session, std::span<const PlacedText> texts) {
  for (const PlacedText& text : texts) {
    draw::DrawText(session.screen, session.glyphs, text.x, text.y, text.text,
                   text.colour.Of(session.profile));
  }
}

}  // namespace editor
