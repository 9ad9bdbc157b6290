/*
 * Lists the current field's performers and steps a loaded stage, moving the host's clock on before
 * the stage handles what is due.
 */
#include "content/table_stage.h"

#include "kernel/playground.h"

namespace table_stage {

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

// The stage must have loaded: its pointer is used unchecked.
void Table::Tick(int32_t ticks) {
  for (int32_t i = 0; i < ticks && stage->PeekExitCode() == 0; ++i) {
    ++host.ticks;
    table_player::HandleDue(*stage);
  }
}

}  // namespace table_stage
