/*
 * Forwards what stages and sound effects ask for to the program's services and keeps no state of
 * its own. The services are fetched from SystemServices at the time of the call, so they must be
 * set up before a stage runs.
 */
#include "shell/services_host.h"

#include "audio/no_sound_player.h"
#include "kernel/looking_glass.h"
#include "platform/machine.h"
#include "shell/autoplayer.h"
#include "shell/system_services.h"

namespace shell {

bool ServicesHost::TakeKey(int32_t& scanCode, int32_t& pressed) {
  InterruptKeyboard& keyboard = *SystemServices::Keyboard();
  // GetKey leaves the event alone on an empty ring, so without this test a zero key would pass for
  // a real one.
  if (!keyboard.HasKey()) return false;
  KeyEvent event{};
  keyboard.GetKey(event);
  scanCode = static_cast<int32_t>(event.key);
  pressed = static_cast<int32_t>(event.pressed);
  return true;
}

uint32_t ServicesHost::TickCount() { return SystemServices::Timer()->TickCount(); }

void ServicesHost::Wait() {
  // The stage is between packets: a whole tree the player can look at.
  Autoplayer* player = Autoplayer::Current();
  // The player looks before the wait, so the keys it presses are already fed in when the machine
  // waits.
  if (player != nullptr && LookingGlass::Current() != nullptr) player->Look(*LookingGlass::Current(), TickCount());
  platform::Machine::Current().WaitForEvent();
}

void ServicesHost::PlayModule(std::ifstream& file, int32_t repeat) {
  SystemServices::Player()->PlayModule(file, repeat);
}

void ServicesHost::FadeOut(int32_t steps) { SystemServices::Player()->FadeOut(steps); }

void ServicesHost::PlaySound(const AudioTrack& track) { SystemServices::Player()->Play(track); }

void ServicesHost::ClearResources() { SystemServices::Resources()->DestroyResources(); }

// Silence is told from the player's type.
bool ServicesHost::IsSilent() const { return dynamic_cast<const NoSoundPlayer*>(SystemServices::Player()) != nullptr; }

Object* ServicesHost::FindResource(const ObjString& name) { return SystemServices::Resources()->FindResource(name); }

void ServicesHost::RegisterResource(const ObjString& name, Object* object) {
  SystemServices::Resources()->RegisterResource(name, object);
}

}  // namespace shell
