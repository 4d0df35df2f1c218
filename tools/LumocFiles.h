// The files and streams of lumoc: reading a source (a file, or standard
// input for "-"), writing a text (a file, or standard output) and printing a
// message. Each failure comes back as one message that names the file and
// the system's reason, such as "cannot read shaders: Is a directory".
#pragma once

#include <string>

namespace lumoc {

// The name that messages give standard input and standard output.
extern const char* const kStandardInputName;   // "<stdin>"
extern const char* const kStandardOutputName;  // "<stdout>"

// Reads the whole file at path, or standard input when path is "-". The
// library takes NUL-terminated texts, so a source that holds a NUL byte is
// refused.
bool ReadSource(const std::string& path, std::string& text, std::string& error);

// Writes the bytes to the file at path (created or truncated), or to
// standard output when path is empty.
bool WriteText(const std::string& path, const std::string& text, std::string& error);

// Writes a message to standard error, ending it with a line feed when it
// has none.
void PrintLine(const std::string& text);

}  // namespace lumoc
