#pragma once

#include <string>

// Stores the settings this program offers first (VGA; the Sound Blaster at port 220h, IRQ 7,
// DMA 1; 4 channels at 11 kHz) in the settings file, as confirming every dialog unchanged
// would, and writes it. False (with `error`) when it could not be written.
bool WriteDefaultSettings(std::string& error);
