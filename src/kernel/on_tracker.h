#pragma once

#include <cstdint>

#include "foundation/dictionary.h"
#include "foundation/ordered_collection.h"
#include "foundation/reference_count.h"
#include "kernel/game_decorator.h"

// A skin that runs named scripts on the component it wraps. A script is an
// indexed collection of commands (CommandType); all copies share the scripts.
class OnTracker : public GameDecorator {
 public:
  // The machine that runs a script: the script runs while wait is negative,
  // and counted loops save the enclosing loop's count on the stack.
  class VirtualCPU {
   public:
    VirtualCPU() = default;
    VirtualCPU(const VirtualCPU&) = delete;
    VirtualCPU& operator=(const VirtualCPU&) = delete;
    ~VirtualCPU() { counts_.FlushDestroy(); }

    // Back to the start: no wait, no loops.
    void Reset();
    void PushCount(int32_t count);
    // The last count pushed, or 0 when none is left.
    int32_t PopCount();
    int32_t Depth() const { return counts_.GetItemsInContainer(); }

    int32_t pc = 0;
    int32_t wait = 0;
    int32_t loopCount = 0;

   private:
    Stack counts_;
  };

  // More commands than this in one timer packet means a script loops without waiting.
  static constexpr int32_t kMaxCommandsPerPacket = 1000000;

  explicit OnTracker(StreamableInit);
  // Takes play and timer packets itself.
  OnTracker(GameComponent* inner, const RefCount<MapStringToObj>& scripts);
  // Shares the scripts; the copy is idle.
  OnTracker(const OnTracker& other);
  ~OnTracker() override;

  void OnPlay(PlayEventType* event) override;
  void OnTimer(TimerEvent* event) override;

  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override { return new OnTracker(*this); }

  VirtualCPU& Machine() { return cpu_; }
  // The running script, or NILOBJECT when idle.
  const Object* PeekScript() const { return script_; }
  const RefCount<MapStringToObj>& PeekScripts() const { return scripts_; }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  // Drops scripts a stage file got wrong: every command must be a CommandType.
  void CheckScripts();

  Object* script_ = NILOBJECT;
  VirtualCPU cpu_;
  RefCount<MapStringToObj> scripts_;
  bool runnable_ = false;
};
