#include "content/table_stage.h"

#include <cstdlib>
#include <fstream>

#include "foundation/object_stream.h"
#include "kernel/packets.h"
#include "kernel/playground.h"

namespace table_stage {

std::unique_ptr<LookingGlass> ReadStage(const std::string& name) {
  const char* data = std::getenv("JADEFLIP_GAMEDATA");
  if (data == nullptr) return nullptr;
  std::ifstream file(std::string(data) + "/" + name, std::ios::binary);
  if (!file) return nullptr;
  ObjectStreamInput in(file);
  return std::unique_ptr<LookingGlass>(ReadLookingGlass(in));
}

std::vector<Performer*> Performers() {
  std::vector<Performer*> found;
  for (Playground::Cursor c(*Playground::Current(), false); c.Current() != nullptr; c.Forward()) {
    found.push_back(&Performer::Of(*c.Current()));
  }
  return found;
}

Table::Table(const std::string& file) {
  card.NewGame();
  stage = ReadStage(file);
  if (stage != nullptr) LookingGlass::SyncTicks();
}

void Table::Tick(int32_t ticks) {
  for (int32_t i = 0; i < ticks && stage->PeekExitCode() == 0; ++i) {
    ++host.ticks;
    while (const std::unique_ptr<MsgPkt> packet = stage->NextPacket()) {
      stage->Handle(*packet);
      if (stage->PeekExitCode() != 0) break;
    }
  }
}

}  // namespace table_stage
