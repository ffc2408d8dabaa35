#pragma once

#include <SDL.h>

#include "platform/sdl/frame_picture.h"
#include "platform/sdl/letterbox.h"

namespace platform {

// Shows pictures on a renderer: enlarged by whole pixels with hard edges, then
// smoothed over the last fraction into the 4:3 letterbox, so that pixels stay sharp
// and equal at any window size.
class SharpPresenter {
 public:
  explicit SharpPresenter(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SharpPresenter();
  SharpPresenter(const SharpPresenter&) = delete;
  SharpPresenter& operator=(const SharpPresenter&) = delete;

  // Throws std::runtime_error when the renderer refuses a texture.
  void Upload(const Picture& picture);
  // Draws the last picture uploaded and presents it.
  void Draw();
  Letterbox Area() const;

 private:
  SDL_Texture* MakeTexture(int widthPx, int heightPx, int access, SDL_ScaleMode scaleMode);
  // The whole-pixel enlargement for this letterbox, or null where the renderer cannot
  // draw into textures; the picture is then scaled once with hard edges.
  SDL_Texture* SharpStage(const Letterbox& box);

  SDL_Renderer* renderer_;
  SDL_Texture* source_ = nullptr;
  int sourceWidthPx_ = 0;
  int sourceHeightPx_ = 0;
  SDL_Texture* sharp_ = nullptr;
  int sharpWidthPx_ = 0;
  int sharpHeightPx_ = 0;
};

}  // namespace platform
