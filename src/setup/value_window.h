#pragma once

#include "setup/file_class.h"
#include "setup/toolkit/control.h"

// A control of the card dialog that holds one setting; Enter confirms it into the store.
class TValueWindow : public TControl {
 public:
  using TControl::TControl;

  virtual void Confirm(FileClass& store) const = 0;
};
