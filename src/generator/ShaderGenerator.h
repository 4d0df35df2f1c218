// The base of both back ends: the generator's messages, its own language
// tables and output description, the single entry point Generate, and the
// readers of render parameters, variants and constant values.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "frontend/CommonCompileParam.h"
#include "frontend/CompileResults.h"
#include "frontend/CompileStatus.h"
#include "frontend/SyntaxTree.h"

namespace shaderengine {

// The render state of one pass.
struct SRenderState {
  bool zWrite = true;
  uint32 cullMode = ZOR_CULL_BACK;
  uint32 depthFunc = ZOR_DEPTH_FUNC_LESS;
  int32 renderQueueOffset = 0;
  uint32 colorSpace = ZOR_COLOR_SPACE_LINEAR;
};

// One declared value of a block: its type, name, semantic and initial value.
struct SCustomShaderValue {
  int32 type = -1;
  uint64 size = 0;
  std::string name;
  int32 semantic = -1;
  std::vector<uint8> data;
  bool boolValue = false;
  std::string swizzle;
  int32 slot = -1;
  bool isBuiltin = false;
  // The GLSL back end's name of a uniform or sampler in its stage's text:
  // the name itself, or the name with the stage's suffix where the same name
  // in both stages of a pass would be one program-wide uniform.
  std::string writtenName;
};

// The GLSL output of one shader type.
struct SCustomShaderStage {
  int32 type = -1;
  std::vector<std::shared_ptr<SCustomShaderValue>> attributes;
  std::vector<std::shared_ptr<SCustomShaderValue>> inputs;
  std::vector<std::shared_ptr<SCustomShaderValue>> outputs;
  std::vector<std::shared_ptr<SCustomShaderValue>> uniforms;
  std::vector<std::shared_ptr<SCustomShaderValue>> samplers;
  std::string code;
};

struct SCustomShaderPassState {
  uint32 passType = 0;
  SRenderState renderState;
  std::map<int32, std::shared_ptr<SCustomShaderStage>> stages;
};

// state, variants (name to enabled).
using SCustomShaderPass = std::tuple<SCustomShaderPassState, std::map<std::string, bool>>;

struct SCustomShaderDescriptor {
  std::string name;
  std::vector<SCustomShaderPass> passes;
};

// The inputs and outputs of one shader program, by variable name.
struct SShaderIO {
  std::map<std::string, std::shared_ptr<SCustomShaderValue>> inputs;
  std::map<std::string, std::shared_ptr<SCustomShaderValue>> outputs;
};

class CShaderGenerator {
 public:
  CShaderGenerator();
  virtual ~CShaderGenerator();
  CShaderGenerator(const CShaderGenerator&) = delete;
  CShaderGenerator& operator=(const CShaderGenerator&) = delete;

  bool Generate(const std::shared_ptr<SAstLUMODescriptor>& shader,
                const std::vector<uint32>& primitiveAttributes,
                const LibraryMap& libraryMap,
                const std::map<std::string, bool>& variantSelection);

  const std::shared_ptr<SCompileStatus>& GetCompileStatus() const { return compileStatus; }
  const std::shared_ptr<CCommonCompileParam>& GetCommonCompileParam() const { return commonCompileParam; }
  const std::shared_ptr<SCustomShaderDescriptor>& GetCustomShaderDescriptor() const { return customShaderDescriptor; }

  // Appends the message unchanged; always returns false, so that a failure
  // and its message are one statement: `return AddError("...");`.
  bool AddError(const std::string& message);

  bool ReadRenderParam(SRenderState& state, const std::shared_ptr<SASTRenderParam>& block);
  bool ReadShaderVariant(std::map<std::string, bool>& variants,
                         const std::shared_ptr<SASTShaderVariant>& block);

  // Reads one declaration statement of a block into value.
  bool ParseConstVariable(std::string& text, const std::shared_ptr<SASTNode>& node,
                          const std::shared_ptr<SCustomShaderValue>& value);

  // Reads one block statement into a fresh value (ParseConstVariable with a
  // scratch text); false, with the reader's messages, when it cannot.
  bool ReadStatementValue(const std::shared_ptr<SASTNode>& statement,
                          std::shared_ptr<SCustomShaderValue>& value);

  // Whether the stage program has the entry function that both back ends
  // write as the stage's entry point: exactly one main, returning void,
  // whose body names none of its parameters (which no stage passes), and no
  // main in the libraries it includes. Otherwise adds the message and gives
  // false; inLibrary then tells whether a library's main is the fault. A
  // null program (a pass without the stage's shader block) has no main.
  bool CheckEntryFunction(uint32 shaderType, const SASTShaderProgram* program, const LibraryMap& libraryMap,
                          bool& inLibrary);

  // "(" + text + ")" when parenthesized and the parent type is not 0.
  static std::string WrapInParentheses(const std::string& text, uint32 parentType,
                                       bool parenthesized);

 protected:
  virtual bool OnGenerate(const std::shared_ptr<SAstLUMODescriptor>& shader,
                          const std::vector<uint32>& primitiveAttributes,
                          const LibraryMap& libraryMap,
                          const std::map<std::string, bool>& variantSelection);

 private:
  // ParseConstVariable of a node depth levels below the statement.
  bool ReadConstNode(std::string& text, const std::shared_ptr<SASTNode>& node,
                     const std::shared_ptr<SCustomShaderValue>& value, int32 depth);
  bool LookupType(const std::string& typeWord, uint32& type, size_t& size) const;
  bool LookupSemantic(const std::string& keyword, uint32& semantic) const;
  bool ParseConstValue(uint32 declaredType, const SASTNodeList& args,
                       std::vector<uint8>& bytes);
  bool ParseConstComponents(uint32 baseType, const SASTNodeList& args,
                            size_t count, std::vector<uint8>& bytes);
  bool ConstExprToString(std::string& text, const std::shared_ptr<SASTNode>& node,
                         uint32 parentType);
  bool AppendScalarBytes(uint32 baseType, const std::string& text, std::vector<uint8>& bytes);

  std::shared_ptr<SCompileStatus> compileStatus;
  std::shared_ptr<CCommonCompileParam> commonCompileParam;
  std::shared_ptr<SCustomShaderDescriptor> customShaderDescriptor;
};

}  // namespace shaderengine
