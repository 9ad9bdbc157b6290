/*
 * Forwards each DPMI service to the current machine's memory or vector table, so a machine must
 * exist before any call; success or failure is the returned bool.
 */
#include "platform/dpmi.h"

#include "platform/memory.h"

namespace platform {

bool DpmiSegmentToDescriptor(uint16_t segment, uint16_t& selector) {
  selector = Machine::Current().Memory().SegmentToSelector(segment);
  return true;
}

bool DpmiAllocateDosMemory(uint16_t paragraphs, uint16_t& segment, uint16_t& selector) {
  return Machine::Current().Memory().AllocateDos(paragraphs, segment, selector);
}

bool DpmiFreeDosMemory(uint16_t selector) { return Machine::Current().Memory().FreeDos(selector); }

bool DpmiGetProtectedModeVector(uint8_t number, InterruptVector& handler) {
  handler = Machine::Current().GetVector(number);
  return true;
}

bool DpmiSetProtectedModeVector(uint8_t number, InterruptVector handler) {
  // Refused before the table is touched, so the previous handler stays installed.
  if (handler == nullptr) return false;
  Machine::Current().SetVector(number, handler);
  return true;
}

}  // namespace platform
