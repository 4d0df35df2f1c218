// Decides which function names a LUMO program may call in GLSL output and how
// each is written: a fixed table of built-in names (some of which depend on
// the target device) and the user functions and structs of the stage being
// written.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "frontend/CommonCompileParam.h"

class IGraph;

namespace shaderengine {

class CGLSLMapper {
 public:
  explicit CGLSLMapper(IGraph* graph);
  virtual ~CGLSLMapper();

  void AddUserFunction(const std::string& name);
  // Forgets every registered user name: each stage is a program of its own,
  // so its names are callable only in the rest of that stage's text.
  void ClearUserFunctions();

  // The identifier renamed by the identifier table (which is empty), else
  // unchanged.
  std::string MapIdentifier(std::string name) const;
  // The GLSL name of a callable name: a table entry first, then a registered
  // user name; false when neither knows it (output untouched).
  bool MapFunction(const std::string& name, std::string& output) const;

  // MapFunction for a call in a stage of the given shader type: a WebGL 1
  // class vertex stage has neither the fragment header's texture define nor
  // the fragment-only level-of-detail fetch, so its raw fetches read with
  // texture2D and textureCubeLod.
  bool MapStageFunction(const std::string& name, uint32 shaderType, std::string& output) const;
  // Why a call of a table name cannot be written in a stage of the given
  // shader type (the message, or empty when it can): inverse has no
  // counterpart in GLSL ES 1.00, the derivatives exist in fragment stages
  // only, and on a WebGL 1 class device only where the stage enables
  // GL_OES_standard_derivatives.
  std::string UnavailableReason(const std::string& name, uint32 shaderType) const;
  // Whether a call of the name is written under another name
  // (zorTextureRaw is written texture): a function the program defines
  // under that name would never be called.
  bool RenamesCall(const std::string& name) const;

  // The number of names of the fixed table (GLSLCallNames.inc).
  std::size_t GetFunctionCount() const;

 private:
  void InitializeIdentifierMap();
  // The spelling of a table name in this mapper's form of the text, or
  // null for a name the table lacks.
  const std::string_view* FindSpelling(const std::string& name) const;

  std::map<std::string, std::string> identifierMap;
  std::set<std::string> userFunctions;
  // Which spelling of the table's rows the device's text takes.
  std::size_t form = 0;
  bool webGL1 = false;
  // The WebGL 1 class fragment stage enables the standard derivatives
  // together with the texture-LOD extension.
  bool derivativesInWebGL1 = false;
};

}  // namespace shaderengine
