#include "StandardOutputToError.h"

#include <cstdio>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace lumoc {

namespace {

#ifdef _WIN32
int Duplicate(int descriptor) { return _dup(descriptor); }
int DuplicateOnto(int from, int onto) { return _dup2(from, onto); }
void Close(int descriptor) { _close(descriptor); }
int Descriptor(std::FILE* stream) { return _fileno(stream); }
#else
int Duplicate(int descriptor) { return dup(descriptor); }
int DuplicateOnto(int from, int onto) { return dup2(from, onto); }
void Close(int descriptor) { close(descriptor); }
int Descriptor(std::FILE* stream) { return fileno(stream); }
#endif

}  // namespace

// The descriptor of standard output is pointed at standard error's file;
// the stream's buffer is flushed at both ends, so that nothing written
// before goes to standard error and nothing written inside goes to the
// original standard output. Without a standard output to save, nothing is
// redirected.
CStandardOutputToError::CStandardOutputToError() {
  std::fflush(stdout);
  savedOutput = Duplicate(Descriptor(stdout));
  if (savedOutput >= 0 && DuplicateOnto(Descriptor(stderr), Descriptor(stdout)) < 0) {
    Close(savedOutput);
    savedOutput = -1;
  }
}

CStandardOutputToError::~CStandardOutputToError() {
  std::fflush(stdout);
  if (savedOutput >= 0) {
    DuplicateOnto(savedOutput, Descriptor(stdout));
    Close(savedOutput);
  }
}

}  // namespace lumoc
