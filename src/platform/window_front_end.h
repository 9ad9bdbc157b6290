#pragma once
// An SDL2 window showing the VGA's visible screen, keys and gamepads as
// set-1 scan codes, the mouse for setup, the sound card's samples through
// an SDL audio queue at the player's volume, time paced by the host's clock.

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/front_end.h"

namespace platform {

class WindowFrontEnd : public FrontEnd {
 public:
  // False (with `error`) when no window can be opened.
  static std::unique_ptr<WindowFrontEnd> Open(Machine& machine, Options options, std::vector<ScriptedKeys> keys,
                                              std::string& error);
  ~WindowFrontEnd() override;

 protected:
  void WaitForHost() override;
  void Output(const uint8_t* samples, size_t count, uint32_t rate) override;

 private:
  struct Sdl;
  WindowFrontEnd(Machine& machine, Options options, std::vector<ScriptedKeys> keys);
  void HandleEvents(bool block, int timeoutMs);
  void HandleEvent(const SDL_Event& event);
  bool WindowKey(const SDL_KeyboardEvent& key);
  void FocusLost();
  void ChangeVolume(SDL_Scancode key);
  void Notice(const std::string& text);
  void Pointer(int windowX, int windowY);

  std::unique_ptr<Sdl> sdl_;
};

}  // namespace platform
