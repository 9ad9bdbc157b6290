#pragma once

#include "setup/labels.h"
#include "setup/settings_chunks.h"
#include "setup/value_window.h"

struct NumberSetting {
  LabelPicture prompt;
  int maximum;  // the minimum is 1
  int fallback;
  ChunkField field;
};

// A framed prompt picture with a number at its right end; Up and Down step the number
// within 1 and its maximum.
class TNumberWindow : public TValueWindow {
 public:
  TNumberWindow(TWindow* parent, std::int16_t id, std::string caption, int x, int y, int width, int height,
                const NumberSetting& setting, const FileClass& store);

  std::optional<TMessageData> HandleMessage(const TMessageData& message) override;
  void Paint() override;
  // A click only gives the field the focus; Up and Down set its value.
  bool Click(int, int) override { return false; }
  void Confirm(FileClass& store) const override;

  int Value() const { return value_; }

 private:
  void PaintValue() const;

  NumberSetting setting_;
  int value_;
};

class TRateWindow : public TNumberWindow {
 public:
  TRateWindow(TWindow* parent, const FileClass& store);
};

class TChannelWindow : public TNumberWindow {
 public:
  TChannelWindow(TWindow* parent, const FileClass& store);
};
