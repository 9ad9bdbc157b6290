/*
 * Runs one stage as the root group of its components. Run fetches packets, handles them and
 * repaints after each timer packet, until a command sets a non-zero exit code. Posted packets come
 * before keys, and keys before timer ticks. Invalidate and Scroll gather changed areas in dirty_,
 * which Render draws and then empties. A glass becomes the current one as soon as it is
 * constructed, and the free Post function sends its packets there.
 */
#include "kernel/looking_glass.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "foundation/report.h"
#include "graphics/buffer_medium.h"
#include "graphics/draw_target.h"
#include "graphics/painter.h"
#include "graphics/palette_control.h"
#include "graphics/video_medium.h"
#include "kernel/game_state.h"
#include "kernel/playground.h"
#include "kernel/stage_host.h"
#include "platform/dos_file.h"
#include "platform/machine.h"

REPORT_SOURCE("LOOKGLAS");

REGISTER_STREAMABLE(LookingGlass);

namespace {

constexpr Rect kScreenWindow{0, 0, VideoMedium::kWidth, VideoMedium::kVisibleLines};

LookingGlass* currentGlass = nullptr;

// Tools read stage files without a screen: then only the data is read.
bool ScreenIsUp() { return platform::Machine::Exists() && BufferMedium::CanvasSize() != 0; }
// The tick count already accounted for, shared by all glasses; SyncTicks must set it before a loop
// starts.
uint32_t lastTick = 0;

}  // namespace

LookingGlass* LookingGlass::Current() { return currentGlass; }

// Without a current glass the packet is dropped.
void Post(MsgPkt& packet) {
  if (currentGlass != nullptr) {
    currentGlass->Post(packet);
  }
}

LookingGlass::LookingGlass(StreamableInit init) : GameGroup(init), dirty_(kScreenWindow) {
  currentGlass = this;
  VideoMedium::SetWindow(dirty_.Bounds());
}

LookingGlass::LookingGlass(const Rect& rect) : LookingGlass(streamableInit) {
  SetRect(rect);
  mask_ = kCommandKind;
}

void LookingGlass::SetModule(const char* name, int32_t repeatMode) {
  moduleName_ = name;
  repeat_ = repeatMode;
}

LookingGlass::~LookingGlass() {
  queue_.clear();
  // The children go while the stage is still current: they may ask for it.
  DeleteChildren();
  // A newer glass may have taken over already, and then its registration must stay.
  if (currentGlass == this) {
    currentGlass = nullptr;
  }
}

Object* LookingGlass::Clone() const {
  POSTCONDITION(false);
  return NILOBJECT;
}

void LookingGlass::ClearScreen() {
  // The whole window is marked dirty just for this fill with colour 0; the marks are dropped again
  // at the end.
  dirty_.AddRect(dirty_.Bounds());
  DrawTarget target(dirty_);
  Frame base{};
  DrawTarget::BeginDraw(base, target);
  const Rect& window = dirty_.Bounds();
  Frame whole{window};
  if (DrawTarget::PushClippedFrame(whole)) {
    DrawTarget::FillRect(0, 0, window.Width(), window.Height(), 0);
    DrawTarget::FlushToScreen();
    DrawTarget::PopFrame();
  }
  dirty_.Clear();
}

// The palette and the shade table are the program's, streamed with the stage.
template <class Self, class IO>
void LookingGlass::Fields(Self& self, IO& io) {
  StreamBase<GameGroup>(self, io);
  io.Bytes(ThePalette(), kPaletteBytes, "palette");
  for (int32_t block = 0; block < 3; ++block) {
    io.Bytes(Painter::ShadeTable() + block * kShadeBlockSize, kShadeBlockSize, "shades");
  }
  io.Field(self.repeat_, "repeat");
  io.Member(self.moduleName_, "moduleName");
}

void LookingGlass::ReadFrom(ObjectInput& in) {
  // Clearing has to come before the palette upload, or the old picture would appear in the new
  // stage's colours.
  const bool screen = ScreenIsUp();
  if (screen) {
    ClearScreen();
  }
  Fields(*this, in);
  if (screen) {
    UploadPalette(0, 256);
  }
  // Displayed is masked out when a view is written, and the root has no owner to pass it down, so
  // it is set by hand here.
  state_ |= Displayed;
  DisplayChanged(true);
  StageHost::Current().ClearResources();
}

void LookingGlass::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

int32_t LookingGlass::Run() {
  StageHost& host = StageHost::Current();
  std::ifstream module;
  // A module that cannot be opened still reaches the player, which plays nothing.
  platform::DosOpenInput(module, moduleName_.Text());
  host.PlayModule(module, repeat_);
  module.close();

  // Ticks that passed while the module was loading are dropped; otherwise the first timer packet
  // would carry them.
  SyncTicks();
  exitCode_ = 0;
  // Zero means keep running, so an EndStage command with value 0 does not end the stage.
  while (exitCode_ == 0) {
    const std::unique_ptr<MsgPkt> packet = NextPacket();
    if (packet == nullptr) {
      host.Wait();
      continue;
    }
    Handle(*packet);
    // Changes made by keys and commands wait in dirty_ until the next timer packet, which limits
    // repainting to one per tick packet.
    if (packet->kind == kTimerKind) {
      Render();
    }
  }
  host.FadeOut(16);
  return exitCode_;
}

void LookingGlass::SyncTicks() { lastTick = StageHost::Current().TickCount(); }

std::unique_ptr<MsgPkt> LookingGlass::NextPacket() {
  // A packet fetch is a safe point: interrupts that fell due arrive here.
  if (platform::Machine::Exists()) {
    platform::Machine::Current().Poll();
  }
  // One packet leaves per call, and the queue goes first: keys and ticks wait until all posted
  // packets are handled.
  if (!queue_.empty()) {
    std::unique_ptr<MsgPkt> first = std::move(queue_.front());
    queue_.pop_front();
    return first;
  }
  StageHost& host = StageHost::Current();
  int32_t code = 0;
  int32_t pressed = 0;
  if (host.TakeKey(code, pressed)) {
    return std::make_unique<KeyPkt>(pressed, code);
  }
  const uint32_t count = host.TickCount();
  // Unsigned: a wrapped counter still gives the true number of ticks.
  const uint32_t elapsed = count - lastTick;
  // Late ticks are merged: a step from 100 to 103 gives one packet carrying 3, and the palettes
  // advance by the same 3.
  if (elapsed != 0) {
    lastTick = count;
    TickPalettes(static_cast<int32_t>(elapsed));
    return std::make_unique<TimerPkt>(elapsed);
  }
  return nullptr;
}

void LookingGlass::Render() {
  if (dirty_.IsEmpty()) {
    return;
  }
  DrawTarget target(dirty_);
  const Point w = WindowOrigin();
  Frame root{{x_ + w.x, y_ + w.y, x_ + w.x + width_, y_ + w.y + height_}};
  DrawTarget::BeginDraw(root, target);
  // After a scroll the video window follows here, together with the repaint, and not at the time
  // of Scroll.
  if (windowMoved_ != 0) {
    VideoMedium::SetWindow(dirty_.Bounds());
    windowMoved_ = 0;
  }
  Draw(target);
  DrawTarget::FlushToScreen();
  dirty_.Clear();
}

// The queue owns a clone, so the caller keeps its packet and may destroy it after the call.
void LookingGlass::Post(MsgPkt& packet) { queue_.emplace_back(static_cast<MsgPkt*>(packet.Clone())); }

void LookingGlass::OnCommand(CommandEvent* event) {
  if (event->command == MessageCode::EndStage) {
    // Run notices the code at its next loop test, so handling of the current packet is finished
    // first.
    exitCode_ = event->value;
  } else if (event->command == MessageCode::RememberSelection) {
    GameState::Current().lastSelection = event->value;
  }
}

void LookingGlass::Invalidate(Point pos, Point size) {
  // Render shifts its root frame by the same origin, so marked and drawn areas match.
  const Point w = WindowOrigin();
  dirty_.AddRect({pos.x + w.x, pos.y + w.y, pos.x + w.x + size.x, pos.y + w.y + size.y});
}

void LookingGlass::Scroll(Point delta) {
  windowMoved_ = 1;
  const GameComponent* field = Playground::Current();
  auto invalidateFixed = [this, field] {
    for (GameComponent* child = Front(); !IsNil(child); child = After(*child)) {
      // A child may be a decorator, so its core is what gets compared with the playground.
      if (child->PeekCore() != field && child->TestState(Shown)) {
        Invalidate(child->PeekPosition(), child->PeekSize());
      }
    }
  };
  // Children outside the playground keep their place in the window while it shifts. They are
  // marked before the shift where they stand now, and after it where they must be drawn next.
  invalidateFixed();
  dirty_.Shift(delta.x, delta.y);
  invalidateFixed();
}

// The caller owns the result. The glass is already current while its fields and children are read.
LookingGlass* ReadLookingGlass(ObjectInput& in) {
  auto* glass = new LookingGlass(streamableInit);
  glass->ReadFrom(in);
  return glass;
}
