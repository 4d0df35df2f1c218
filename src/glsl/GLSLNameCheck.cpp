// The names a stage declares that its GLSL text cannot take: refused before
// the stage is written, so that the writers write every name as it stands.
#include "generator/ReservedNameCheck.h"
#include "glsl/GLSLGenerator.h"
#include "glsl/GLSLReservedWords.h"

namespace shaderengine {

namespace {

constexpr SReservedNameRules kGLSLRules{
    &kGLSLReservedWords,
    GLSL_WORD_430 | GLSL_WORD_430_RESERVED | GLSL_WORD_ES100 | GLSL_WORD_ES100_RESERVED,
    GLSL_WORD_430_FUNCTION | GLSL_WORD_ES100_FUNCTION,
    GLSL_WORD_GENERATED,
    GLSL_WORD_GENERATED_MACRO,
    "GLSL",
    "main"};

class CGLSLNameCheck final : public CReservedNameCheck {
 public:
  CGLSLNameCheck(const CCommonCompileParam& param, const CGLSLMapper& mapper)
      : CReservedNameCheck(param, kGLSLRules), param(param), mapper(mapper) {}

 protected:
  // The names GLSL keeps for its own variables (gl_) and for the layers
  // below it (two underscores in a row), WebGL's (webgl_, _webgl_), and the
  // macro names of GLSL and its extensions (GL_ES, GL_EXT_shader_texture_lod).
  bool IsReservedByPattern(std::string_view name) const override {
    return BeginsWith(name, "gl_") || BeginsWith(name, "GL_") || BeginsWith(name, "webgl_") ||
           BeginsWith(name, "_webgl_") || HoldsDoubleUnderscore(name);
  }
  // An engine uniform (written with the stage's suffix), an engine uniform
  // with a stage's suffix, or a padding of the uniform packing.
  bool IsGeneratedName(const std::string& name) const override {
    if (!BeginsWith(name, "ZOR_")) {
      return false;
    }
    constexpr std::string_view kPadding = "ZOR_PADDING";
    if (name.size() > kPadding.size() && BeginsWith(name, kPadding) &&
        name.find_first_not_of("0123456789", kPadding.size()) == std::string::npos) {
      return true;
    }
    uint32 type = 0;
    if (param.FindBuiltinUniformType(name, type)) {
      return true;
    }
    for (const std::string_view suffix : {std::string_view("_vertex"), std::string_view("_fragment")}) {
      if (name.size() > suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0 &&
          param.FindBuiltinUniformType(name.substr(0, name.size() - suffix.size()), type)) {
        return true;
      }
    }
    return false;
  }
  bool RenamesCall(const std::string& name) const override { return mapper.RenamesCall(name); }

 private:
  const CCommonCompileParam& param;
  const CGLSLMapper& mapper;
};

}  // namespace

bool CGLSLGenerator::CheckVariantNames(const SASTShaderPassDescriptor& pass) {
  // A selected variant is written as a #define of its name.
  CGLSLNameCheck check(*GetCommonCompileParam(), mapper);
  return !pass.variant || check.WalkBlock(pass.variant->statements, DECLARED_MACRO) ||
         AddError(check.GetMessage());
}

bool CGLSLGenerator::CheckStageNames(uint32 shaderType, const SASTShader& shader, const LibraryMap& libraryMap) {
  CGLSLNameCheck check(*GetCommonCompileParam(), mapper);
  // Each block the stage declares, with the line its writer fails with.
  struct SBlock {
    const std::vector<std::shared_ptr<SASTNode>>* statements;
    const char* failure;
  };
  const SBlock blocks[] = {
      {shaderType == SHADER_TYPE_VERTEX && shader.attribute ? &shader.attribute->statements : nullptr,
       "Failed to generate Attribute code.\n"},
      {shaderType != SHADER_TYPE_VERTEX && shader.input ? &shader.input->statements : nullptr,
       "Failed to generate Input code.\n"},
      {shader.output ? &shader.output->statements : nullptr, "Failed to generate Output code.\n"},
      {shader.uniform ? &shader.uniform->statements : nullptr, "Failed to generate Uniform code.\n"},
  };
  for (const SBlock& block : blocks) {
    if (block.statements && !check.WalkBlock(*block.statements, DECLARED_GLOBAL)) {
      AddError(check.GetMessage());
      return AddError(block.failure);
    }
  }
  bool inLibrary = false;
  if (!shader.program || check.WalkWithLibraries(*shader.program, libraryMap, inLibrary)) {
    return true;
  }
  AddError(check.GetMessage());
  return AddError("Failed to generate Program code.\n");
}

// The rows are the data file's, which lists them in byte order; the table
// is made when the program is compiled.
constexpr SWordRow<uint32> kReservedWordRows[] = {
#include "glsl/GLSLVocabulary.inc"
};
constexpr CWordTable<uint32> kGLSLReservedWords = MakeWordTable<kReservedWordRows>();

}  // namespace shaderengine
