// While it lives, whatever the process writes to standard output goes to
// standard error. lumoc wraps the library call in it: a failing host library
// prints its line "[ShaderCompileError] shader: NAME." to standard output, as
// the library's callers expect, while lumoc's standard output holds only the
// generated text.
#pragma once

namespace lumoc {

class CStandardOutputToError {
 public:
  CStandardOutputToError();
  ~CStandardOutputToError();
  CStandardOutputToError(const CStandardOutputToError&) = delete;
  CStandardOutputToError& operator=(const CStandardOutputToError&) = delete;

 private:
  int savedOutput = -1;  // a duplicate of the original standard output, or -1
};

}  // namespace lumoc
