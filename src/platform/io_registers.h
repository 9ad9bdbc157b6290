#pragma once

// The ports, register indexes and command words of the PC hardware the
// programs drive, named as the chips' data sheets name them. The emulated
// devices and the code that programs them share these names.

#include <cstdint>

// VGA: sequencer, CRT controller, graphics and attribute controllers, DAC.
namespace vga {

inline constexpr uint16_t kAttributePort = 0x3C0;  // index and data in turn
inline constexpr uint16_t kAttributeRead = 0x3C1;
inline constexpr uint16_t kMiscOutputWrite = 0x3C2;
inline constexpr uint16_t kSequencerIndex = 0x3C4;
inline constexpr uint16_t kSequencerData = 0x3C5;
inline constexpr uint16_t kPixelMask = 0x3C6;
inline constexpr uint16_t kDacReadIndex = 0x3C7;  // reads back the DAC state
inline constexpr uint16_t kDacWriteIndex = 0x3C8;
inline constexpr uint16_t kDacData = 0x3C9;
inline constexpr uint16_t kMiscOutputRead = 0x3CC;
inline constexpr uint16_t kGraphicsIndex = 0x3CE;
inline constexpr uint16_t kGraphicsData = 0x3CF;
inline constexpr uint16_t kCrtcIndex = 0x3D4;
inline constexpr uint16_t kCrtcData = 0x3D5;
inline constexpr uint16_t kInputStatus1 = 0x3DA;  // reading it resets the attribute flip-flop

// Sequencer registers.
inline constexpr uint8_t kReset = 0x00;
inline constexpr uint8_t kClockingMode = 0x01;
inline constexpr uint8_t kMapMask = 0x02;
inline constexpr uint8_t kCharacterMapSelect = 0x03;
inline constexpr uint8_t kMemoryMode = 0x04;
inline constexpr uint8_t kScreenOff = 0x20;  // clocking mode bit

// CRT controller registers.
inline constexpr uint8_t kHorizontalTotal = 0x00;
inline constexpr uint8_t kHorizontalDisplayEnd = 0x01;
inline constexpr uint8_t kStartHorizontalBlanking = 0x02;
inline constexpr uint8_t kEndHorizontalBlanking = 0x03;
inline constexpr uint8_t kStartHorizontalRetrace = 0x04;
inline constexpr uint8_t kEndHorizontalRetrace = 0x05;
inline constexpr uint8_t kVerticalTotal = 0x06;
inline constexpr uint8_t kOverflow = 0x07;
inline constexpr uint8_t kPresetRowScan = 0x08;
inline constexpr uint8_t kMaximumScanLine = 0x09;
inline constexpr uint8_t kCursorStart = 0x0A;
inline constexpr uint8_t kCursorEnd = 0x0B;
inline constexpr uint8_t kStartAddressHigh = 0x0C;
inline constexpr uint8_t kStartAddressLow = 0x0D;
inline constexpr uint8_t kCursorLocationHigh = 0x0E;
inline constexpr uint8_t kCursorLocationLow = 0x0F;
inline constexpr uint8_t kVerticalRetraceStart = 0x10;
inline constexpr uint8_t kVerticalRetraceEnd = 0x11;
inline constexpr uint8_t kVerticalDisplayEnd = 0x12;
inline constexpr uint8_t kOffset = 0x13;
inline constexpr uint8_t kUnderlineLocation = 0x14;
inline constexpr uint8_t kStartVerticalBlanking = 0x15;
inline constexpr uint8_t kEndVerticalBlanking = 0x16;
inline constexpr uint8_t kModeControl = 0x17;
inline constexpr uint8_t kLineCompare = 0x18;
inline constexpr uint8_t kProtectRegisters = 0x80;  // vertical retrace end bit: 00h-07h read-only
inline constexpr uint8_t kLineCompareBit8 = 0x10;   // the overflow bit that stays writable

// Graphics controller registers.
inline constexpr uint8_t kSetReset = 0x00;
inline constexpr uint8_t kEnableSetReset = 0x01;
inline constexpr uint8_t kColorCompare = 0x02;
inline constexpr uint8_t kDataRotate = 0x03;
inline constexpr uint8_t kReadMapSelect = 0x04;
inline constexpr uint8_t kGraphicsMode = 0x05;
inline constexpr uint8_t kMiscellaneous = 0x06;
inline constexpr uint8_t kColorDontCare = 0x07;
inline constexpr uint8_t kBitMask = 0x08;

// Attribute controller registers (after the 16 palette registers).
inline constexpr uint8_t kAttributeModeControl = 0x10;
inline constexpr uint8_t kOverscanColor = 0x11;
inline constexpr uint8_t kColorPlaneEnable = 0x12;
inline constexpr uint8_t kHorizontalPanning = 0x13;
inline constexpr uint8_t kColorSelect = 0x14;
inline constexpr uint8_t kPaletteAddressSource = 0x20;  // index bit: the screen shows again

// Input status 1 bits.
inline constexpr uint8_t kDisplayDisabled = 0x01;
inline constexpr uint8_t kVerticalRetrace = 0x08;

}  // namespace vga

// The pair of 8259A interrupt controllers.
namespace pic {

inline constexpr uint16_t kMasterCommand = 0x20;
inline constexpr uint16_t kMasterData = 0x21;  // the interrupt mask
inline constexpr uint16_t kSlaveCommand = 0xA0;
inline constexpr uint16_t kSlaveData = 0xA1;

inline constexpr uint8_t kInitialise = 0x10;    // ICW1
inline constexpr uint8_t kSingle = 0x02;        // ICW1: no ICW3 follows
inline constexpr uint8_t kNeedsIcw4 = 0x01;     // ICW1
inline constexpr uint8_t kOcw3 = 0x08;          // with bit 4 clear
inline constexpr uint8_t kReadRegister = 0x02;  // OCW3: bit 0 picks the register
inline constexpr uint8_t kReadInService = 0x01;
inline constexpr uint8_t kOcw2Command = 0xE0;  // the command bits of OCW2
inline constexpr uint8_t kEndOfInterrupt = 0x20;
inline constexpr uint8_t kSpecificEndOfInterrupt = 0x60;  // level in bits 0-2

inline constexpr int kCascadeLine = 2;           // the slave's requests reach the master here
inline constexpr uint8_t kMasterVectors = 0x08;  // where the BIOS puts IRQ 0-7
inline constexpr uint8_t kSlaveVectors = 0x70;   // and IRQ 8-15

// The interrupt vector an IRQ line raises, as the BIOS sets the pair up.
constexpr uint8_t VectorOf(int irq) {
  return static_cast<uint8_t>(irq < 8 ? kMasterVectors + irq : kSlaveVectors + (irq - 8));
}

inline constexpr int kTimerIrq = 0;
inline constexpr int kKeyboardIrq = 1;

}  // namespace pic

// The 8254 timer; only channel 0 is wired.
namespace pit {

inline constexpr uint16_t kChannel0 = 0x40;
inline constexpr uint16_t kControl = 0x43;

// Control word fields: channel in bits 6-7, access in 4-5, mode in 1-3.
inline constexpr uint8_t kSelectChannel0 = 0x00;
inline constexpr int kChannelShift = 6;
inline constexpr int kAccessShift = 4;
inline constexpr uint8_t kLatchCount = 0;  // access values
inline constexpr uint8_t kLowByteOnly = 1;
inline constexpr uint8_t kHighByteOnly = 2;
inline constexpr uint8_t kLowThenHigh = 3;
inline constexpr uint8_t kSquareWave = 0x06;  // mode 3

constexpr uint8_t ControlWord(uint8_t channel, uint8_t access, uint8_t mode) {
  return static_cast<uint8_t>(channel | access << kAccessShift | mode);
}

}  // namespace pit

// The keyboard controller.
namespace kbc {

inline constexpr uint16_t kData = 0x60;
inline constexpr uint16_t kSystemControl = 0x61;  // port B
inline constexpr uint16_t kStatus = 0x64;

inline constexpr uint8_t kOutputFull = 0x01;      // status
inline constexpr uint8_t kSelfTestPassed = 0x04;  // status
inline constexpr uint8_t kAcknowledge = 0x80;     // port B: a pulse clears the keyboard's latch

}  // namespace kbc

// The 8237 DMA controller for channels 0-3.
namespace dma {

constexpr uint16_t AddressPort(int channel) { return static_cast<uint16_t>(2 * channel); }
constexpr uint16_t CountPort(int channel) { return static_cast<uint16_t>(2 * channel + 1); }
inline constexpr uint16_t kStatus = 0x08;
inline constexpr uint16_t kSingleMask = 0x0A;
inline constexpr uint16_t kMode = 0x0B;
inline constexpr uint16_t kClearFlipFlop = 0x0C;
inline constexpr uint16_t kMasterClear = 0x0D;
inline constexpr uint16_t kClearMasks = 0x0E;
inline constexpr uint16_t kWriteMasks = 0x0F;
inline constexpr uint16_t kPagePorts[4] = {0x87, 0x83, 0x81, 0x82};

inline constexpr uint8_t kMaskChannel = 0x04;     // single mask: set the channel's bit
inline constexpr uint8_t kReadTransfer = 0x08;    // mode: memory to the device
inline constexpr uint8_t kAutoInitialise = 0x10;  // mode
inline constexpr uint8_t kSingleMode = 0x40;      // mode

// Virtual DMA services (interrupt 4Bh) for a buffer that must stay put.
inline constexpr uint16_t kDisableTranslation = 0x810B;
inline constexpr uint16_t kEnableTranslation = 0x810C;

}  // namespace dma

// The Sound Blaster DSP, at offsets from the card's base port.
namespace dsp {

inline constexpr uint16_t kReset = 0x06;
inline constexpr uint16_t kReadData = 0x0A;
inline constexpr uint16_t kWrite = 0x0C;       // command or data; reading it gives the write status
inline constexpr uint16_t kReadStatus = 0x0E;  // reading it also acknowledges the 8-bit interrupt
inline constexpr uint16_t kPortSpan = 0x0F;

inline constexpr uint8_t kBusy = 0x80;           // write status
inline constexpr uint8_t kDataAvailable = 0x80;  // read status
inline constexpr uint8_t kReady = 0xAA;          // the answer to a reset

inline constexpr uint8_t kSingleCycleOutput8 = 0x14;  // then the length - 1, low byte first
inline constexpr uint8_t kSetTimeConstant = 0x40;
inline constexpr uint8_t kSpeakerOn = 0xD1;
inline constexpr uint8_t kSpeakerOff = 0xD3;

}  // namespace dsp
