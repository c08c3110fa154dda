#pragma once
// Reading the short decimal numbers content is written in (0.25, -3.5e-2)
// without the C library's general conversion. The browser build's C library
// converts through software long doubles, which made number parsing a few
// seconds of every start-up; the browser build routes strtod through this
// and falls back to the library for whatever it leaves.

namespace eng {

// The value of the decimal number at the start of `text` when it can be had
// exactly with one correctly rounded double operation: at most 19
// significant digits making an integer below 2^53, scaled by a power of ten
// within 1e22 either way (every such power is itself a double). `end` is set
// past the number. False, touching neither, for anything else (other
// forms, leading spaces, hexadecimal, infinities, longer numbers); strtod
// would then give the same answer the slow way.
bool ParseShortDecimal(const char* text, double& value, const char*& end);

}  // namespace eng
