#pragma once

#include <cstdint>

#include "foundation/obj_string.h"
#include "graphics/bitmap_font.h"
#include "kernel/game_view.h"

// The name typed into a new high-score entry. A ValueChanged run gives it an
// int32 flag (editing) and then the text, as a pointer to an ObjString.
class EditSignature : public GameView {
 public:
  explicit EditSignature(StreamableInit init) : GameView(init), text_(init), font_(init) {}
  EditSignature(const Rect& rect, int32_t maxLength, const BitmapFont& font);
  EditSignature(const EditSignature& other) = default;

  void Draw(DrawTarget& pass) override;
  void OnBroadcast(BroadcastEvent* event) override;
  void OnKey(KeyEvent* event) override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override { return new EditSignature(*this); }

  bool IsEditing() const { return editing_ != 0; }
  int32_t PeekCursor() const { return cursor_; }
  const ObjString& PeekText() const { return text_; }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  void Redraw();

  int32_t editing_ = 0;
  int32_t cursor_ = 0;
  int32_t maxLength_ = 0;
  ObjString text_;
  BitmapFont font_;
};
