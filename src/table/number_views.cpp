#include "table/number_views.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <type_traits>

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "graphics/draw_target.h"
#include "kernel/packets.h"

namespace {

// The text buffer holds 80 characters and its end; a wider field from a
// stage file is cut there rather than filling memory.
constexpr int32_t kMaxText = 80;

// A stream's default six significant digits would show a score of a million
// or more as 1.23457e+06; fifteen show every point a double holds exactly
// and leave shorter values as they were.
constexpr int kSignificantDigits = 15;

}  // namespace

template <class T>
NumberView<T>::NumberView(const Rect& rect, int32_t digits, const BitmapFont& font)
    : GameView(rect), digits_(digits), font_(font) {
  mask_ |= kBroadcastKind;
}

template <class T>
std::string NumberView<T>::Text() const {
  std::ostringstream os;
  os << std::setprecision(kSignificantDigits) << std::setfill('0') << std::setw(std::clamp(digits_, 0, kMaxText))
     << value_;
  std::string text = os.str();
  text.resize(std::min<size_t>(text.size(), kMaxText));
  return text;
}

template <class T>
void NumberView<T>::Draw(DrawTarget&) {
  DrawTarget::DrawText(0, 0, Text().c_str(), font_);
}

template <class T>
void NumberView<T>::OnBroadcast(BroadcastEvent* event) {
  if (event->code != MessageCode::ValueChanged) {
    return;
  }
  if constexpr (std::is_same_v<T, double>) {
    value_ = event->TakeFloat64();
  } else {
    value_ = event->TakeInt32();
  }
  // A shown display is drawn again with its new value.
  if (TestState(Displayed)) {
    SetState(Displayed, true);
  }
}

template <class T>
template <class Self, class IO>
void NumberView<T>::Fields(Self& self, IO& io) {
  StreamBase<GameView>(self, io);
  io.Field(self.value_, "value");
  // "width" in the text form: the name stage files carry.
  io.Field(self.digits_, "width");
  io.Member(self.font_, "font");
}

template <class T>
void NumberView<T>::ReadFrom(ObjectInput& in) {
  Fields(*this, in);
}

template <class T>
void NumberView<T>::WriteTo(ObjectOutput& out) const {
  Fields(*this, out);
}

template class NumberView<int32_t>;
template class NumberView<double>;

REGISTER_STREAMABLE(GameInt);
REGISTER_STREAMABLE(GameDouble);
