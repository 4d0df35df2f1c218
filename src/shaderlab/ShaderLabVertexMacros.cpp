// The macros of the vertex part of a CGPROGRAM block that must not reach its
// fragment part. Both programs of a pass share one Cg program, where a
// #define stays in force to the end; in GLSL each stage is a text of its
// own. The vertex program's one-word #define lines, the #define lines among
// its statements and those of the libraries only it includes would
// therefore rewrite, or answer an #ifdef of, a word of the fragment part
// that the fragment stage does not define: each such word is #undef'd where
// the fragment part begins.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "generator/DeclaredNames.h"
#include "generator/MacroRewriteCheck.h"
#include "shaderlab/ShaderLabGenerator.h"

namespace shaderengine {

namespace {

// The names of the #define lines that a stage program and its libraries
// write into the block, but for those of the libraries it walks past.
class CMacroNameCollector final : public CDeclaredNameWalker {
 public:
  explicit CMacroNameCollector(const CCommonCompileParam& param) : CDeclaredNameWalker(param) {}
  std::set<std::string_view> names;

 protected:
  bool OnName(const SDeclaredName& declared) override {
    if (declared.kind == DECLARED_MACRO) names.insert(*declared.name);
    return true;
  }
};

}  // namespace

void CShaderLabGenerator::WriteVertexMacroUndefs(std::string& out, size_t vertexStart, size_t fragmentStart,
                                                 const SASTShaderPassDescriptor& pass, const LibraryMap& libraryMap) {
  // Most vertex parts define nothing.
  if (fragmentStart > out.size() || vertexStart > fragmentStart ||
      std::string_view(out).substr(vertexStart, fragmentStart - vertexStart).find("#define ") ==
          std::string_view::npos) {
    return;
  }
  const auto vertex = pass.shaders.find(SHADER_TYPE_VERTEX);
  if (vertex == pass.shaders.end() || !vertex->second || !vertex->second->program) {
    return;
  }
  CMacroNameCollector collector(*GetCommonCompileParam());
  // A library that the fragment program includes too is in the fragment
  // stage's GLSL text as well, its macros with it.
  bool inLibrary = false;
  collector.WalkWithLibraries(*vertex->second->program, libraryMap, inLibrary, fragmentIncludes);
  // A variant is defined for both programs.
  if (pass.variant) {
    for (const std::shared_ptr<SASTNode>& statement : pass.variant->statements) {
      const std::string* name = statement ? CDeclaredNameWalker::DeclaredName(*statement) : nullptr;
      if (name) collector.names.erase(*name);
    }
  }
  const std::string_view fragmentPart = std::string_view(out).substr(fragmentStart);
  std::vector<std::string_view> undefined;
  for (const std::string_view name : collector.names) {
    if (HoldsWord(fragmentPart, name)) undefined.push_back(name);
  }
  if (undefined.empty()) {
    return;
  }
  std::string fragmentText(fragmentPart);
  out.resize(fragmentStart);
  for (const std::string_view name : undefined) {
    WriteLineOf(out, {"#undef ", name});
  }
  Write(out, {fragmentText});
}

}  // namespace shaderengine
