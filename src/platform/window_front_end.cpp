#include "platform/window_front_end.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/key_names.h"
#include "platform/keyboard_controller.h"
#include "platform/vga.h"

namespace platform {

namespace {

// Steady time in PIT cycles. After a stall (a debugger, a slow disk) the
// machine does not race to catch up: time the program could not have seen
// is dropped.
class SteadyClock : public Clock {
 public:
  uint64_t Now() override {
    auto elapsed = std::chrono::steady_clock::now() - start_;
    uint64_t real =
        uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) * kPitHz / 1000000000u;
    uint64_t now = real - dropped_;
    if (now > last_ + kMaxStep) {
      dropped_ += now - (last_ + kMaxStep);
      now = last_ + kMaxStep;
    }
    last_ = now;
    return now;
  }

 private:
  static constexpr uint64_t kMaxStep = kPitHz / 4;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  uint64_t dropped_ = 0;
  uint64_t last_ = 0;
};

// Set-1 make codes of the SDL scan codes the programs can use.
std::optional<ScanCode> ToScanCode(SDL_Scancode code) {
  switch (code) {
    case SDL_SCANCODE_ESCAPE:
      return ScanCodeByName("Esc");
    case SDL_SCANCODE_MINUS:
      return ScanCodeByName("Minus");
    case SDL_SCANCODE_EQUALS:
      return ScanCodeByName("Equals");
    case SDL_SCANCODE_BACKSPACE:
      return ScanCodeByName("Backspace");
    case SDL_SCANCODE_TAB:
      return ScanCodeByName("Tab");
    case SDL_SCANCODE_LEFTBRACKET:
      return ScanCodeByName("LeftBracket");
    case SDL_SCANCODE_RIGHTBRACKET:
      return ScanCodeByName("RightBracket");
    case SDL_SCANCODE_RETURN:
      return ScanCodeByName("Enter");
    case SDL_SCANCODE_LCTRL:
      return ScanCodeByName("LCtrl");
    case SDL_SCANCODE_SEMICOLON:
      return ScanCodeByName("Semicolon");
    case SDL_SCANCODE_APOSTROPHE:
      return ScanCodeByName("Quote");
    case SDL_SCANCODE_GRAVE:
      return ScanCodeByName("Backquote");
    case SDL_SCANCODE_LSHIFT:
      return ScanCodeByName("LShift");
    case SDL_SCANCODE_BACKSLASH:
      return ScanCodeByName("Backslash");
    case SDL_SCANCODE_COMMA:
      return ScanCodeByName("Comma");
    case SDL_SCANCODE_PERIOD:
      return ScanCodeByName("Period");
    case SDL_SCANCODE_SLASH:
      return ScanCodeByName("Slash");
    case SDL_SCANCODE_RSHIFT:
      return ScanCodeByName("RShift");
    case SDL_SCANCODE_KP_MULTIPLY:
      return ScanCodeByName("KpMultiply");
    case SDL_SCANCODE_LALT:
      return ScanCodeByName("LAlt");
    case SDL_SCANCODE_SPACE:
      return ScanCodeByName("Space");
    case SDL_SCANCODE_CAPSLOCK:
      return ScanCodeByName("CapsLock");
    case SDL_SCANCODE_NUMLOCKCLEAR:
      return ScanCodeByName("NumLock");
    case SDL_SCANCODE_SCROLLLOCK:
      return ScanCodeByName("ScrollLock");
    case SDL_SCANCODE_KP_7:
      return ScanCodeByName("Kp7");
    case SDL_SCANCODE_KP_8:
      return ScanCodeByName("Kp8");
    case SDL_SCANCODE_KP_9:
      return ScanCodeByName("Kp9");
    case SDL_SCANCODE_KP_MINUS:
      return ScanCodeByName("KpMinus");
    case SDL_SCANCODE_KP_4:
      return ScanCodeByName("Kp4");
    case SDL_SCANCODE_KP_5:
      return ScanCodeByName("Kp5");
    case SDL_SCANCODE_KP_6:
      return ScanCodeByName("Kp6");
    case SDL_SCANCODE_KP_PLUS:
      return ScanCodeByName("KpPlus");
    case SDL_SCANCODE_KP_1:
      return ScanCodeByName("Kp1");
    case SDL_SCANCODE_KP_2:
      return ScanCodeByName("Kp2");
    case SDL_SCANCODE_KP_3:
      return ScanCodeByName("Kp3");
    case SDL_SCANCODE_KP_0:
      return ScanCodeByName("Kp0");
    case SDL_SCANCODE_KP_PERIOD:
      return ScanCodeByName("KpPeriod");
    case SDL_SCANCODE_F12:
      return ScanCodeByName("F12");
    case SDL_SCANCODE_KP_ENTER:
      return ScanCodeByName("KpEnter");
    case SDL_SCANCODE_RCTRL:
      return ScanCodeByName("RCtrl");
    case SDL_SCANCODE_KP_DIVIDE:
      return ScanCodeByName("KpDivide");
    case SDL_SCANCODE_RALT:
      return ScanCodeByName("RAlt");
    case SDL_SCANCODE_HOME:
      return ScanCodeByName("Home");
    case SDL_SCANCODE_UP:
      return ScanCodeByName("Up");
    case SDL_SCANCODE_PAGEUP:
      return ScanCodeByName("PageUp");
    case SDL_SCANCODE_LEFT:
      return ScanCodeByName("Left");
    case SDL_SCANCODE_RIGHT:
      return ScanCodeByName("Right");
    case SDL_SCANCODE_END:
      return ScanCodeByName("End");
    case SDL_SCANCODE_DOWN:
      return ScanCodeByName("Down");
    case SDL_SCANCODE_PAGEDOWN:
      return ScanCodeByName("PageDown");
    case SDL_SCANCODE_INSERT:
      return ScanCodeByName("Insert");
    case SDL_SCANCODE_DELETE:
      return ScanCodeByName("Delete");
    default:
      break;
  }
  // Letters, digits and F1-F10 by their names.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
    return ScanCodeByName(std::string(1, char('A' + (code - SDL_SCANCODE_A))));
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
    return ScanCodeByName(std::string(1, char('1' + (code - SDL_SCANCODE_1))));
  if (code == SDL_SCANCODE_0) return ScanCodeByName("0");
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F10) {
    std::string name = "F";
    name += std::to_string(1 + (code - SDL_SCANCODE_F1));
    return ScanCodeByName(name);
  }
  return std::nullopt;
}

// Audio: a little ahead of the player, never far ahead.
constexpr double kLeadSeconds = 0.05;
constexpr double kMaxQueuedSeconds = 0.25;

}  // namespace

struct WindowFrontEnd::Sdl {
  SteadyClock clock;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  int textureWidth = 0;
  int textureHeight = 0;
  uint64_t presentedTick = UINT64_MAX;
  bool keysSincePresent = false;  // the program may have redrawn in answer
  SDL_AudioDeviceID audio = 0;
  SDL_AudioSpec audioSpec{};
  bool audioFailed = false;
  double resamplePosition = 0;
  uint8_t previousSample = 128;
};

WindowFrontEnd::WindowFrontEnd(Machine& machine, Options options, std::vector<ScriptedKeys> keys)
    : FrontEnd(machine, std::move(options), std::move(keys)), sdl_(std::make_unique<Sdl>()) {}

std::unique_ptr<WindowFrontEnd> WindowFrontEnd::Open(Machine& machine, Options options, std::vector<ScriptedKeys> keys,
                                                     std::string& error) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return nullptr;
  }
  int scale = options.scale;
  bool fullscreen = options.fullscreen;
  std::unique_ptr<WindowFrontEnd> frontEnd(new WindowFrontEnd(machine, std::move(options), std::move(keys)));
  Sdl& sdl = *frontEnd->sdl_;
  sdl.window = SDL_CreateWindow("Jadeflip", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                VgaDevice::kVisibleWidth * scale, VgaDevice::kVisibleHeight * scale,
                                SDL_WINDOW_RESIZABLE | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  // Without a display (CI's offscreen driver) a GPU renderer buys nothing,
  // and probing for one leaves the GL libraries' allocations behind.
  std::string driver = SDL_GetCurrentVideoDriver();
  Uint32 rendererFlags = 0;
  if (driver == "offscreen" || driver == "dummy") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    rendererFlags = SDL_RENDERER_SOFTWARE;
  }
  if (sdl.window) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, rendererFlags);
  if (!sdl.renderer) {
    error = SDL_GetError();
    return nullptr;
  }
  SDL_RenderSetIntegerScale(sdl.renderer, SDL_TRUE);
  machine.SetClock(&sdl.clock);
  return frontEnd;
}

WindowFrontEnd::~WindowFrontEnd() {
  machine_.SetClock(nullptr);
  if (sdl_->audio) SDL_CloseAudioDevice(sdl_->audio);
  if (sdl_->texture) SDL_DestroyTexture(sdl_->texture);
  if (sdl_->renderer) SDL_DestroyRenderer(sdl_->renderer);
  if (sdl_->window) SDL_DestroyWindow(sdl_->window);
  SDL_Quit();
}

void WindowFrontEnd::Present() {
  Sdl& sdl = *sdl_;
  Picture picture = machine_.Vga().Render();
  if (!sdl.texture || sdl.textureWidth != picture.width || sdl.textureHeight != picture.height) {
    if (sdl.texture) SDL_DestroyTexture(sdl.texture);
    sdl.texture = SDL_CreateTexture(sdl.renderer, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING, picture.width,
                                    picture.height);
    if (!sdl.texture) return;
    sdl.textureWidth = picture.width;
    sdl.textureHeight = picture.height;
    SDL_RenderSetLogicalSize(sdl.renderer, picture.width, picture.height);
  }
  SDL_UpdateTexture(sdl.texture, nullptr, picture.rgb.data(), picture.width * 3);
  SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
  SDL_RenderClear(sdl.renderer);
  SDL_RenderCopy(sdl.renderer, sdl.texture, nullptr, nullptr);
  SDL_RenderPresent(sdl.renderer);
}

void WindowFrontEnd::HandleEvents(bool block, int timeoutMs) {
  SDL_Event event;
  bool have = block ? SDL_WaitEventTimeout(&event, timeoutMs) != 0 : SDL_PollEvent(&event) != 0;
  for (; have; have = SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) Exit(0);
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) continue;
    const SDL_KeyboardEvent& key = event.key;
    bool press = event.type == SDL_KEYDOWN;
    bool toggle = key.keysym.scancode == SDL_SCANCODE_F11 ||
                  (key.keysym.scancode == SDL_SCANCODE_RETURN && (key.keysym.mod & KMOD_ALT));
    if (toggle) {
      if (press && !key.repeat) {
        bool full = SDL_GetWindowFlags(sdl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
        SDL_SetWindowFullscreen(sdl_->window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
      }
      continue;
    }
    // A held key repeats its make code, as the keyboard's typematic does.
    if (std::optional<ScanCode> scan = ToScanCode(key.keysym.scancode)) {
      std::vector<uint8_t> bytes;
      AppendScanBytes(*scan, press, bytes);
      for (uint8_t byte : bytes) machine_.Keyboard().Feed(byte);
      sdl_->keysSincePresent = true;
    }
  }
}

void WindowFrontEnd::WaitForHost() {
  if (sdl_->presentedTick != machine_.TimerInterrupts() || sdl_->keysSincePresent) {
    Present();
    sdl_->presentedTick = machine_.TimerInterrupts();
    sdl_->keysSincePresent = false;
  }
  uint64_t now = sdl_->clock.Now();
  uint64_t next = machine_.NextTimerTick();
  // Rounded up, so that waking early does not turn into a spin.
  int timeoutMs = next > now ? int(((next - now) * 1000 + kPitHz - 1) / kPitHz) : 0;
  HandleEvents(timeoutMs > 0, timeoutMs);
  machine_.Poll();
}

void WindowFrontEnd::Output(const uint8_t* samples, size_t count, uint32_t rate) {
  Sdl& sdl = *sdl_;
  if (sdl.audioFailed || count == 0 || rate == 0) return;
  if (!sdl.audio) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      sdl.audioFailed = true;
      return;
    }
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    sdl.audio = SDL_OpenAudioDevice(nullptr, 0, &want, &sdl.audioSpec, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!sdl.audio) {
      sdl.audioFailed = true;
      return;
    }
    SDL_PauseAudioDevice(sdl.audio, 0);
  }
  const double deviceRate = sdl.audioSpec.freq;
  const uint32_t bytesPerSecond = uint32_t(deviceRate) * 2;
  uint32_t queued = SDL_GetQueuedAudioSize(sdl.audio);
  if (queued > kMaxQueuedSeconds * bytesPerSecond) return;  // far ahead: drop rather than lag
  std::vector<int16_t> out;
  if (queued == 0) out.assign(size_t(kLeadSeconds * deviceRate), 0);
  // Linear interpolation from the card's rate to the device's; position -1
  // is the last sample of the previous block.
  const double step = double(rate) / deviceRate;
  double position = sdl.resamplePosition;
  for (; position < double(count) - 1; position += step) {
    auto sample = [&](long i) { return i < 0 ? double(sdl.previousSample) : double(samples[i]); };
    long i = long(std::floor(position));
    double fraction = position - double(i);
    double value = (1 - fraction) * sample(i) + fraction * sample(i + 1);
    out.push_back(int16_t((value - 128.0) * 256.0));
  }
  sdl.resamplePosition = position - double(count);
  sdl.previousSample = samples[count - 1];
  SDL_QueueAudio(sdl.audio, out.data(), uint32_t(out.size() * sizeof(int16_t)));
}

}  // namespace platform
