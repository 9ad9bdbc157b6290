#include "platform/window_front_end.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "platform/gamepad.h"
#include "platform/key_holds.h"
#include "platform/key_names.h"
#include "platform/mouse.h"
#include "platform/port_settings.h"
#include "platform/presenter.h"
#include "platform/program_hooks.h"
#include "platform/quiet_alsa.h"
#include "platform/scan_codes.h"
#include "platform/screen_watch.h"
#include "platform/screenshot.h"
#include "platform/vga.h"
#include "platform/window_icon.h"

namespace platform {

namespace {

// The machine's time runs as headless, a tick per wait and never while the
// program works, so that a window run and its replay see the same time;
// each tick waits here for the host's steady time to reach it. After a
// stall (a debugger, a slow disk) the program does not race to catch up:
// time it could not have seen is dropped.
class Pace {
 public:
  // PIT cycles until `time` is due; 0 once it is.
  uint64_t Until(uint64_t time) {
    auto elapsed = std::chrono::steady_clock::now() - start_;
    uint64_t real =
        uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count()) * kPitHz / 1000000000u;
    real -= dropped_;
    if (real > time + kMaxLag) dropped_ += real - time;
    return real >= time ? 0 : time - real;
  }

 private:
  static constexpr uint64_t kMaxLag = kPitHz / 4;
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
  uint64_t dropped_ = 0;
};

// Set-1 make codes of the SDL scan codes the programs can use. F11 is the
// window's own (fullscreen) and reaches no program.
struct KeyMapping {
  SDL_Scancode sdl;
  ScanCode scan;
};

constexpr KeyMapping kKeyMap[] = {
    {SDL_SCANCODE_ESCAPE, {scan::kEsc, false}},
    {SDL_SCANCODE_1, {scan::k1, false}},
    {SDL_SCANCODE_2, {scan::k2, false}},
    {SDL_SCANCODE_3, {scan::k3, false}},
    {SDL_SCANCODE_4, {scan::k4, false}},
    {SDL_SCANCODE_5, {scan::k5, false}},
    {SDL_SCANCODE_6, {scan::k6, false}},
    {SDL_SCANCODE_7, {scan::k7, false}},
    {SDL_SCANCODE_8, {scan::k8, false}},
    {SDL_SCANCODE_9, {scan::k9, false}},
    {SDL_SCANCODE_0, {scan::k0, false}},
    {SDL_SCANCODE_MINUS, {scan::kMinus, false}},
    {SDL_SCANCODE_EQUALS, {scan::kEquals, false}},
    {SDL_SCANCODE_BACKSPACE, {scan::kBackspace, false}},
    {SDL_SCANCODE_TAB, {scan::kTab, false}},
    {SDL_SCANCODE_Q, {scan::kQ, false}},
    {SDL_SCANCODE_W, {scan::kW, false}},
    {SDL_SCANCODE_E, {scan::kE, false}},
    {SDL_SCANCODE_R, {scan::kR, false}},
    {SDL_SCANCODE_T, {scan::kT, false}},
    {SDL_SCANCODE_Y, {scan::kY, false}},
    {SDL_SCANCODE_U, {scan::kU, false}},
    {SDL_SCANCODE_I, {scan::kI, false}},
    {SDL_SCANCODE_O, {scan::kO, false}},
    {SDL_SCANCODE_P, {scan::kP, false}},
    {SDL_SCANCODE_LEFTBRACKET, {scan::kLeftBracket, false}},
    {SDL_SCANCODE_RIGHTBRACKET, {scan::kRightBracket, false}},
    {SDL_SCANCODE_RETURN, {scan::kEnter, false}},
    {SDL_SCANCODE_LCTRL, {scan::kCtrl, false}},
    {SDL_SCANCODE_A, {scan::kA, false}},
    {SDL_SCANCODE_S, {scan::kS, false}},
    {SDL_SCANCODE_D, {scan::kD, false}},
    {SDL_SCANCODE_F, {scan::kF, false}},
    {SDL_SCANCODE_G, {scan::kG, false}},
    {SDL_SCANCODE_H, {scan::kH, false}},
    {SDL_SCANCODE_J, {scan::kJ, false}},
    {SDL_SCANCODE_K, {scan::kK, false}},
    {SDL_SCANCODE_L, {scan::kL, false}},
    {SDL_SCANCODE_SEMICOLON, {scan::kSemicolon, false}},
    {SDL_SCANCODE_APOSTROPHE, {scan::kQuote, false}},
    {SDL_SCANCODE_GRAVE, {scan::kBackquote, false}},
    {SDL_SCANCODE_LSHIFT, {scan::kLeftShift, false}},
    {SDL_SCANCODE_BACKSLASH, {scan::kBackslash, false}},
    {SDL_SCANCODE_Z, {scan::kZ, false}},
    {SDL_SCANCODE_X, {scan::kX, false}},
    {SDL_SCANCODE_C, {scan::kC, false}},
    {SDL_SCANCODE_V, {scan::kV, false}},
    {SDL_SCANCODE_B, {scan::kB, false}},
    {SDL_SCANCODE_N, {scan::kN, false}},
    {SDL_SCANCODE_M, {scan::kM, false}},
    {SDL_SCANCODE_COMMA, {scan::kComma, false}},
    {SDL_SCANCODE_PERIOD, {scan::kPeriod, false}},
    {SDL_SCANCODE_SLASH, {scan::kSlash, false}},
    {SDL_SCANCODE_RSHIFT, {scan::kRightShift, false}},
    {SDL_SCANCODE_KP_MULTIPLY, {scan::kKpMultiply, false}},
    {SDL_SCANCODE_LALT, {scan::kAlt, false}},
    {SDL_SCANCODE_SPACE, {scan::kSpace, false}},
    {SDL_SCANCODE_CAPSLOCK, {scan::kCapsLock, false}},
    {SDL_SCANCODE_F1, {scan::kF1, false}},
    {SDL_SCANCODE_F2, {scan::kF2, false}},
    {SDL_SCANCODE_F3, {scan::kF3, false}},
    {SDL_SCANCODE_F4, {scan::kF4, false}},
    {SDL_SCANCODE_F5, {scan::kF5, false}},
    {SDL_SCANCODE_F6, {scan::kF6, false}},
    {SDL_SCANCODE_F7, {scan::kF7, false}},
    {SDL_SCANCODE_F8, {scan::kF8, false}},
    {SDL_SCANCODE_F9, {scan::kF9, false}},
    {SDL_SCANCODE_F10, {scan::kF10, false}},
    {SDL_SCANCODE_NUMLOCKCLEAR, {scan::kNumLock, false}},
    {SDL_SCANCODE_SCROLLLOCK, {scan::kScrollLock, false}},
    {SDL_SCANCODE_KP_7, {scan::kKp7, false}},
    {SDL_SCANCODE_KP_8, {scan::kKp8, false}},
    {SDL_SCANCODE_KP_9, {scan::kKp9, false}},
    {SDL_SCANCODE_KP_MINUS, {scan::kKpMinus, false}},
    {SDL_SCANCODE_KP_4, {scan::kKp4, false}},
    {SDL_SCANCODE_KP_5, {scan::kKp5, false}},
    {SDL_SCANCODE_KP_6, {scan::kKp6, false}},
    {SDL_SCANCODE_KP_PLUS, {scan::kKpPlus, false}},
    {SDL_SCANCODE_KP_1, {scan::kKp1, false}},
    {SDL_SCANCODE_KP_2, {scan::kKp2, false}},
    {SDL_SCANCODE_KP_3, {scan::kKp3, false}},
    {SDL_SCANCODE_KP_0, {scan::kKp0, false}},
    {SDL_SCANCODE_KP_PERIOD, {scan::kKpPeriod, false}},
    {SDL_SCANCODE_F12, {scan::kF12, false}},
    // The grey keys: their keypad twins' codes behind the E0h prefix.
    {SDL_SCANCODE_KP_ENTER, {scan::kEnter, true}},
    {SDL_SCANCODE_RCTRL, {scan::kCtrl, true}},
    {SDL_SCANCODE_KP_DIVIDE, {scan::kSlash, true}},
    {SDL_SCANCODE_RALT, {scan::kAlt, true}},
    {SDL_SCANCODE_HOME, {scan::kHome, true}},
    {SDL_SCANCODE_UP, {scan::kUp, true}},
    {SDL_SCANCODE_PAGEUP, {scan::kPageUp, true}},
    {SDL_SCANCODE_LEFT, {scan::kLeft, true}},
    {SDL_SCANCODE_RIGHT, {scan::kRight, true}},
    {SDL_SCANCODE_END, {scan::kEnd, true}},
    {SDL_SCANCODE_DOWN, {scan::kDown, true}},
    {SDL_SCANCODE_PAGEDOWN, {scan::kPageDown, true}},
    {SDL_SCANCODE_INSERT, {scan::kInsert, true}},
    {SDL_SCANCODE_DELETE, {scan::kDelete, true}},
};

std::optional<ScanCode> ToScanCode(SDL_Scancode code) {
  for (const KeyMapping& key : kKeyMap)
    if (key.sdl == code) return key.scan;
  return std::nullopt;
}

// Audio: a little ahead of the player, never far ahead.
constexpr double kLeadSeconds = 0.05;
constexpr double kMaxQueuedSeconds = 0.25;

// Keys of the window itself; none of them is a key of the game.
constexpr SDL_Scancode kMuteKey = SDL_SCANCODE_F8;
constexpr SDL_Scancode kVolumeDownKey = SDL_SCANCODE_F9;
constexpr SDL_Scancode kVolumeUpKey = SDL_SCANCODE_F10;
constexpr SDL_Scancode kFullscreenKey = SDL_SCANCODE_F11;
constexpr SDL_Scancode kScreenshotKey = SDL_SCANCODE_F12;
constexpr int kVolumeStep = 10;
constexpr Uint64 kNoticeMs = 2000;

}  // namespace

struct WindowFrontEnd::Sdl {
  Pace pace;
  SDL_Window* window = nullptr;
  std::unique_ptr<Presenter> presenter = std::make_unique<Presenter>();
  ScreenWatch watch;
  Picture shown;         // what the window shows, which F12 saves
  bool refresh = false;  // the window needs the picture again
  PortSettings settings;
  KeyHolds holds;
  std::unique_ptr<Gamepads> gamepads;
  std::vector<SDL_Scancode> taken;  // pressed keys the window kept for itself
  std::string title;
  Uint64 noticeUntil = 0;  // the title shows a notice until then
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
  const bool game = options.program == Program::kGame;
  const int baseWidth = game ? VgaDevice::kVisibleWidth : VgaDevice::kFrameWidth;
  const int baseHeight = game ? VgaDevice::kVisibleHeight : VgaDevice::kFrameHeight;
  const int scale = options.scale != 0 ? options.scale : game ? 2 : 1;
  const bool fullscreen = options.fullscreen;
  std::unique_ptr<WindowFrontEnd> frontEnd(new WindowFrontEnd(machine, std::move(options), std::move(keys)));
  Sdl& sdl = *frontEnd->sdl_;
  std::vector<std::string> problems;
  sdl.settings = LoadPortSettings(kPortSettingsFile, problems);
  for (const std::string& problem : problems) std::fprintf(stderr, "%s\n", problem.c_str());
  sdl.title = game ? "Jadeflip" : "Jadeflip Setup";
  sdl.window = SDL_CreateWindow(
      sdl.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, baseWidth * scale, baseHeight * scale,
      SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN | (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
  if (!sdl.window || !sdl.presenter->Open(sdl.window, sdl.settings.scaling, error)) {
    if (!sdl.window) error = SDL_GetError();
    return nullptr;
  }
  // Shown once its renderer is settled, which may have made the window anew.
  SDL_ShowWindow(sdl.window);
  SDL_SetWindowMinimumSize(sdl.window, baseWidth, baseHeight);
  if (SDL_Surface* icon = MakeWindowIcon()) {
    SDL_SetWindowIcon(sdl.window, icon);
    SDL_FreeSurface(icon);
  }
  // The game has no pointer; setup's dialogs take clicks.
  if (game) SDL_ShowCursor(SDL_DISABLE);
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) sdl.gamepads = std::make_unique<Gamepads>(sdl.settings.gamepad);
  // Time starts once the window is up: opening it may take a while.
  sdl.pace = Pace();
  return frontEnd;
}

WindowFrontEnd::~WindowFrontEnd() {
  if (sdl_->audio) SDL_CloseAudioDevice(sdl_->audio);
  sdl_->gamepads.reset();
  sdl_->presenter.reset();
  if (sdl_->window) SDL_DestroyWindow(sdl_->window);
  SDL_Quit();
}

void WindowFrontEnd::Notice(const std::string& text) {
  SDL_SetWindowTitle(sdl_->window, (sdl_->title + " - " + text).c_str());
  sdl_->noticeUntil = SDL_GetTicks64() + kNoticeMs;
}

void WindowFrontEnd::ChangeVolume(SDL_Scancode key) {
  PortSettings& s = sdl_->settings;
  if (key == kMuteKey) {
    s.mute = !s.mute;
  } else {
    s.volume = std::clamp(s.volume + (key == kVolumeUpKey ? kVolumeStep : -kVolumeStep), 0, 100);
    s.mute = false;
  }
  SaveSoundSettings(kPortSettingsFile, s.volume, s.mute);
  Notice(s.mute ? "sound off" : "volume " + std::to_string(s.volume) + "%");
}

void WindowFrontEnd::FocusLost() {
  std::vector<uint8_t> bytes;
  sdl_->holds.ReleaseAll(bytes);
  sdl_->taken.clear();
  // The same P a player would press, so the game pauses its own way.
  if (sdl_->settings.focusPause && FocusPauseWanted()) {
    const ScanCode p{uint8_t(scan::kP), false};
    AppendScanBytes(p, true, bytes);
    AppendScanBytes(p, false, bytes);
  }
  HostKeys(bytes);
}

// F11, Alt+Enter, F12 and the volume keys belong to the window: their press
// and their release never reach the program.
bool WindowFrontEnd::WindowKey(const SDL_KeyboardEvent& key) {
  const SDL_Scancode code = key.keysym.scancode;
  auto taken = std::find(sdl_->taken.begin(), sdl_->taken.end(), code);
  if (key.type == SDL_KEYUP) {
    if (taken == sdl_->taken.end()) return false;
    sdl_->taken.erase(taken);
    return true;
  }
  if (taken != sdl_->taken.end()) return true;  // a repeat
  const bool fullscreen = code == kFullscreenKey || (code == SDL_SCANCODE_RETURN && (key.keysym.mod & KMOD_ALT));
  if (fullscreen) {
    const bool full = SDL_GetWindowFlags(sdl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(sdl_->window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else if (code == kScreenshotKey) {
    const std::string path = SaveScreenshot(sdl_->shown, std::time(nullptr));
    if (!path.empty()) Notice("saved " + path);
  } else if (code == kMuteKey || code == kVolumeDownKey || code == kVolumeUpKey) {
    ChangeVolume(code);
  } else {
    return false;
  }
  sdl_->taken.push_back(code);
  return true;
}

void WindowFrontEnd::Pointer(int windowX, int windowY) {
  int x = 0, y = 0;
  if (sdl_->presenter->ToPicture(windowX, windowY, x, y)) machine_.Mouse().Move(x, y);
}

void WindowFrontEnd::HandleEvent(const SDL_Event& event) {
  Sdl& sdl = *sdl_;
  std::vector<uint8_t> bytes;
  switch (event.type) {
    case SDL_QUIT:
      if (!RequestClose()) Exit(0);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) FocusLost();
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        sdl.refresh = true;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (WindowKey(event.key)) break;
      const SDL_Scancode code = event.key.keysym.scancode;
      std::optional<ScanCode> scan = ToScanCode(code);
      if (!scan) break;
      if (event.type == SDL_KEYDOWN) {
        sdl.holds.Down(KeyHolds::HostKey(code), sdl.settings.Remapped(*scan), bytes);
      } else {
        sdl.holds.Up(KeyHolds::HostKey(code), bytes);
      }
      break;
    }
    case SDL_MOUSEMOTION:
      Pointer(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      Pointer(event.button.x, event.button.y);
      const int button = event.button.button == SDL_BUTTON_LEFT ? 0 : event.button.button == SDL_BUTTON_RIGHT ? 1 : 2;
      machine_.Mouse().Button(button, event.type == SDL_MOUSEBUTTONDOWN);
      break;
    }
    default:
      if (sdl.gamepads) sdl.gamepads->Handle(event, sdl.holds, bytes);
      break;
  }
  HostKeys(bytes);
}

void WindowFrontEnd::HandleEvents(bool block, int timeoutMs) {
  SDL_Event event;
  bool have = block ? SDL_WaitEventTimeout(&event, timeoutMs) != 0 : SDL_PollEvent(&event) != 0;
  for (; have; have = SDL_PollEvent(&event) != 0) HandleEvent(event);
}

void WindowFrontEnd::WaitForHost() {
  Sdl& sdl = *sdl_;
  if (sdl.noticeUntil != 0 && SDL_GetTicks64() >= sdl.noticeUntil) {
    SDL_SetWindowTitle(sdl.window, sdl.title.c_str());
    sdl.noticeUntil = 0;
  }
  const uint64_t next = machine_.NextTimerTick();
  for (uint64_t left = sdl.pace.Until(next); left > 0; left = sdl.pace.Until(next)) {
    // Rounded up, so that waking early does not turn into a spin.
    HandleEvents(true, int((left * 1000 + kPitHz - 1) / kPitHz));
  }
  HandleEvents(false, 0);
  machine_.RunToNextTick();
  // Shown once the tick's interrupt has moved the display to where the
  // program drew, as a monitor shows it from the next retrace: before it, a
  // scrolled field would show the panels drawn for the new place at the old.
  // A still screen costs a comparison, not a conversion and a present.
  if (sdl.watch.Changed(machine_.Vga())) {
    sdl.shown = machine_.Vga().Render();
    sdl.presenter->Show(sdl.shown);
    sdl.refresh = false;
  } else if (sdl.refresh) {
    sdl.presenter->Refresh();
    sdl.refresh = false;
  }
}

void WindowFrontEnd::Output(const uint8_t* samples, size_t count, uint32_t rate) {
  Sdl& sdl = *sdl_;
  if (sdl.audioFailed || count == 0 || rate == 0) return;
  if (!sdl.audio) {
    QuietAlsa();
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
  const double gain = sdl.settings.mute ? 0.0 : 256.0 * sdl.settings.volume / 100.0;
  double position = sdl.resamplePosition;
  for (; position < double(count) - 1; position += step) {
    auto sample = [&](long i) { return i < 0 ? double(sdl.previousSample) : double(samples[i]); };
    long i = long(std::floor(position));
    double fraction = position - double(i);
    double value = (1 - fraction) * sample(i) + fraction * sample(i + 1);
    out.push_back(int16_t((value - 128.0) * gain));
  }
  sdl.resamplePosition = position - double(count);
  sdl.previousSample = samples[count - 1];
  SDL_QueueAudio(sdl.audio, out.data(), uint32_t(out.size() * sizeof(int16_t)));
}

}  // namespace platform
