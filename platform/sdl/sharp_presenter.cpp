/*
 * Draws a picture through an SDL renderer in two steps. Upload keeps it in a streaming texture at
 * its own size; Draw has SharpStage enlarge that by whole factors into a second texture, then
 * scales the result linearly into the letterbox. Both textures are kept until a size changes.
 * Before the first Upload, Draw does nothing.
 */
#include "platform/sdl/sharp_presenter.h"

#include <stdexcept>
#include <string>

namespace platform {

SharpPresenter::~SharpPresenter() {
  if (sharp_) SDL_DestroyTexture(sharp_);
  if (source_) SDL_DestroyTexture(source_);
}

SDL_Texture* SharpPresenter::MakeTexture(int widthPx, int heightPx, int access, SDL_ScaleMode scaleMode) {
  SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access, widthPx, heightPx);
  if (!texture) throw std::runtime_error(std::string("cannot make a texture: ") + SDL_GetError());
  SDL_SetTextureScaleMode(texture, scaleMode);
  return texture;
}

void SharpPresenter::Upload(const Picture& picture) {
  if (!source_ || picture.widthPx != sourceWidthPx_ || picture.heightPx != sourceHeightPx_) {
    if (source_) SDL_DestroyTexture(source_);
    // MakeTexture can throw; cleared first, the pointer does not lead the destructor to the
    // destroyed texture.
    source_ = nullptr;
    source_ = MakeTexture(picture.widthPx, picture.heightPx, SDL_TEXTUREACCESS_STREAMING, SDL_ScaleModeNearest);
    sourceWidthPx_ = picture.widthPx;
    sourceHeightPx_ = picture.heightPx;
  }
  // The pitch is in bytes: 4 for each ARGB pixel.
  SDL_UpdateTexture(source_, nullptr, picture.argb.data(), picture.widthPx * 4);
}

Letterbox SharpPresenter::Area() const {
  int widthPx = 0;
  int heightPx = 0;
  SDL_GetRendererOutputSize(renderer_, &widthPx, &heightPx);
  return FitLetterbox(widthPx, heightPx);
}

SDL_Texture* SharpPresenter::SharpStage(const Letterbox& box) {
  // Null makes Draw scale source_ straight into the letterbox, with its nearest-pixel mode.
  if (!SDL_RenderTargetSupported(renderer_)) return nullptr;
  int widthPx = sourceWidthPx_ * SharpFactor(box.widthPx, sourceWidthPx_);
  int heightPx = sourceHeightPx_ * SharpFactor(box.heightPx, sourceHeightPx_);
  if (!sharp_ || widthPx != sharpWidthPx_ || heightPx != sharpHeightPx_) {
    if (sharp_) SDL_DestroyTexture(sharp_);
    sharp_ = nullptr;
    sharp_ = MakeTexture(widthPx, heightPx, SDL_TEXTUREACCESS_TARGET, SDL_ScaleModeLinear);
    sharpWidthPx_ = widthPx;
    sharpHeightPx_ = heightPx;
  }
  SDL_SetRenderTarget(renderer_, sharp_);
  SDL_RenderCopy(renderer_, source_, nullptr, nullptr);
  // Back to the window, or Draw's clear and copy would land in the texture.
  SDL_SetRenderTarget(renderer_, nullptr);
  return sharp_;
}

void SharpPresenter::Draw() {
  if (!source_) return;
  Letterbox box = Area();
  SDL_Texture* stage = SharpStage(box);
  // The clear comes after SharpStage and blackens the whole window, which leaves the bars beside
  // the letterbox.
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_);
  SDL_Rect target{box.xPx, box.yPx, box.widthPx, box.heightPx};
  SDL_RenderCopy(renderer_, stage ? stage : source_, nullptr, &target);
  SDL_RenderPresent(renderer_);
}

}  // namespace platform
