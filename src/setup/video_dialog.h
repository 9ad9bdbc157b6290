#pragma once

#include "setup/file_class.h"
#include "setup/toolkit/list_box.h"

// The list of video adapters; Enter stores the selected one's code in the "Vide" chunk.
class TVideoDialog : public TListBox {
 public:
  TVideoDialog(TWindow* parent, FileClass& store);

  std::optional<TMessageData> HandleMessage(const TMessageData& message) override;

 private:
  FileClass& store_;
};
