#pragma once

class GameComponent;

namespace content {

class StageWriter;

// The title's screens other than the menu, as prototypes for its switcher.
// Each is one actor on the play field; leaving it reopens the menu.
GameComponent* OptionsScreen(StageWriter& stage);
GameComponent* CreditsScreen(StageWriter& stage);

}  // namespace content
