// printf-style formatting into a std::string through a scratch block that is
// taken from the stack for short texts.
#pragma once

#include <string>

namespace shaderengine {

#if defined(__GNUC__)
#define LUMO_PRINTF_FORMAT(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define LUMO_PRINTF_FORMAT(fmt, args)
#endif

// The text that vsnprintf produces for the format and arguments; the empty
// string for an empty text, a formatting error or when no scratch block can
// be had.
std::string FormatString(const char* format, ...) LUMO_PRINTF_FORMAT(1, 2);

}  // namespace shaderengine
