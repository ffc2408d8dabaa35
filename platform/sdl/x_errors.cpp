#include "platform/sdl/x_errors.h"

namespace platform::sdl {

namespace {

// Only the host's thread talks to the X server.
bool errorSeen = false;

int NoteError(Display*, XErrorEvent*) {
  errorSeen = true;
  return 0;
}

}  // namespace

XErrorsNoted::XErrorsNoted(Display* display) : display_(display) {
  XSync(display_, False);
  errorSeen = false;
  previous_ = XSetErrorHandler(NoteError);
}

XErrorsNoted::~XErrorsNoted() {
  XSync(display_, False);
  XSetErrorHandler(previous_);
}

bool XErrorsNoted::Seen() {
  XSync(display_, False);
  return errorSeen;
}

}  // namespace platform::sdl
