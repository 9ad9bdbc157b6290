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
  counts.FlushDestroy();
}

void OnTracker::VirtualCPU::PushCount(int32_t count) { counts.items.Add(new ObjectInt(count)); }

int32_t OnTracker::VirtualCPU::PopCount() {
  // A repeat without its do ends the loop as if the saved count were 0.
  if (counts.GetItemsInContainer() == 0) return 0;
  Object* top = counts.items.RemoveAt(counts.GetItemsInContainer() - 1);
  const int32_t count = static_cast<ObjectInt*>(top)->Value();
  delete top;
  return count;
}

OnTracker::OnTracker(StreamableInit init) : GameDecorator(init) {}

OnTracker::OnTracker(GameComponent* inner, const RefCount<MapStringToObj>& scripts)
    : GameDecorator(inner), scripts(scripts) {
  AddOwnMask(kPlayKind | kTimerKind);
  CheckScripts();
}

OnTracker::OnTracker(const OnTracker& other) : GameDecorator(other), scripts(other.scripts), runnable(other.runnable) {}

OnTracker::~OnTracker() {
  cpu.Reset();
  if (scripts.IsSet() && scripts.Count() == 1) shared_dictionary::DestroyEntries(*scripts, GatherScript);
}

void OnTracker::CheckScripts() {
  runnable = false;
  if (!scripts.IsSet()) return;
  MapIterator entries(*scripts);
  while (entries.HasMore()) {
    if (!CHECK_TEXT(IsScript(*entries.Next()), "script holds commands")) return;
  }
  runnable = true;
}

void OnTracker::OnPlay(PlayEventType* event) {
  if (event->event != MessageCode::PlayNamed) return;
  script = runnable ? scripts->Lookup(event->name) : NILOBJECT;
  cpu.Reset();
}

void OnTracker::OnTimer(TimerEvent* event) {
  if (script == NILOBJECT) return;
  cpu.wait -= static_cast<int32_t>(event->ticks);
  int32_t executed = 0;
  while (cpu.wait < 0) {
    const auto* commands = static_cast<const IndexedCollection*>(script);
    if (static_cast<uint32_t>(cpu.pc) >= static_cast<uint32_t>(commands->GetItemsInContainer())) {
      script = NILOBJECT;
      return;
    }
    if (!CHECK_TEXT(++executed <= kMaxCommandsPerPacket, "script waits in every loop")) {
      script = NILOBJECT;
      return;
    }
    auto* command = static_cast<CommandType*>(commands->At(cpu.pc));
    cpu.pc += 1;
    command->Execute(*this);
  }
}

void OnTracker::ReadFrom(ObjectInput& in) {
  GameDecorator::ReadFrom(in);
  {
    // The last holder deletes what the scripts reach.
    ObjectInput::Owning entries(in, *this, ObjectInput::Owning::Tree);
    scripts.ReadFrom(in, "scripts");
  }
  CheckScripts();
}

void OnTracker::WriteTo(ObjectOutput& out) const {
  GameDecorator::WriteTo(out);
  scripts.WriteTo(out, "scripts");
}
