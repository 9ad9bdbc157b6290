/*
 * Holds the one pointer through which the stage loop reaches its host, and falls back on a silent
 * host so that the pointer is never null.
 */
#include "kernel/stage_host.h"

namespace {

// Before the program installs its host: no keys, no time, no sound.
class SilentHost final : public StageHost {
 public:
  bool TakeKey(int32_t&, int32_t&) override { return false; }
  uint32_t TickCount() override { return 0; }
  void Wait() override {}
  void PlayModule(std::ifstream&, int32_t) override {}
  void FadeOut(int32_t) override {}
  void ClearResources() override {}
};

SilentHost silentHost;
StageHost* currentHost = &silentHost;

}  // namespace

StageHost& StageHost::Current() { return *currentHost; }

StageHost* StageHost::Install(StageHost* host) {
  // The silent host is reported as nullptr, and passing that back to Install restores it.
  StageHost* previous = currentHost == &silentHost ? nullptr : currentHost;
  currentHost = host != nullptr ? host : &silentHost;
  return previous;
}
