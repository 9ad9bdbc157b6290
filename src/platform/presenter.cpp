/*
 * Draws pictures into an SDL window. Open chooses the renderer and must succeed before the other
 * calls; Show uploads a picture into the streaming texture and passes on to Refresh, which scales
 * and presents it. Refresh and ToPicture share CurrentPlacement, so pointer positions map back
 * through the same rectangle that was drawn.
 */
#include "platform/presenter.h"

#include <cstring>

namespace platform {

namespace {

// OpenGL's renderer string names a rasterizer that runs on the CPU.
bool RunsOnTheCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  // Six characters are compared so that the OpenGL ES renderers, whose names begin the same way,
  // are checked too.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned kGlRenderer = 0x1F01;
  const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
  if (name == nullptr) return false;
  const char* text = reinterpret_cast<const char*>(name);
  return std::strstr(text, "llvmpipe") != nullptr || std::strstr(text, "softpipe") != nullptr ||
         std::strstr(text, "Software Rasterizer") != nullptr;
}

}  // namespace

Presenter::~Presenter() {
  // Textures go before their renderer, because destroying a renderer also frees its textures and
  // would leave these pointers dangling.
  if (enlarged_) SDL_DestroyTexture(enlarged_);
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
}

bool Presenter::CreateRenderer(Uint32 flags) {
  renderer_ = SDL_CreateRenderer(window_, -1, flags);
  return renderer_ != nullptr;
}

bool Presenter::Open(SDL_Window* window, Scaling scaling, std::string& error) {
  window_ = window;
  scaling_ = scaling;
  // Without a display (CI's offscreen driver) a GPU renderer buys nothing,
  // and probing for one leaves the GL libraries' allocations behind.
  const std::string driver = SDL_GetCurrentVideoDriver();
  const bool headless = driver == "offscreen" || driver == "dummy";
  if (headless) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!headless && CreateRenderer(0) && RunsOnTheCpu(renderer_)) {
    // A window can have only one renderer, so this one must go before the software renderer can be
    // created.
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
  }
  if (!renderer_) {
    // Keeps SDL from putting the window surface, which the software renderer draws into, through
    // an accelerated renderer again.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    CreateRenderer(SDL_RENDERER_SOFTWARE);
  }
  if (!renderer_) {
    error = SDL_GetError();
    return false;
  }
  return true;
}

Placement Presenter::CurrentPlacement() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return Place(scaling_, w, h, width_, height_);
}

void Presenter::Show(const Picture& picture) {
  if (!texture_ || width_ != picture.width || height_ != picture.height) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, picture.width,
                                 picture.height);
    if (!texture_) return;
    width_ = picture.width;
    height_ = picture.height;
    // The enlarged texture was sized for the old picture; zero makes Refresh rebuild it even if
    // the factor is unchanged.
    enlargedScale_ = 0;
  }
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) != 0) return;
  // The source rows are packed at three bytes a pixel, while the texture's row length is SDL's
  // choice and must be taken from `pitch`.
  SDL_ConvertPixels(width_, height_, SDL_PIXELFORMAT_RGB24, picture.rgb.data(), width_ * 3, SDL_PIXELFORMAT_ARGB8888,
                    pixels, pitch);
  SDL_UnlockTexture(texture_);
  Refresh();
}

void Presenter::Refresh() {
  if (!texture_) return;
  const Placement place = CurrentPlacement();
  SDL_Texture* source = texture_;
  // Enlarges by a whole factor with hard edges first, then lets the linear step below fit the
  // result to its place, which blurs only the pixel borders. A 320x200 picture with factor 3
  // passes through a 960x600 texture.
  if (place.upscale > 1) {
    if (enlargedScale_ != place.upscale) {
      if (enlarged_) SDL_DestroyTexture(enlarged_);
      enlarged_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    width_ * place.upscale, height_ * place.upscale);
      // A failed creation leaves 0, so the next Refresh tries again; meanwhile the picture is
      // drawn straight from its own texture.
      enlargedScale_ = enlarged_ ? place.upscale : 0;
    }
    if (enlarged_ && SDL_SetRenderTarget(renderer_, enlarged_) == 0) {
      SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
      SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
      // Drawing must return to the window before the clear and present below.
      SDL_SetRenderTarget(renderer_, nullptr);
      source = enlarged_;
    }
  }
  SDL_SetTextureScaleMode(source, place.upscale == 0 ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect to{place.x, place.y, place.width, place.height};
  SDL_RenderCopy(renderer_, source, nullptr, &to);
  SDL_RenderPresent(renderer_);
}

bool Presenter::ToPicture(int windowX, int windowY, int& x, int& y) const {
  if (!texture_) return false;
  int windowWidth = 0, windowHeight = 0, outputWidth = 0, outputHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  if (windowWidth <= 0 || windowHeight <= 0) return false;
  // Window coordinates and output pixels can differ on high-density displays. With an 800-wide
  // window and 1600 pixels of output, 100 becomes 200; a 640-wide picture placed at 160 and drawn
  // 1280 wide then gives (200 - 160) * 640 / 1280 = 20.
  const int px = windowX * outputWidth / windowWidth;
  const int py = windowY * outputHeight / windowHeight;
  const Placement place = CurrentPlacement();
  // Passing this test also means the placement is not empty, so the divisions below cannot be by
  // zero.
  if (px < place.x || py < place.y || px >= place.x + place.width || py >= place.y + place.height) return false;
  x = (px - place.x) * width_ / place.width;
  y = (py - place.y) * height_ / place.height;
  return true;
}

}  // namespace platform
