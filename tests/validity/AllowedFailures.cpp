#include "AllowedFailures.h"

#include <regex>

namespace lumovalidity {

const std::vector<SAllowedFailure>& AllowedFailures() {
  static const std::vector<SAllowedFailure> rows = {
      {R"([^\s]+ is a reserved word in Cg and cannot be used as a name\.\n)", "a user name that Cg reserves", true,
       false, false},
      {R"([^\s]+ is a reserved word in GLSL and cannot be used as a name\.\n)", "a user name that GLSL reserves", false,
       true, true},
      {R"([^\s]+ is used by the generated Cg text and cannot be used as a name\.\n)",
       "a user name that the generated Cg text uses", true, false, false},
      {R"([^\s]+ is used by the generated GLSL text and cannot be used as a name\.\n)",
       "a user name that the generated GLSL text uses", false, true, true},
      {R"([^\s]+ is a built-in function and cannot be used as a name\.\n)",
       "a function named like a LUMO function that the target writes otherwise", true, true, true},
      {R"(Uniform [^\s]+ is declared as both [A-Za-z0-9]+ and [A-Za-z0-9]+ in one pass\.\n)",
       "one uniform name with two types in a pass", true, false, false},
      {R"(Output [^\s]+ of the (vertex|fragment) stage cannot have the semantic [A-Z0-9_]+\.\n)",
       "an output with a semantic of the other stage", true, true, true},
      {R"(WebGL1 does not support MRT\.\n)", "more than one colour output", false, false, true},
      {R"(WebGL1 does not support depth output\.\n)", "a depth output", false, false, true},
      {R"(WebGL1 does not support array (initialisers|initializers|constructors)[^\n]*\.\n)", "an array initialiser",
       false, false, true},
      {R"(Function inverse is not available in Cg\.\n)", "inverse", true, false, false},
      {R"(Function inverse is not available in WebGL1\.\n)", "inverse", false, false, true},
      {R"(ZOR_[A-Z0-9_]+ has no ShaderLab counterpart\.\n)", "an engine uniform without a ShaderLab name", true, false,
       false},
      {R"((Parameter [^\s]+ of function [^\s]+|Function [^\s]+|Variable [^\s]+) cannot (be|return) a )"
       R"((sampler2D|Texture2D|samplerCube) in ShaderLab, which samples uniform textures only\.\n)",
       "a texture outside a uniform block (a sampler parameter)", true, false, false},
      {R"(Local ([^\s]+) is initialised from the outer \1 that it hides; Cg would read the new one\.\n)",
       "a declaration whose initialiser reads the variable it hides", true, false, false},
      // A stage without the one entry that both back ends write: a main
      // returning void, with no parameter the body names.
      {R"(Shader (vertex|fragment) has (no|more than one) main function\.\n)", "a stage without its one main",
       true, true, true},
      {R"(The main function of shader (vertex|fragment) (must return void|names its parameter [^\s]+, )"
       R"(but main takes no arguments)\.\n)",
       "a main with a result, or one that reads a parameter", true, true, true},
      {R"(Library [^\s]+ defines main, which only the program of a shader can define\.\n)", "a library's main",
       true, true, true},
      // Refusals that the back ends already give for what a target cannot express.
      {R"(WebGL1 does not support integer varying [^\s]+\.\n)", "an integer varying", false, false, true},
      {R"(Assignment to part of a matrix column is not supported: [^\n]+\n)", "m[i].x = ...", true, false, false},
      {R"(Increment or decrement of a matrix column is not supported: [^\n]+\n)", "m[i]++", true, false, false},
      // The two programs of a pass share one Cg program and its names.
      {R"((Global|Struct) [^\s]+ is declared twice in one pass\.\n)",
       "a global or struct name that both programs of a pass declare", true, false, false},
      {R"(Function [^\s]+ is defined twice with the same parameters in one pass\.\n)",
       "a function that both programs of a pass define alike", true, false, false},
      {R"(Stage value [^\s]+ is used outside main with two types: [a-zA-Z0-9]+ and [a-zA-Z0-9]+\.\n)",
       "a stage value of one name and two types used outside main in both programs", true, false, false},
      {R"(The uniforms of the (vertex|fragment) stage need [0-9]+ bytes, more than its budget of [0-9]+ bytes\.\n)",
       "too many uniforms", false, true, true},
      // A built-in shader function that the stage's prelude does not define
      // (zorTextureCube in a vertex stage).
      {R"(Function zor[A-Za-z]+ is not available in the (vertex|fragment) (stage|shader)[^\n]*\n)",
       "a shader function the stage lacks", false, true, true},
      {R"(Function zor[A-Za-z]+ is not available without #pragma lumo_enabled_extension [a-z_]+\.\n)",
       "a shader function of a pass extension the pass does not enable", false, true, true},
      {R"(Function dFd[xy] is not available in the vertex stage\.\n)", "a derivative in a vertex stage", false, true,
       true},
      {R"(Function dFd[xy] is not available in WebGL1 without the standard derivatives extension\.\n)",
       "a derivative on a WebGL 1 device without the extension", false, false, true},
      {R"(ZOR_[A-Z0-9_]+ is not available in the fragment stage\.\n)", "an engine matrix in a fragment program",
       false, true, true},
      // A name whose #define would rewrite text it cannot stand in (a
      // member after '.', a declaration of the name).
      {R"([^\n]+ is written as #define [^\n]+, which would also rewrite [^\n]+\.\n)",
       "a name whose #define would break the stage", false, true, true},
      {R"(The name [^\s]+ is written as #define [^\n]+, which would also rewrite [^\n]+\.\n)",
       "a #define of the program that would break the Cg program", true, false, false},
      {R"(Variant [^\s]+ is defined as a macro by its shader feature, which would also rewrite [^\n]+\.\n)",
       "a variant whose macro would break the Cg program", true, false, false},
  };
  return rows;
}

const SAllowedFailure* FindAllowedFailure(const std::string& message, ETarget target) {
  for (const SAllowedFailure& row : AllowedFailures()) {
    const bool applies = target == ETarget::ShaderLab ? row.shaderLab
                         : target == ETarget::Glsl430 ? row.glsl430
                                                      : row.glsl120;
    if (!applies) continue;
    if (std::regex_search(message, std::regex(row.pattern))) return &row;
  }
  return nullptr;
}

}  // namespace lumovalidity
