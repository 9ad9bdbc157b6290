#pragma once

#include <span>

#include "setup/settings_chunks.h"
#include "setup/toolkit/radio_button.h"
#include "setup/value_window.h"

struct RadioChoices {
  std::span<const char* const> texts;
  std::span<const int> values;
  int defaultIndex;
  ChunkField field;
};

// A framed list of radio entries, one of them marked; Up and Down move the mark.
class TRadioListWindow : public TValueWindow {
 public:
  TRadioListWindow(TWindow* parent, std::int16_t id, std::string caption, int x, int y, int width, int height,
                   const RadioChoices& choices, const FileClass& store);

  std::optional<TMessageData> HandleMessage(const TMessageData& message) override;
  void Paint() override;
  // Marks the entry under the point, which Enter then confirms.
  bool Click(int x, int y) override;
  void Confirm(FileClass& store) const override;

  int MarkedIndex() const { return marked_; }

 private:
  TRadioButton& Entry(int index) const { return static_cast<TRadioButton&>(Child(index)); }

  RadioChoices choices_;
  int marked_ = 0;
};

class TOutPortWindow : public TRadioListWindow {
 public:
  TOutPortWindow(TWindow* parent, const FileClass& store);
};

class TIRQWindow : public TRadioListWindow {
 public:
  TIRQWindow(TWindow* parent, const FileClass& store);
};

class TDMAWindow : public TRadioListWindow {
 public:
  TDMAWindow(TWindow* parent, const FileClass& store);
};
