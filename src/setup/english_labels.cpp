/*
 * Draws a label's text on a private 640 x 480 surface and cuts out the corner that holds it. The
 * size comes from the packed Chinese picture with the same index, so both languages fill the same
 * rectangle.
 */
#include "setup/english_labels.h"

#include <vector>

#include "setup/bgi/graphics.h"
#include "setup/bgi/surface.h"

namespace {

// In the order of LabelPicture.
struct EnglishText {
  const char* text;
  bool centred;
};
// Indexed by the enum's value, so a new label needs its entry at the same position here and in
// kPackedLabels.
constexpr EnglishText kTexts[] = {
    {"Video card", true},
    {"Sound card", true},
    {"Exit", true},
    {"Playback rate (kHz) :", false},
    {"Number of channels :", false},
    {"Save the changed settings? ( y / n )", false},
    {"Y", true},
    {"N", true},
};

// A screen of its own to draw a label on before it is cut out.
class LabelSurface : public bgi::Surface {
 public:
  std::uint8_t* Pixels() override { return pixels_.data(); }
  // Palette changes can be dropped because the cut-out image holds colour indices.
  void SetPaletteRegister(int, std::uint8_t) override {}

 private:
  std::vector<std::uint8_t> pixels_ = std::vector<std::uint8_t>(bgi::kScreenWidth * bgi::kScreenHeight);
};

constexpr int kMargin = 4;

}  // namespace

bgi::ImageBlock EnglishLabel(LabelPicture which) {
  const PackedLabel& size = kPackedLabels[static_cast<int>(which)];
  const EnglishText& label = kTexts[static_cast<int>(which)];
  LabelSurface surface;
  bgi::Graphics g(surface);
  g.SetSolidFill(bgi::kLightBlue);
  g.Bar(0, 0, size.width - 1, size.height - 1);
  // The largest size that fits, down to the font's smallest.
  int magnification = 3;
  // A 150 x 30 label leaves 142 x 22 for text. Sizes 3 and 2 are measured; 1 is taken unmeasured.
  for (; magnification > 1; --magnification) {
    g.SetTextSize(magnification);
    if (g.TextWidth(label.text) <= size.width - 2 * kMargin && g.TextHeight() <= size.height - 2 * kMargin) break;
  }
  // Needed when the loop runs down to 1, as the last size set there was 2.
  g.SetTextSize(magnification);
  g.SetColor(bgi::kBlack);
  g.SetTextJustify(label.centred ? bgi::kCenterText : bgi::kLeftText, bgi::kMiddleText);
  g.OutTextXY(label.centred ? size.width / 2 : kMargin, size.height / 2, label.text);
  return g.GetImage(0, 0, size.width - 1, size.height - 1);
}
