#pragma once

#include <cstdint>
#include <deque>
#include <memory>

#include "foundation/list.h"
#include "foundation/obj_string.h"
#include "graphics/region.h"
#include "kernel/game_group.h"
#include "kernel/packets.h"

// The stage root: read from a stage file, it owns the posted packets, the
// dirty region and the stage's palette, and runs the message loop.
class LookingGlass : public GameGroup {
 public:
  static constexpr int32_t kShadeBlockSize = 2048;

  explicit LookingGlass(StreamableInit);
  // A root made in code (tools and tests): shown, taking commands.
  explicit LookingGlass(const Rect& rect);
  LookingGlass(const LookingGlass&) = delete;
  LookingGlass& operator=(const LookingGlass&) = delete;
  ~LookingGlass() override;

  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override;

  // Runs the stage; answers the next stage index.
  int32_t Run();
  // Time starts now: the next timer packet counts from here.
  static void SyncTicks();
  // The next packet to handle, or nullptr when nothing waits.
  std::unique_ptr<MsgPkt> NextPacket();
  // Repaints the dirty region and copies it to the screen.
  void Render();
  void Post(MsgPkt& packet);
  // Moves the visible window over the virtual screen.
  void Scroll(Point delta);

  void OnCommand(CommandEvent* event) override;
  void Invalidate(Point pos, Point size) override;
  void BeginUpdate() override {}
  void EndUpdate() override {}

  void SetModule(const char* name, int32_t repeatMode);
  int32_t PeekExitCode() const { return exitCode_; }
  int32_t PeekRepeat() const { return repeat_; }
  const ObjString& PeekModuleName() const { return moduleName_; }
  const Region& PeekDirty() const { return dirty_; }
  int32_t QueuedPackets() const { return static_cast<int32_t>(queue_.size()); }
  // The visible window's bottom-left corner on the virtual screen.
  Point WindowOrigin() const { return {dirty_.Bounds().x0, dirty_.Bounds().y0}; }

  // The stage root being read or run; nullptr between stages.
  static LookingGlass* Current();

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  void ClearScreen();

  int32_t repeat_ = 0;
  ObjString moduleName_;
  int32_t exitCode_ = 0;
  int32_t windowMoved_ = 0;
  std::deque<std::unique_ptr<MsgPkt>> queue_;
  Region dirty_;
};

// Posts a copy of the packet to the current stage root.
void Post(MsgPkt& packet);

// Reads a stage root (the LookingGlass fields at the top of a stage file)
// into a new LookingGlass, which the caller owns; the stream's state tells
// whether the file was whole.
LookingGlass* ReadLookingGlass(ObjectInput& in);
