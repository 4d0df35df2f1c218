// One call of the exported entry as a fuzz target makes it, with the
// outcome checked against the entry's contract: a failure returns an empty
// text, success says "Success!!", and a copied message is NUL-terminated
// with its length reported. A broken promise aborts, so the fuzzer keeps the
// input.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "LUMOCompiler.h"

namespace lumofuzz {

[[noreturn]] inline void ContractBroken(const char* what) {
  std::fprintf(stderr, "entry contract broken: %s\n", what);
  std::abort();
}

inline void CallEntryAndCheck(const std::string& shader, const std::vector<std::string>& librarySources,
                              const std::vector<std::string>& libraryNames) {
  std::vector<const char*> sources;
  std::vector<const char*> names;
  for (const std::string& text : librarySources) sources.push_back(text.c_str());
  for (const std::string& name : libraryNames) names.push_back(name.c_str());

  static char buffer[1 << 16];
  int length = -7;
  int copied = -7;
  bool succeeded = true;
  const char* result =
      CompileLUMO2Lab(shader.c_str(), "fuzz", sources.data(), names.data(),
                      static_cast<int>(sources.size()), buffer, static_cast<int>(sizeof buffer),
                      &length, &copied, &succeeded);
  if (result == nullptr) ContractBroken("null result");
  if (shader.c_str()[0] == '\0') {
    if (succeeded || result[0] != '\0' || copied != -7 || length != -7) {
      ContractBroken("empty source must return at once");
    }
    return;
  }
  if (copied != 0 && copied != 1) ContractBroken("copied flag is neither 0 nor 1");
  if (copied == 1 && length != static_cast<int>(std::strlen(buffer)) + 1) {
    ContractBroken("reported length differs from the copied message");
  }
  if (succeeded && copied == 1 && std::strcmp(buffer, "Success!!") != 0) {
    ContractBroken("success without \"Success!!\"");
  }
  if (!succeeded && result[0] != '\0') ContractBroken("failure with a non-empty text");
  // Touch every byte of the result so that a dangling text shows.
  volatile size_t sum = 0;
  for (const char* p = result; *p != '\0'; ++p) sum = sum + static_cast<unsigned char>(*p);
}

}  // namespace lumofuzz
