// Turns one LUMO source text into a shader or library descriptor and its
// messages: tokenizer, then parser.
#pragma once

#include <memory>
#include <string>

#include "frontend/CommonCompileParam.h"
#include "frontend/CompileResults.h"
#include "frontend/CompileStatus.h"

namespace shaderengine {

// Owns the results that Compile fills through shared pointers and the getters then expose; Compile
// itself clears none of them between calls.
class CShaderCompiler {
 public:
  CShaderCompiler();
  virtual ~CShaderCompiler();

  bool Compile(const std::string& source, const std::string& fileName);

  const std::shared_ptr<SCompileStatus>& GetCompileStatus() const { return status; }
  // Stays FILE_TYPE_LUMO when tokenizing fails, because only the parser sets it.
  EFileType GetFileType() const { return fileType; }
  // Both descriptors exist from construction, so a non-null pointer does not tell which kind was
  // read.
  const std::shared_ptr<SAstLUMODescriptor>& GetLUMODescriptor() const { return lumoDescriptor; }
  const std::shared_ptr<SAstLUMOLibDescriptor>& GetLUMOLibDescriptor() const { return lumoLibDescriptor; }

 private:
  std::shared_ptr<SCompileStatus> status;
  std::shared_ptr<CCommonCompileParam> param;
  EFileType fileType = FILE_TYPE_LUMO;
  std::shared_ptr<SAstLUMODescriptor> lumoDescriptor;
  std::shared_ptr<SAstLUMOLibDescriptor> lumoLibDescriptor;
};

}  // namespace shaderengine
