// The window front-end in this process under SDL's offscreen driver: host
// keys, focus and gamepad events pushed as SDL events, and what reaches the
// machine's keyboard.

#include "platform/window_front_end.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/key_names.h"
#include "platform/keyboard_controller.h"
#include "platform/port_settings.h"
#include "platform/ports.h"
#include "platform/program_hooks.h"
#include "platform/vga.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

std::vector<uint8_t> received;
bool pauseWanted = true;

void KeyboardHandler() {
  received.push_back(inp(0x60));
  outp(0x20, 0x20);
}

bool PauseGate() { return pauseWanted; }

std::vector<uint8_t> Bytes(std::initializer_list<std::pair<const char*, bool>> keys) {
  std::vector<uint8_t> bytes;
  for (const auto& [name, press] : keys) AppendScanBytes(*ScanCodeByName(name), press, bytes);
  return bytes;
}

class WindowFrontEndTest : public ::testing::Test {
 protected:
  WindowFrontEndTest() {
    received.clear();
    pauseWanted = true;
    SetFocusPauseGate(&PauseGate);
  }
  ~WindowFrontEndTest() override {
    frontEnd_.reset();
    SetFocusPauseGate(nullptr);
  }

  void Open(const std::string& settings = "") {
    if (!settings.empty()) dir_.WriteText("jadeflip.ini", settings);
    std::string error;
    frontEnd_ = WindowFrontEnd::Open(machine_, Options{}, {}, error);
    ASSERT_TRUE(frontEnd_) << error;
    machine_.SetVector(9, &KeyboardHandler);
    Settle();
    received.clear();
  }

  // The front-end takes the pending events; the keyboard delivers what they caused.
  void Settle() {
    for (int i = 0; i < 2; ++i) machine_.WaitForEvent();
  }

  static void Key(SDL_Scancode code, bool down, Uint16 mod = KMOD_NONE) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = code;
    event.key.keysym.mod = mod;
    SDL_PushEvent(&event);
  }

  static void FocusLost() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&event);
  }

  TempDir dir_;
  Machine machine_;
  std::unique_ptr<WindowFrontEnd> frontEnd_;
};

TEST_F(WindowFrontEndTest, LosingFocusPausesThroughThePKeyAndLetsGoOfHeldKeys) {
  struct Case {
    const char* settings;
    bool gate;
    std::vector<uint8_t> expected;
  };
  const Case cases[] = {
      // The held flipper comes down, then P is pressed and released.
      {"", true, Bytes({{"LShift", true}, {"LShift", false}, {"P", true}, {"P", false}})},
      // Already paused, or typing a name: no P.
      {"", false, Bytes({{"LShift", true}, {"LShift", false}})},
      // Turned off by the player.
      {"[window]\nfocus-pause = no\n", true, Bytes({{"LShift", true}, {"LShift", false}})},
  };
  for (const Case& c : cases) {
    Open(c.settings);
    pauseWanted = c.gate;
    Key(SDL_SCANCODE_LSHIFT, true);
    FocusLost();
    Settle();
    // Its release, after the window lost the keyboard, changes nothing.
    Key(SDL_SCANCODE_LSHIFT, false);
    Settle();
    EXPECT_EQ(received, c.expected) << c.settings << c.gate;
    frontEnd_.reset();
    std::filesystem::remove("jadeflip.ini");
  }
}

int closeRequests = 0;
void CountCloseRequest() { ++closeRequests; }

TEST_F(WindowFrontEndTest, ClosingTheWindowAsksTheProgramWhenItWantsToBeAsked) {
  Open();
  closeRequests = 0;
  SetCloseRequest(&CountCloseRequest);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  Settle();
  SetCloseRequest(nullptr);
  EXPECT_EQ(closeRequests, 1);
}

TEST_F(WindowFrontEndTest, RemappedKeysReachTheGameAsTheirGameKeys) {
  Open("[keys]\nZ = LShift\nSlash = RShift\n");
  Key(SDL_SCANCODE_Z, true);
  Key(SDL_SCANCODE_SLASH, true);
  Key(SDL_SCANCODE_Z, false);
  Key(SDL_SCANCODE_LEFT, true);
  Settle();
  EXPECT_EQ(received, Bytes({{"LShift", true}, {"RShift", true}, {"LShift", false}, {"Left", true}}));
}

TEST_F(WindowFrontEndTest, AVirtualGamepadPlaysTheFlippersAndThePlunger) {
  // The offscreen window never has the focus that gamepad events wait for.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  Open();
  const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  Settle();  // plugged in: the front-end opens it
  SDL_Joystick* pad = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
  ASSERT_NE(pad, nullptr);
  auto step = [&](auto set) {
    set();
    SDL_JoystickUpdate();
    Settle();
  };
  step([&] { SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_PRESSED); });
  // The trigger on the same flipper: held by both, it comes down with the last.
  // A trigger's raw axis rests at its minimum.
  step([&] { SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MAX); });
  step([&] { SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, SDL_RELEASED); });
  step([&] { SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN); });
  step([&] { SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED); });
  // Pulled out while A holds the plunger: it lets go.
  ASSERT_EQ(SDL_JoystickDetachVirtual(index), 0);
  Settle();
  EXPECT_EQ(received, Bytes({{"LShift", true}, {"LShift", false}, {"Enter", true}, {"Enter", false}}));
}

TEST_F(WindowFrontEndTest, WindowKeysNeverReachTheGame) {
  Open();
  // Alt+Enter, with Alt let go before Enter; F12; the volume keys.
  Key(SDL_SCANCODE_LALT, true);
  Key(SDL_SCANCODE_RETURN, true, KMOD_LALT);
  Key(SDL_SCANCODE_LALT, false);
  Key(SDL_SCANCODE_RETURN, false);
  Key(SDL_SCANCODE_RETURN, true, KMOD_LALT);  // back to a window
  Key(SDL_SCANCODE_RETURN, false, KMOD_LALT);
  for (SDL_Scancode key : {SDL_SCANCODE_F12, SDL_SCANCODE_F9, SDL_SCANCODE_F9, SDL_SCANCODE_F8}) {
    Key(key, true);
    Key(key, false);
  }
  Settle();
  EXPECT_EQ(received, Bytes({{"LAlt", true}, {"LAlt", false}}));
  // Two steps down and muted, remembered for the next run.
  std::vector<std::string> problems;
  const PortSettings saved = LoadPortSettings("jadeflip.ini", problems);
  EXPECT_EQ(saved.volume, 80);
  EXPECT_TRUE(saved.mute);
}

TEST_F(WindowFrontEndTest, F12SavesTheScreenAsTheSnapshotShowsIt) {
  Open();
  // A picture that uses the palette and the display start.
  outp(0x3C8, 7);
  for (uint8_t component : {63, 32, 5}) outp(0x3C9, component);
  VgaDevice& vga = machine_.Vga();
  for (int plane = 0; plane < 4; ++plane)
    for (uint32_t i = 0; i < 4000; ++i) vga.PlaneByte(plane, 800 + i) = uint8_t(i % 3 == 0 ? 7 : plane);
  outpw(0x3D4, 0x000C);
  outpw(0x3D4, 0x500D);  // start at 80: line 1
  // On the screen from the next tick, as the program's waits show it.
  Settle();
  Key(SDL_SCANCODE_F12, true);
  Key(SDL_SCANCODE_F12, false);
  Settle();
  ASSERT_TRUE(WritePng("snapshot.png", vga.Render()));
  std::vector<std::string> shots;
  for (const auto& entry : std::filesystem::directory_iterator("screenshots")) shots.push_back(entry.path());
  ASSERT_EQ(shots.size(), 1u);
  EXPECT_EQ(std::filesystem::path(shots[0]).extension(), ".png");
  EXPECT_EQ(ReadFile(shots[0]), ReadFile("snapshot.png"));
  EXPECT_TRUE(received.empty());
}

}  // namespace
}  // namespace platform
