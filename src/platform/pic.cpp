/*
 * Decides which interrupt is delivered next, modelling two cascaded controllers as request,
 * in-service and mask bytes. Raise sets request bits, Pending picks a vector without changing
 * state, and Acknowledge moves that request into service, where it holds back its own and lower
 * levels until an end of interrupt is written through Out.
 */
#include "platform/pic.h"

#include "platform/io_registers.h"

namespace platform {

PicPair::PicPair(Machine& machine) : Device(machine) {
  chips_[0].vectorBase = pic::kMasterVectors;
  chips_[1].vectorBase = pic::kSlaveVectors;
}

// The mask is not consulted here: a masked request stays recorded and becomes deliverable once its
// mask bit is cleared.
void PicPair::Raise(int irq) {
  if (irq < 8)
    chips_[0].requests |= uint8_t(1u << irq);
  else
    chips_[1].requests |= uint8_t(1u << (irq - 8));
}

int PicPair::Best(const Chip& chip) {
  for (int level = 0; level < 8; ++level) {
    uint8_t bit = uint8_t(1u << level);
    if (chip.inService & bit) return -1;  // that level and all below wait
    if ((chip.requests & bit) && !(chip.mask & bit)) return level;
  }
  return -1;
}

int PicPair::Pending() const {
  // Works on a copy, so the slave's request can be folded into the cascade line without leaving a
  // bit set in the real master.
  Chip master = chips_[0];
  int slave = Best(chips_[1]);
  if (slave >= 0) master.requests |= uint8_t(1u << pic::kCascadeLine);
  int level = Best(master);
  if (level < 0) return -1;
  if (level == pic::kCascadeLine && slave >= 0) return chips_[1].vectorBase + slave;
  return chips_[0].vectorBase + level;
}

int PicPair::Acknowledge() {
  int vector = Pending();
  if (vector < 0) return -1;
  if (vector >= chips_[1].vectorBase && vector < chips_[1].vectorBase + 8) {
    uint8_t bit = uint8_t(1u << (vector - chips_[1].vectorBase));
    chips_[1].requests &= uint8_t(~bit);
    chips_[1].inService |= bit;
    // A slave interrupt occupies a level on both chips, so its handler has to end it on both;
    // until the master's cascade level is cleared, further slave requests wait as well.
    chips_[0].inService |= uint8_t(1u << pic::kCascadeLine);
  } else {
    uint8_t bit = uint8_t(1u << (vector - chips_[0].vectorBase));
    chips_[0].requests &= uint8_t(~bit);
    chips_[0].inService |= bit;
  }
  return vector;
}

uint8_t PicPair::In(uint16_t port) {
  Chip& chip = chips_[port >= pic::kSlaveCommand ? 1 : 0];
  if (port & 1) return chip.mask;
  return chip.readInService ? chip.inService : chip.requests;
}

void PicPair::Out(uint16_t port, uint8_t value) { Write(chips_[port >= pic::kSlaveCommand ? 1 : 0], port & 1, value); }

void PicPair::Write(Chip& chip, bool data, uint8_t value) {
  if (!data) {
    if (value & pic::kInitialise) {
      // ICW2 always follows; ICW3 unless single; ICW4 when asked for.
      chip.initStep = 1;
      // Counts the data bytes still to come: a cascaded setup that asks for ICW4 takes 1 + 1 + 1 =
      // 3.
      chip.initBytes = 1 + ((value & pic::kSingle) ? 0 : 1) + ((value & pic::kNeedsIcw4) ? 1 : 0);
      chip.requests = 0;
      chip.inService = 0;
      chip.mask = 0;
      chip.readInService = false;
      return;
    }
    if ((value & (pic::kInitialise | pic::kOcw3)) == pic::kOcw3) {  // which register a read shows
      if (value & pic::kReadRegister) chip.readInService = value & pic::kReadInService;
      return;
    }
    uint8_t command = value & pic::kOcw2Command;
    if (command == pic::kEndOfInterrupt) {  // the highest level in service
      for (int level = 0; level < 8; ++level)
        if (chip.inService & (1u << level)) {
          chip.inService &= uint8_t(~(1u << level));
          break;
        }
    } else if (command == pic::kSpecificEndOfInterrupt) {
      chip.inService &= uint8_t(~(1u << (value & 7)));
    }
    return;
  }
  if (chip.initStep > 0) {
    // ICW2 carries the vector base; ICW3 and ICW4 change nothing modelled.
    if (chip.initStep == 1) chip.vectorBase = value & 0xF8;
    // With three bytes expected the step runs 1, 2, 3 and then 0, after which data writes set the
    // mask again.
    chip.initStep = chip.initStep < chip.initBytes ? chip.initStep + 1 : 0;
    return;
  }
  chip.mask = value;
}

}  // namespace platform
