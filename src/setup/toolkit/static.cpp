/*
 * Paints captions and pictures only while dirty_ is set, and clears it first. Show and Redraw set
 * the flag before they paint, so a direct Paint on an unchanged control draws nothing.
 */
#include "setup/toolkit/static.h"

#include "setup/toolkit/screen.h"

void TStatic::Paint() {
  if (!dirty_) return;
  dirty_ = false;
  bgi::Graphics& g = Screen();
  g.SetSolidFill(bgi::kLightBlue);
  g.Bar(Left(), Top(), Right(), Bottom());
  g.SetTextJustify(bgi::kLeftText, bgi::kTopText);
  g.SetColor(bgi::kBlack);
  g.OutTextXY(Left() + 2, Top(), Caption());
}

TImageStatic::TImageStatic(TWindow* parent, std::int16_t id, std::string caption, int x, int y, int width, int height,
                           bgi::ImageBlock picture)
    : TStatic(parent, id, std::move(caption), x, y, width, height), picture_(std::move(picture)) {}

void TImageStatic::Paint() {
  if (!dirty_) return;
  dirty_ = false;
  Screen().PutImage(Left() + 1, Top() + 1, picture_);
}
