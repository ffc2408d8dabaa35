#pragma once

namespace draw {
class Screen;
}  // namespace draw

namespace app {

struct Program;

// The menu over the title picture, all that stays still: the mode choice, the contact
// and credit lines, the title word and the figure, whose eyes are first drawn in colour 1.
void DrawTitleMenu(Program& program);

// One blink: the first eye in eyeColour, the second in the other of the colours 2 and
// 3, which is returned as the next eyeColour. So the eyes swap colours at every blink.
int BlinkEyes(draw::Screen& screen, int eyeColour);

}  // namespace app
