#include "table/edit_signature.h"

#include <algorithm>
#include <cstring>

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "graphics/draw_target.h"
#include "kernel/looking_glass.h"
#include "kernel/packets.h"
#include "platform/scan_codes.h"

REGISTER_STREAMABLE(EditSignature);

namespace {

// The letters of the keyboard's rows and the space bar, by scan code.
char CharacterOf(int32_t code) {
  static constexpr char kTop[] = "QWERTYUIOP";
  static constexpr char kMiddle[] = "ASDFGHJKL";
  static constexpr char kBottom[] = "ZXCVBNM";
  if (code >= scan::kQ && code <= scan::kP) return kTop[code - scan::kQ];
  if (code >= scan::kA && code <= scan::kL) return kMiddle[code - scan::kA];
  if (code >= scan::kZ && code <= scan::kM) return kBottom[code - scan::kZ];
  if (code == scan::kSpace) return ' ';
  return '\0';
}

}  // namespace

EditSignature::EditSignature(const Rect& rect, int32_t maxLength, const BitmapFont& font)
    : GameView(rect), maxLength(maxLength), font(font) {
  mask |= kBroadcastKind | kKeyPressKind;
}

void EditSignature::Redraw() {
  if (TestState(Displayed)) SetState(Displayed, true);
}

void EditSignature::Draw(DrawTarget&) {
  DrawTarget::DrawText(0, 0, text.Text(), font);
  if (editing != 0) DrawTarget::DrawText(cursor * font.CellWidth(), 0, "_", font);
}

void EditSignature::OnBroadcast(BroadcastEvent* event) {
  if (event->code != MessageCode::ValueChanged) return;
  editing = event->TakeInt32();
  const ObjString* name = event->TakeName();
  text = name != nullptr ? *name : ObjString();
  cursor = static_cast<int32_t>(text.Length());
  Redraw();
}

void EditSignature::OnKey(KeyEvent* event) {
  if (event->pressed == 0 || editing == 0) return;
  if (event->code == scan::kBackspace) {
    if (cursor <= 0) return;
    --cursor;
    text.DeleteAt(static_cast<uint32_t>(cursor), 1);
    Redraw();
    return;
  }
  if (event->code == scan::kEnter) {
    editing = 0;
    Redraw();
    NotifyPkt entered(MessageCode::NameEntered, this);
    Post(entered);
    return;
  }
  const char character = CharacterOf(event->code);
  if (character == '\0' || static_cast<int32_t>(text.Length()) >= maxLength) return;
  text.InsertAt(static_cast<uint32_t>(cursor), character);
  ++cursor;
  Redraw();
}

void EditSignature::ReadFrom(ObjectInput& in) {
  GameView::ReadFrom(in);
  in.Field(editing, "editing");
  in.Field(cursor, "cursor");
  in.Field(maxLength, "maxLength");
  in.Member(text, "text");
  in.Member(font, "font");
  // Typing goes where the text can take it, whatever the stage said.
  cursor = std::clamp(cursor, 0, static_cast<int32_t>(text.Length()));
}

void EditSignature::WriteTo(ObjectOutput& out) const {
  GameView::WriteTo(out);
  out.Field(editing, "editing");
  out.Field(cursor, "cursor");
  out.Field(maxLength, "maxLength");
  out.Member(text, "text");
  out.Member(font, "font");
}
