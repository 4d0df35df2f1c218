#include "LumocFiles.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

namespace lumoc {

const char* const kStandardInputName = "<stdin>";
const char* const kStandardOutputName = "<stdout>";

namespace {

// "cannot read PATH: REASON", the reason in the system's words.
bool Fail(const char* verb, const std::string& path, int errorNumber, std::string& error) {
  const std::string reason =
      errorNumber != 0 ? std::generic_category().message(errorNumber) : "input/output error";
  error = std::string("cannot ") + verb + " " + path + ": " + reason;
  return false;
}

bool ReadAll(std::FILE* file, const std::string& name, std::string& text, std::string& error) {
  char chunk[1 << 16];
  for (;;) {
    errno = 0;
    const size_t read = std::fread(chunk, 1, sizeof chunk, file);
    text.append(chunk, read);
    if (read < sizeof chunk) break;
  }
  if (std::ferror(file)) return Fail("read", name, errno, error);
  return true;
}

}  // namespace

bool ReadSource(const std::string& path, std::string& text, std::string& error) {
  text.clear();
  if (path == "-") {
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
#endif
    if (!ReadAll(stdin, kStandardInputName, text, error)) return false;
  } else {
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return Fail("read", path, errno, error);
    const bool read = ReadAll(file, path, text, error);
    std::fclose(file);
    if (!read) return false;
  }
  if (text.find('\0') != std::string::npos) {
    error = (path == "-" ? std::string(kStandardInputName) : path) + " contains a NUL byte";
    return false;
  }
  return true;
}

bool WriteText(const std::string& path, const std::string& text, std::string& error) {
  if (path.empty()) {
#ifdef _WIN32
    // Keep the line ends as the library wrote them.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    errno = 0;
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
      return Fail("write", kStandardOutputName, errno, error);
    }
    return true;
  }
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return Fail("write", path, errno, error);
  std::fwrite(text.data(), 1, text.size(), file);
  const int writeError = std::ferror(file) ? errno : 0;
  const bool failed = std::ferror(file) != 0;
  errno = 0;
  const bool closed = std::fclose(file) == 0;
  if (failed) return Fail("write", path, writeError, error);
  if (!closed) return Fail("write", path, errno, error);
  return true;
}

void PrintLine(const std::string& text) {
  std::fputs(text.c_str(), stderr);
  if (text.empty() || text.back() != '\n') std::fputc('\n', stderr);
}

}  // namespace lumoc
