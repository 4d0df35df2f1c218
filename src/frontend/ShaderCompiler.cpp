#include "frontend/ShaderCompiler.h"

#include "frontend/ShaderParser.h"
#include "frontend/ShaderTokenizer.h"

namespace shaderengine {

CShaderCompiler::CShaderCompiler()
    : status(std::make_shared<SCompileStatus>()),
      param(std::make_shared<CCommonCompileParam>()),
      lumoDescriptor(std::make_shared<SAstLUMODescriptor>()),
      lumoLibDescriptor(std::make_shared<SAstLUMOLibDescriptor>()) {}

CShaderCompiler::~CShaderCompiler() = default;

// Tokenizes, then parses; the tokenizer, the token storage and the parser
// end with the call. A source of the unexpected kind is no failure here: the
// caller checks GetFileType.
bool CShaderCompiler::Compile(const std::string& source, const std::string& fileName) {
  CShaderTokenizer tokenizer(source, fileName, status, param);
  if (!tokenizer.Tokenize()) {
    return false;
  }
  CShaderParser parser(tokenizer.GetTokenStorage(), status, param, fileName);
  return parser.Parse(&fileType, lumoDescriptor, lumoLibDescriptor);
}

}  // namespace shaderengine
