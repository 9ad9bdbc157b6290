/*
 * A one-line text field driven by key presses. A broadcast loads the text and the editing flag,
 * keys then change text_ at cursor_, and Enter ends editing and posts NameEntered. Throughout,
 * cursor_ stays between 0 and the text's length, which the insert and delete positions rely on.
 */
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
  // Keys of a row have consecutive scan codes, so the distance from the row's first key indexes
  // its string: kQ + 2 gives 'E'. A code outside the rows ends as '\0', which OnKey ignores.
  if (code >= scan::kQ && code <= scan::kP) return kTop[code - scan::kQ];
  if (code >= scan::kA && code <= scan::kL) return kMiddle[code - scan::kA];
  if (code >= scan::kZ && code <= scan::kM) return kBottom[code - scan::kZ];
  if (code == scan::kSpace) return ' ';
  return '\0';
}

}  // namespace

EditSignature::EditSignature(const Rect& rect, int32_t maxLength, const BitmapFont& font)
    : GameView(rect), maxLength_(maxLength), font_(font) {
  mask_ |= kBroadcastKind | kKeyPressKind;
}

void EditSignature::Redraw() {
  // Sets the state again only where it is already set, so an edit never makes a hidden field
  // appear.
  if (TestState(Displayed)) SetState(Displayed, true);
}

void EditSignature::Draw(DrawTarget&) {
  DrawTarget::DrawText(0, 0, text_.Text(), font_);
  if (editing_ != 0) DrawTarget::DrawText(cursor_ * font_.CellWidth(), 0, "_", font_);
}

void EditSignature::OnBroadcast(BroadcastEvent* event) {
  if (event->code != MessageCode::ValueChanged) return;
  editing_ = event->TakeInt32();
  const ObjString* name = event->TakeName();
  // A null name gives an empty text, and the cursor goes to the end of whatever was loaded.
  text_ = name != nullptr ? *name : ObjString();
  cursor_ = static_cast<int32_t>(text_.Length());
  Redraw();
}

void EditSignature::OnKey(KeyEvent* event) {
  if (event->pressed == 0 || editing_ == 0) return;
  if (event->code == scan::kBackspace) {
    if (cursor_ <= 0) return;
    // Backspace removes the character before the cursor: from cursor 3 it deletes index 2.
    --cursor_;
    text_.DeleteAt(static_cast<uint32_t>(cursor_), 1);
    Redraw();
    return;
  }
  if (event->code == scan::kEnter) {
    // Editing ends before the notification goes out, so its receiver already finds IsEditing()
    // false.
    editing_ = 0;
    Redraw();
    NotifyPkt entered(MessageCode::NameEntered, this);
    Post(entered);
    return;
  }
  const char character = CharacterOf(event->code);
  // A full text refuses further characters but still takes Backspace and Enter.
  if (character == '\0' || static_cast<int32_t>(text_.Length()) >= maxLength_) return;
  text_.InsertAt(static_cast<uint32_t>(cursor_), character);
  ++cursor_;
  Redraw();
}

template <class Self, class IO>
void EditSignature::Fields(Self& self, IO& io) {
  StreamBase<GameView>(self, io);
  io.Field(self.editing_, "editing");
  io.Field(self.cursor_, "cursor");
  io.Field(self.maxLength_, "maxLength");
  io.Member(self.text_, "text");
  io.Member(self.font_, "font");
}

void EditSignature::ReadFrom(ObjectInput& in) {
  // The text must be loaded before the clamp, which measures it.
  Fields(*this, in);
  // Typing goes where the text can take it, whatever the stage said.
  cursor_ = std::clamp(cursor_, 0, static_cast<int32_t>(text_.Length()));
}

void EditSignature::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
