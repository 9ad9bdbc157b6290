/*
 * Plays named scripts on the wrapped component. A play packet looks up a script and resets the
 * machine; each timer packet then takes its ticks off the wait and runs commands until the wait is
 * no longer negative. Commands act through the tracker passed to Execute and change its machine:
 * they raise the wait to pause. Copies share the scripts but have a machine of their own.
 */
#include "kernel/on_tracker.h"

#include "foundation/factory.h"
#include "foundation/object_int.h"
#include "foundation/object_io.h"
#include "foundation/report.h"
#include "kernel/packets.h"
#include "kernel/shared_dictionary.h"
#include "kernel/tracker_commands.h"

REPORT_SOURCE("ONTRACKR");

REGISTER_STREAMABLE(OnTracker);

namespace {

// Walked once rather than by At: a list's At starts from its head each time.
bool IsScript(const Object& object) {
  auto* commands = dynamic_cast<IndexedCollection*>(const_cast<Object*>(&object));
  if (commands == nullptr) return false;
  bool allCommands = true;
  // The test starts from true, so an empty collection passes as a script; it ends at the first
  // timer packet that makes the wait negative.
  commands->ForEach([](Object& command, void* all) { *static_cast<bool*>(all) &= IsA<CommandType>(command); },
                    &allCommands);
  return allCommands;
}

void GatherScript(Object& script, IdentitySet& into) {
  shared_dictionary::Gather(script, into);
  if (auto* commands = dynamic_cast<IndexedCollection*>(&script)) {
    commands->ForEach(
        [](Object& command, void* set) { shared_dictionary::Gather(command, *static_cast<IdentitySet*>(set)); }, &into);
  }
}

}  // namespace

void OnTracker::VirtualCPU::Reset() {
  pc = 0;
  wait = 0;
  loopCount = 0;
  counts_.FlushDestroy();
}

void OnTracker::VirtualCPU::PushCount(int32_t count) { counts_.items.Add(new ObjectInt(count)); }

int32_t OnTracker::VirtualCPU::PopCount() {
  // A repeat without its do ends the loop as if the saved count were 0.
  if (counts_.GetItemsInContainer() == 0) return 0;
  // The stack holds heap objects, so the one taken off it is deleted here once its value is read.
  Object* top = counts_.items.RemoveAt(counts_.GetItemsInContainer() - 1);
  const int32_t count = static_cast<ObjectInt*>(top)->Value();
  delete top;
  return count;
}

OnTracker::OnTracker(StreamableInit init) : GameDecorator(init) {}

OnTracker::OnTracker(GameComponent* inner, const RefCount<MapStringToObj>& scripts)
    : GameDecorator(inner), scripts_(scripts) {
  AddOwnMask(kPlayKind | kTimerKind);
  CheckScripts();
}

OnTracker::OnTracker(const OnTracker& other)
    : GameDecorator(other), scripts_(other.scripts_), runnable_(other.runnable_) {}

OnTracker::~OnTracker() {
  cpu_.Reset();
  // A count of 1 means this is the last holder, so the scripts and what they reach go with it;
  // earlier holders must leave them alone.
  if (scripts_.IsSet() && scripts_.Count() == 1) shared_dictionary::DestroyEntries(*scripts_, GatherScript);
}

// One bad entry bars every script from running, yet scripts_ stays set, so WriteTo still writes
// it.
void OnTracker::CheckScripts() {
  runnable_ = false;
  if (!scripts_.IsSet()) return;
  MapIterator entries(*scripts_);
  while (entries.HasMore()) {
    if (!CHECK_TEXT(IsScript(*entries.Next()), "script holds commands")) return;
  }
  runnable_ = true;
}

void OnTracker::OnPlay(PlayEventType* event) {
  if (event->event != MessageCode::PlayNamed) return;
  script_ = runnable_ ? scripts_->Lookup(event->name) : NILOBJECT;
  cpu_.Reset();
}

void OnTracker::OnTimer(TimerEvent* event) {
  if (script_ == NILOBJECT) return;
  // Lateness carries over: at wait 0, a packet of 5 ticks gives -5, and a command that adds 20
  // leaves 15, not 20.
  cpu_.wait -= static_cast<int32_t>(event->ticks);
  int32_t executed = 0;
  while (cpu_.wait < 0) {
    const auto* commands = static_cast<const IndexedCollection*>(script_);
    // The unsigned comparison also ends the script when pc is negative.
    if (static_cast<uint32_t>(cpu_.pc) >= static_cast<uint32_t>(commands->GetItemsInContainer())) {
      script_ = NILOBJECT;
      return;
    }
    if (!CHECK_TEXT(++executed <= kMaxCommandsPerPacket, "script waits in every loop")) {
      script_ = NILOBJECT;
      return;
    }
    auto* command = static_cast<CommandType*>(commands->At(cpu_.pc));
    // Advanced before Execute, so that a pc written by the command is where the script goes on.
    cpu_.pc += 1;
    command->Execute(*this);
  }
}

template <class Self, class IO>
void OnTracker::Fields(Self& self, IO& io) {
  StreamBase<GameDecorator>(self, io);
  // The last holder deletes what the scripts reach.
  io.Owned(self, ObjectInput::Owning::Tree, [&] { io.Shared(self.scripts_, "scripts"); });
}

void OnTracker::ReadFrom(ObjectInput& in) {
  Fields(*this, in);
  // runnable_ is not streamed and has to be worked out again from the scripts just read.
  CheckScripts();
}

void OnTracker::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
