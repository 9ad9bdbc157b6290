#pragma once

#include <string>
#include <vector>

#include "setup/toolkit/control.h"

// A list of texts with one selected entry, moved with Up and Down. Without the focus it
// swallows every message, so a dialog built on it keeps the keys while it is open.
class TListBox : public TControl {
 public:
  TListBox(TWindow* parent, std::int16_t id, std::string caption, int x, int y, int width, int height,
           std::vector<std::string> entries);

  std::optional<TMessageData> HandleMessage(const TMessageData& message) override;
  void Paint() override;
  // Selects the entry under the point; only an entry presses Enter.
  bool Click(int x, int y) override;

  int Selected() const { return selected_; }
  void Select(int index);
  int Count() const { return static_cast<int>(entries_.size()); }

 private:
  static constexpr int kEntryPitch = 23;

  std::vector<std::string> entries_;
  int selected_ = 0;
  bool fullPaint_ = true;
};
