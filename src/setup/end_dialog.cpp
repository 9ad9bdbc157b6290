/*
 * Asks a yes/no question in a message loop of its own. Pressing Y or N shows that letter's
 * picture, and releasing it posts an answer message. The loop later takes that answer from the
 * same queue and ends.
 */
#include "setup/end_dialog.h"

#include "setup/labels.h"
#include "setup/toolkit/screen.h"

TEndDialog::TEndDialog()
    : TWindow(nullptr, "Can you save setup_data ? (y/n) ", 80, 280, 470, 30),
      question_(LabelImage(LabelPicture::kSaveQuestion)),
      yes_(LabelImage(LabelPicture::kYes)),
      no_(LabelImage(LabelPicture::kNo)) {}

std::optional<TMessageData> TEndDialog::HandleMessage(const TMessageData& message) {
  const bool yes = message.value == scan::kY;
  if (!yes && message.value != scan::kN) return message;
  if (message.type == kKeyPressed) {
    letter_ = yes ? &yes_ : &no_;
    Paint();
    return std::nullopt;
  }
  if (message.type == kKeyReleased) {
    // The answer's value 0 matches neither key, so HandleMessage returns it unchanged and Execute
    // can recognise it.
    PostMessage({yes ? kAnswerYes : kAnswerNo, 0});
    return std::nullopt;
  }
  return message;
}

void TEndDialog::Paint() {
  bgi::Graphics& g = Screen();
  g.PutImage(Left(), Top(), question_);
  if (letter_ != nullptr) {
    g.PutImage(Left() + question_.Width(), Top(), *letter_);
  } else {
    // Until a letter is pressed, the space right of the question is filled up to the window's last
    // pixel.
    g.SetSolidFill(bgi::kLightBlue);
    g.Bar(Left() + question_.Width(), Top(), Left() + Width() - 1, Top() + Height() - 1);
  }
}

bool TEndDialog::Execute(TMessageQueue& messages) {
  TakeFocus();
  Show();
  for (;;) {
    const TMessageData message = messages.Get();
    // Closing the window while it asks leaves without saving.
    if (message.type == kCloseWindow) return false;
    const std::optional<TMessageData> answer = HandleMessage(message);
    if (answer && (answer->type == kAnswerYes || answer->type == kAnswerNo)) return answer->type == kAnswerYes;
  }
}
