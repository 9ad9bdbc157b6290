// "pause.res": a steel panel that slides down from the top of the screen
// while the game is paused, and the quit question over the middle. Both are
// drawn in the colours every stage shares.

#include "table/pause.h"

#include "builder/paint.h"
#include "builder/stage_writer.h"
#include "kernel/views.h"
#include "stages/stages.h"
#include "table/menus.h"

namespace content {

namespace {

constexpr int kDepth = 100;
const Rgb kSteel{120, 130, 156};

Art Plate(int width, int height) {
  Art art(width, height);
  paint::Panel(art.Cr(), 0, 0, width, height, 6, kSteel);
  return art;
}

}  // namespace

bool BuildPause(const std::string& dataDir, std::ostream& errors) {
  StagePalette shared;
  PictureSet pictures(shared, false);

  Art panel = Plate(180, 44);
  paint::TitleCentred(panel.Cr(), "PAUSED", 90, 24, {.size = 18, .shadow = 2});
  paint::Text(panel.Cr(), "press P to play on", 90 - 50, 38, 10, {226, 232, 244});
  const Bitmap panelPicture = pictures.Shape(panel, false);

  Art question = Plate(200, 64);
  paint::TitleCentred(question.Cr(), "Quit this game?", 100, 28, {.size = 17, .shadow = 2});
  paint::Text(question.Cr(), "Y  leave for the title        N  play on", 100 - 90, 50, 9, {226, 232, 244});
  const Bitmap questionPicture = pictures.Shape(question, false);
  pictures.Finish();

  // Resting, the panel's top sits a little below the top of the screen.
  constexpr int kRestTop = kScreenHeight - 8;
  const int startBottom = kRestTop - FloatingPause::kHiddenRest;
  auto* view = new StillView(Rect{70, startBottom, 250, startBottom + 44}, panelPicture);
  view->SetZ(kDepth);
  FloatingPause floating(view);

  QuitYesNo quit(Rect{60, 88, 260, 152}, questionPicture);
  quit.SetZ(kDepth);
  return WriteObjectFile(dataDir + "/pause.res", {&floating, &quit}, errors);
}

}  // namespace content
