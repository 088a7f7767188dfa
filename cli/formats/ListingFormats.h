#pragma once

#include "cli/formats/CodeListing.h"

#include <string>

namespace codes {

// Writers of a listing for the toolchains firmware and hardware are built
// with. Each returns the whole text (or, for rom and ihex, the bytes) that
// its tool reads as it stands.

// C for avr-gcc: <avr/pgmspace.h> and a PROGMEM array of uint8_t,
// uint16_t or uint32_t.
std::string writeArduino(const CodeListing& listing);
// A bytes constant for 8-bit codes, a list for wider ones.
std::string writePython(const CodeListing& listing);
// pub const NAME: [u8; N] (u16, u32 for wider codes).
std::string writeRust(const CodeListing& listing);

// A module with an 8-bit character input and the code output: a case over
// the listed characters (the first entry of a character counts), blank for
// any other.
std::string writeVerilog(const CodeListing& listing);
// The same as a VHDL entity and architecture.
std::string writeVhdl(const CodeListing& listing);
// One code per line in hexadecimal, for $readmemh.
std::string writeMemh(const CodeListing& listing);

// Tables for assemblers, each under the label NAME: avra (.db, .dw; wider
// codes low word first), gpasm (retlw lines of 8-bit codes only, for a
// computed goto), as31 (.db, .dw; high byte first, as the 8051 keeps
// words) and z80asm (DEFB, DEFW; low byte first).
std::string writeAvr(const CodeListing& listing);
std::string writePic(const CodeListing& listing);
std::string write8051(const CodeListing& listing);
std::string writeZ80(const CodeListing& listing);

// The codes' bytes, low byte first: raw, and as Intel HEX from address 0.
std::string writeRom(const CodeListing& listing);
std::string writeIntelHex(const CodeListing& listing);

} // namespace codes
