/*
 * Holds the adapter in graphics mode 12h for as long as the object lives, and sends palette
 * changes to the attribute controller.
 */
#include "setup/bgi/vga_surface.h"

#include "platform/bios.h"
#include "platform/io_registers.h"
#include "platform/machine.h"
#include "platform/ports.h"
#include "platform/vga.h"

namespace bgi {

namespace {

void SetBiosMode(std::uint8_t mode) {
  platform::Registers regs;
  regs.ah() = 0x00;
  regs.al() = mode;
  platform::Int10h(regs);
}

}  // namespace

VgaSurface::VgaSurface() { SetBiosMode(0x12); }

VgaSurface::~VgaSurface() { SetBiosMode(0x03); }

std::uint8_t* VgaSurface::Pixels() { return platform::Machine::Current().Vga().Frame16(); }

void VgaSurface::SetPaletteRegister(int index, std::uint8_t egaColour) {
  platform::inp(vga::kInputStatus1);  // attribute controller back to its index state
  // The port takes index and data in turn, so these writes must keep their order.
  platform::outp(vga::kAttributePort, static_cast<std::uint8_t>(index));
  platform::outp(vga::kAttributePort, egaColour);
  // Hands the palette back to the display; without it the screen stays blank.
  platform::outp(vga::kAttributePort, vga::kPaletteAddressSource);
}

}  // namespace bgi
