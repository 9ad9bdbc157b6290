/*
 * Keeps one function pointer per hook, null until set, and checks it before calling; a later set
 * replaces the earlier one, and null removes it.
 */
#include "platform/program_hooks.h"

namespace platform {

namespace {
bool (*focusPauseGate)() = nullptr;
void (*closeRequest)() = nullptr;
}  // namespace

void SetFocusPauseGate(bool (*gate)()) { focusPauseGate = gate; }

bool FocusPauseWanted() { return focusPauseGate != nullptr && focusPauseGate(); }

void SetCloseRequest(void (*request)()) { closeRequest = request; }

bool RequestClose() {
  if (closeRequest == nullptr) return false;
  closeRequest();
  return true;
}

}  // namespace platform
