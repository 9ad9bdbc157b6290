#pragma once
// An SDL2 window showing the VGA's visible screen, keys as set-1 scan codes,
// the sound card's samples through an SDL audio queue, steady time.

#include <memory>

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
  void Present();

  std::unique_ptr<Sdl> sdl_;
};

}  // namespace platform
