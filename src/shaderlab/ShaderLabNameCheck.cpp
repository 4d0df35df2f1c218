// The names a stage declares that its Cg text cannot take: refused before
// the stage is written, so that the writers write every name as it stands.
#include "generator/ReservedNameCheck.h"
#include "shaderlab/ShaderLabGenerator.h"
#include "shaderlab/ShaderLabReservedWords.h"

namespace shaderengine {

namespace {

// The entries are written as vert and frag, which the generated names hold.
constexpr SReservedNameRules kCgRules{&kShaderLabReservedWords, CG_WORD_CG | CG_WORD_HLSL | CG_WORD_TYPE,
                                      CG_WORD_FUNCTION, CG_WORD_GENERATED, CG_WORD_GENERATED_MACRO, "Cg", nullptr};

class CShaderLabNameCheck final : public CReservedNameCheck {
 public:
  CShaderLabNameCheck(const CCommonCompileParam& param, const CShaderLabMapper& mapper,
                      const CNameFilter& builtinFilter,
                      const CFixedNameTable<std::size_t>& builtinIndex)
      : CReservedNameCheck(param, kCgRules), mapper(mapper), builtinFilter(builtinFilter), builtinIndex(builtinIndex) {}

 protected:
  // Cg and HLSL reserve the names that hold two underscores in a row. Names
  // that begin with gl_ are those of GLSL's own variables in the GLSL that
  // the engine translates the Cg text into for its OpenGL targets.
  bool IsReservedByPattern(std::string_view name) const override {
    return BeginsWith(name, "gl_") || HoldsDoubleUnderscore(name);
  }
  // An engine uniform: written as the engine's name for it.
  bool IsGeneratedName(const std::string& name) const override {
    return builtinFilter.MayContain(name) && builtinIndex.Find(name) != nullptr;
  }
  bool RenamesCall(const std::string& name) const override { return mapper.RenamesCall(name); }

 private:
  const CShaderLabMapper& mapper;
  const CNameFilter& builtinFilter;
  const CFixedNameTable<std::size_t>& builtinIndex;
};

}  // namespace

bool CShaderLabGenerator::CheckVariantNames(const SASTShaderPassDescriptor& pass) {
  CShaderLabNameCheck check(*GetCommonCompileParam(), mapper, builtinUniformFilter, builtinUniformIndex);
  return !pass.variant || check.WalkBlock(pass.variant->statements, DECLARED_MACRO) ||
         AddError(check.GetMessage());
}

bool CShaderLabGenerator::CheckStageNames(uint32 shaderType, const SASTShader& shader,
                                          const LibraryMap& libraryMap) {
  CShaderLabNameCheck check(*GetCommonCompileParam(), mapper, builtinUniformFilter, builtinUniformIndex);
  // The blocks whose declarations the stage writes: the vertex stage's
  // attributes and outputs (appdata, v2f), the fragment stage's outputs
  // (f2s), and the uniforms of both. Their writers add no line of their own.
  const bool blocksTaken =
      (shaderType != SHADER_TYPE_VERTEX || !shader.attribute ||
       check.WalkBlock(shader.attribute->statements, DECLARED_VARIABLE)) &&
      (!shader.output || check.WalkBlock(shader.output->statements, DECLARED_VARIABLE)) &&
      (!shader.uniform || check.WalkBlock(shader.uniform->statements, DECLARED_VARIABLE));
  if (!blocksTaken) {
    return AddError(check.GetMessage());
  }
  // A library the block has written already had its names checked then.
  bool inLibrary = false;
  if (!shader.program || check.WalkWithLibraries(*shader.program, libraryMap, inLibrary, &writtenLibraries)) {
    return true;
  }
  // A name of a library is reported as a library program that fails to be
  // written is.
  const bool reported = AddError(check.GetMessage());
  return inLibrary ? AddError("Failed to generate Program code.\n") : reported;
}

}  // namespace shaderengine
