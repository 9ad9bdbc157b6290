/*
 * Switches Shown when one of two configured script names plays, and raises the script's answered
 * length to a configured minimum.
 */
#include "table/boss_temp.h"

#include <algorithm>
#include <cstring>

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "kernel/packets.h"

REGISTER_STREAMABLE(BossTemp);

BossTemp::BossTemp(GameComponent* inner, int32_t hideTime, int32_t showTime, const char* hideName, const char* showName)
    : GameDecorator(inner), hideTime_(hideTime), showTime_(showTime), hideName_(hideName), showName_(showName) {
  AddOwnMask(kPlayKind);
}

void BossTemp::OnPlay(PlayEventType* event) {
  if (event->event != MessageCode::PlayNamed) return;
  // The show name is tested first, so it wins if both names are equal.
  if (std::strcmp(event->name.Text(), showName_.Text()) == 0) {
    SetState(Shown, true);
    // Only ever lengthens: with showTime_ 40, an answer of 25 becomes 40 and one of 60 stays.
    event->answer = std::max(event->answer, showTime_);
  } else if (std::strcmp(event->name.Text(), hideName_.Text()) == 0) {
    SetState(Shown, false);
    event->answer = std::max(event->answer, hideTime_);
  }
}

// Reading and writing share this one list, which keeps their field order the same.
template <class Self, class IO>
void BossTemp::Fields(Self& self, IO& io) {
  StreamBase<GameDecorator>(self, io);
  io.Field(self.hideTime_, "hideTime");
  io.Field(self.showTime_, "showTime");
  io.Member(self.hideName_, "hideName");
  io.Member(self.showName_, "showName");
}

void BossTemp::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void BossTemp::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
