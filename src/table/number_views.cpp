#include "table/number_views.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "graphics/draw_target.h"
#include "kernel/packets.h"

namespace {

constexpr int32_t kValueChanged = 17;
// The text buffer holds 80 characters and its end; a wider field from a
// stage file is cut there rather than filling memory.
constexpr int32_t kMaxText = 80;

template <class T>
std::string Format(T value, int32_t width) {
  std::ostringstream os;
  os << std::setfill('0') << std::setw(std::clamp(width, 0, kMaxText)) << value;
  std::string text = os.str();
  text.resize(std::min<size_t>(text.size(), kMaxText));
  return text;
}

// A shown display is drawn again with its new value.
void Redisplay(GameView& view) {
  if (view.TestState(GameComponent::Displayed)) {
    view.SetState(GameComponent::Displayed, true);
  }
}

}  // namespace

GameInt::GameInt(const Rect& rect, int32_t width, const BitmapFont& font) : GameView(rect), width(width), font(font) {
  mask |= kBroadcastKind;
}

std::string GameInt::Text() const { return Format(value, width); }

void GameInt::Draw(DrawTarget&) { DrawTarget::DrawText(0, 0, Text().c_str(), font); }

void GameInt::OnBroadcast(BroadcastEvent* event) {
  if (event->code != kValueChanged) {
    return;
  }
  value = event->TakeInt32();
  Redisplay(*this);
}

void GameInt::ReadFrom(ObjectInput& in) {
  GameView::ReadFrom(in);
  in.Field(value, "value");
  in.Field(width, "width");
  in.Member(font, "font");
}

void GameInt::WriteTo(ObjectOutput& out) const {
  GameView::WriteTo(out);
  out.Field(value, "value");
  out.Field(width, "width");
  out.Member(font, "font");
}

Object* GameInt::Clone() const { return new GameInt(*this); }

GameDouble::GameDouble(const Rect& rect, int32_t width, const BitmapFont& font)
    : GameView(rect), width(width), font(font) {
  mask |= kBroadcastKind;
}

std::string GameDouble::Text() const { return Format(value, width); }

void GameDouble::Draw(DrawTarget&) { DrawTarget::DrawText(0, 0, Text().c_str(), font); }

void GameDouble::OnBroadcast(BroadcastEvent* event) {
  if (event->code != kValueChanged) {
    return;
  }
  value = event->TakeFloat64();
  Redisplay(*this);
}

void GameDouble::ReadFrom(ObjectInput& in) {
  GameView::ReadFrom(in);
  in.Field(value, "value");
  in.Field(width, "width");
  in.Member(font, "font");
}

void GameDouble::WriteTo(ObjectOutput& out) const {
  GameView::WriteTo(out);
  out.Field(value, "value");
  out.Field(width, "width");
  out.Member(font, "font");
}

Object* GameDouble::Clone() const { return new GameDouble(*this); }

REGISTER_STREAMABLE(GameInt);
REGISTER_STREAMABLE(GameDouble);
