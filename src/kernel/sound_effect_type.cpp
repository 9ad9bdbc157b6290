#include "kernel/sound_effect_type.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "graphics/video_medium.h"
#include "kernel/on_tracker.h"
#include "kernel/playground.h"
#include "kernel/stage_host.h"

REGISTER_STREAMABLE(SoundEffectType);

namespace {

// A stage without a play field never scrolls: its visible area is the window
// at the origin.
Rect VisibleArea() {
  if (const Playground* field = Playground::Current()) return field->PeekViewRect();
  return {0, 0, VideoMedium::kWidth, VideoMedium::kVisibleLines};
}

}  // namespace

void SoundEffectType::Execute(OnTracker& t) {
  const Rect v = VisibleArea();
  const int32_t m = kHearingMargin;
  const Point p = t.PeekPosition();
  const Point s = t.PeekSize();
  // Compared edge by edge: an empty rectangle inside the area is heard too.
  if (p.x < v.x1 + m && p.x + s.x > v.x0 - m && p.y < v.y1 + m && p.y + s.y > v.y0 - m) {
    StageHost::Current().PlaySound(sound_);
  }
}

template <class Self, class IO>
void SoundEffectType::Fields(Self& self, IO& io) {
  io.Member(self.sound_, "sound");
}

void SoundEffectType::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void SoundEffectType::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
