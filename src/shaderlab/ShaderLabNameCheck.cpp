// The names a stage declares that its Cg text cannot take: refused before
// the stage is written, so that the writers write every name as it stands;
// and the macros of the variants and of the program's #define lines that
// would rewrite a word of the written program block.
#include "generator/MacroRewriteCheck.h"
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
                      const CNameFilter& builtinFilter, const CWordTable<std::size_t>& builtinIndex)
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
  const CWordTable<std::size_t>& builtinIndex;
};

}  // namespace

bool CShaderLabGenerator::CheckVariantNames(const SASTShaderPassDescriptor& pass) {
  CShaderLabNameCheck check(*GetCommonCompileParam(), mapper, builtinUniformFilter, builtinUniformIndex);
  return !pass.variant || check.WalkBlock(pass.variant->statements, DECLARED_MACRO) ||
         AddError(check.GetMessage());
}

bool CShaderLabGenerator::CheckMacroRewrites(std::string_view block, const SASTShaderPassDescriptor& pass) {
  // The engine defines a selected variant's name for the whole program; the
  // program's own #define lines follow the block's one (the platform's).
  std::vector<std::string_view> variants;
  if (pass.variant) {
    for (const std::shared_ptr<SASTNode>& statement : pass.variant->statements) {
      const std::string* name = statement ? CDeclaredNameWalker::DeclaredName(*statement) : nullptr;
      if (name) variants.push_back(*name);
    }
  }
  std::vector<std::string_view> macros = variants;
  constexpr std::string_view kDefine = "#define ";
  const size_t own = block.find(kDefine);
  for (size_t at = own == std::string_view::npos ? own : block.find(kDefine, own + 1); at != std::string_view::npos;
       at = block.find(kDefine, at + 1)) {
    const size_t start = at + kDefine.size();
    size_t end = start;
    while (end < block.size() && IsIdentifierCharacter(block[end])) ++end;
    macros.push_back(block.substr(start, end - start));
  }
  // Most blocks have no such macro, or one that only #ifdef lines test.
  bool used = false;
  for (const std::string_view macro : macros) used = used || HoldsWordOutsideDirectives(block, macro);
  if (!used) {
    return true;
  }
  SMacroRewriteRules rules;
  rules.keywords = &kShaderLabReservedWords;
  rules.keywordSources = kCgRules.languageWords;
  SMacroClash clash;
  if (!FindBrokenMacroRewrite(block, {block.size()}, rules, clash, variants)) {
    return true;
  }
  if (clash.section == kPredefinedMacroSection) {
    AddError("Variant " + clash.name + " is defined as a macro by its shader feature, which would also rewrite " +
             clash.rewritten + ".\n");
    return AddError("Failed to generate ShaderVariant code.\n");
  }
  return AddError("The name " + clash.name + " is written as " + WrittenDefine(clash) + ", which would also rewrite " +
                  clash.rewritten + ".\n");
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

// The rows are the data file's, which lists them in byte order; the table
// is made when the program is compiled.
constexpr SWordRow<uint32> kReservedWordRows[] = {
#include "shaderlab/ShaderLabVocabulary.inc"
};
constexpr CWordTable<uint32> kShaderLabReservedWords = MakeWordTable<kReservedWordRows>();

}  // namespace shaderengine
