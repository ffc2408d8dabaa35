/*
 * Chooses how pictures reach the window: enlarged by the X server where that is built in and Make
 * succeeds, else through SurfacePresenter.
 */
#include "platform/sdl/presenter.h"

#include "platform/sdl/surface_presenter.h"
#ifdef ZUZAREVE_XRENDER
#include "platform/sdl/server_scaled_presenter.h"
#endif

namespace platform::sdl {

std::unique_ptr<Presenter> MakePresenter(SDL_Window* window) {
#ifdef ZUZAREVE_XRENDER
  if (auto server = ServerScaledPresenter::Make(window)) return server;
#endif
  return std::make_unique<SurfacePresenter>(window);
}

}  // namespace platform::sdl
