// The GLSL back end: writes every shader type of every pass as GLSL text,
// "#version 120" with attribute/varying declarations and uniform arrays for a
// WebGL 1 class device, "#version 430 core" with in/out declarations and
// std140 uniform blocks otherwise, and fills the generator base's output
// description with each stage's text and its value lists.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "generator/ShaderGenerator.h"
#include "generator/TextWriter.h"
#include "glsl/GLSLMapper.h"

class IGraph;

namespace shaderengine {

using GLSLValueList = std::vector<std::shared_ptr<SCustomShaderValue>>;
// The engine uniforms a stage uses, by suffixed name.
using GLSLStageUniforms = std::map<std::string, std::shared_ptr<SCustomShaderValue>>;
// Values waiting to be packed, by byte count.
using GLSLSizeBuckets = std::unordered_map<size_t, GLSLValueList>;
using GLSLPrecisionTable = std::map<uint32, std::string>;

// Syntax trees nested deeper than this are refused by the node writer; the
// front end builds none deeper than 1024 levels.
inline constexpr int kMaxGLSLNodeDepth = 1100;

// Uniform budgets per stage, in bytes, matrices and paddings included.
inline constexpr int32 kVertexUniformBudget = 752;
inline constexpr int32 kFragmentUniformBudget = 480;

class CGLSLGenerator : public CShaderGenerator {
 public:
  explicit CGLSLGenerator(IGraph* graph);
  virtual ~CGLSLGenerator();

  // Stage frame.
  static std::string GenerateVersion(bool isWebGL1);
  static std::string GenerateExtension(IGraph* graph, uint32 shaderType, bool isWebGL1);
  static bool GenerateInOutDefine(uint32 shaderType, bool isWebGL1, std::string& text);
  static std::string GenerateVertexInOutDefine(bool isWebGL1);
  static std::string GenerateFragmentInOutDefine(bool isWebGL1);
  bool GenerateBuiltinFunctions(std::string& text, uint32 shaderType,
                                const SASTShaderPassFlags& flags, const SRenderState& state);

  // Attributes, inputs and outputs.
  bool GenerateAttributes(std::string& text, GLSLValueList& attributes,
                          const std::shared_ptr<SASTShaderAttribute>& block,
                          const std::vector<uint32>& primitiveAttributes);
  bool ReadBlockValues(const std::vector<std::shared_ptr<SASTNode>>& statements, GLSLValueList& values);
  bool GenerateInputs(std::string& text, GLSLValueList& inputs, uint32 shaderType,
                      const std::shared_ptr<SASTShaderInput>& block);
  bool GenerateOutputs(std::string& text, GLSLValueList& outputs, uint32 shaderType,
                       bool isWebGL1, const std::shared_ptr<SASTShaderOutput>& block);

  // Uniforms and their packing.
  void MapBuiltinUniform(std::string& name, uint32 shaderType, GLSLStageUniforms& stageUniforms);
  bool GenerateUniforms(std::string& text, GLSLValueList& uniforms, GLSLValueList& samplers,
                        uint32 shaderType, const std::shared_ptr<SASTShaderUniform>& block,
                        GLSLStageUniforms& stageUniforms, const SASTShaderPassFlags& flags);
  bool SortUniformValues(uint32 shaderType, GLSLValueList& uniforms, GLSLValueList& packed,
                         const GLSLSizeBuckets& buckets);
  static std::string GetComponentName(uint32 component);

  // Programs and nodes.
  bool GenerateProgram(uint32 shaderType, std::string& text, GLSLStageUniforms& stageUniforms,
                       const std::shared_ptr<SASTShaderProgram>& program,
                       const std::shared_ptr<SShaderIO>& io, const SRenderState& state);
  bool GenerateNode(std::string& out, uint32 shaderType, const std::shared_ptr<SASTNode>& node,
                    int32 parentKind, GLSLStageUniforms& stageUniforms,
                    const GLSLPrecisionTable& precisions, const std::shared_ptr<SShaderIO>& io,
                    const SRenderState& state);
  static std::string GetGLSLTypeName(int32 type, const GLSLPrecisionTable& precisions);
  static bool IsColorOutput(int32 semantic);

  // The writer's indentation: one tab per level.
  const std::string& GetIndent() const { return writer.GetIndent(); }
  int32 GetIndentLevel() const { return writer.GetIndentLevel(); }

  uint32 GetPaddingCount() const { return paddingCount; }
  // For tests: a smaller limit than the writer's 64 MiB.
  void SetTextLimitForTesting(size_t limit) { writer.SetLimitForTesting(limit); }
  CGLSLMapper& GetMapper() { return mapper; }

 protected:
  bool OnGenerate(const std::shared_ptr<SAstLUMODescriptor>& shader,
                  const std::vector<uint32>& primitiveAttributes, const LibraryMap& libraryMap,
                  const std::map<std::string, bool>& variantSelection) override;

 private:
  // What every node of one program is written with.
  struct SNodeContext {
    uint32 shaderType;
    GLSLStageUniforms& stageUniforms;
    const GLSLPrecisionTable& precisions;
    const SShaderIO* io;
    const SRenderState& state;
  };

  bool WritePass(const std::shared_ptr<SASTShaderPassDescriptor>& pass, uint32 passType,
                 const std::vector<uint32>& primitiveAttributes, const LibraryMap& libraryMap,
                 const std::map<std::string, bool>& variantSelection);
  bool WriteStage(int32 shaderType, const std::shared_ptr<SASTShader>& shader,
                  const SASTShaderPassDescriptor& pass, const SRenderState& state,
                  const std::map<std::string, bool>& variants,
                  const std::vector<uint32>& primitiveAttributes, const LibraryMap& libraryMap,
                  const std::set<std::string>& sharedUniforms,
                  std::shared_ptr<SCustomShaderStage>& stage);
  // The user uniforms of a stage that carry the stage's suffix, because the
  // other stage's uniform block declares their names too: in the std140
  // form every packed one, in both forms a sampler that the other stage
  // declares as a sampler of the other type.
  std::set<std::string> SharedUniformNames(const SASTShaderPassDescriptor& pass, int32 shaderType,
                                           bool webGL1) const;
  // Refuses a variant name that the GLSL text cannot take as a macro
  // (GLSLNameCheck.cpp).
  bool CheckVariantNames(const SASTShaderPassDescriptor& pass);
  // Refuses a name that the stage's blocks, its libraries or its program
  // declare and that the GLSL text cannot take (GLSLNameCheck.cpp).
  bool CheckStageNames(uint32 shaderType, const SASTShader& shader, const LibraryMap& libraryMap);
  // Appends the define and variant lines to text. The writer's lines are
  // not checked here: an overflow sticks and fails the stage's assembly.
  void WriteDefines(std::string& text, const std::shared_ptr<SASTShaderProgram>& program,
                    const std::map<std::string, bool>& variants);
  bool BuildShaderIO(uint32 shaderType, const SASTShader& shader, SShaderIO& io);
  // Fails, with a message that names the word and what it would rewrite,
  // when one of the stage's #defines breaks its text.
  bool CheckMacroRewrites(const std::string& code, const std::vector<size_t>& sectionEnds,
                          const std::map<std::string, bool>& variants);
  // Appends the header lines to text, checked like the define lines.
  void WriteHeader(std::string& text, uint32 shaderType, const SASTShaderPassFlags& flags,
                   const SRenderState& state, GLSLStageUniforms& stageUniforms);

  bool AddUniformToBucket(const std::shared_ptr<SCustomShaderValue>& value, GLSLSizeBuckets& buckets,
                          GLSLValueList& samplers, bool passOverMatrix);
  bool WriteUniformBlock(std::string& text, uint32 shaderType, const GLSLValueList& packed);
  void WriteUniformArrays(std::string& text, uint32 shaderType, const GLSLValueList& packed);
  void PlaceUniformValue(bool addToUniforms, GLSLValueList& uniforms, GLSLValueList& packed,
                         GLSLSizeBuckets& buckets, size_t byteCount, const std::string& swizzle,
                         uint32 slot, int32& byteTotal);
  void AddPaddingValues(bool addToUniforms, GLSLValueList& uniforms, GLSLValueList& packed,
                        int32 bytes, uint32& component, uint32 slot, int32& byteTotal);

  bool WriteFunction(std::string& out, const SFunction& function, const SNodeContext& context);
  bool WriteStruct(std::string& out, const SASTNode& node, const SNodeContext& context);
  // Appends the text of a node to out; the node may be null.
  bool WriteNode(std::string& out, const SASTNode* node, int32 parentKind,
                 const SNodeContext& context, int depth);
  bool WriteOtherNode(std::string& out, const SASTNode& node, const SNodeContext& context, int depth);
  bool WriteTypeName(std::string& out, const SASTNode& node, const SNodeContext& context);
  bool WriteIdentifier(std::string& out, const SASTNode& node, const SNodeContext& context);
  bool WriteCallName(std::string& out, const SASTNode& node, const SNodeContext& context);
  // Reports the depth limit or the size limit; writes no text.
  bool LimitError(bool tooDeep);
  // Any list of node pointers: a node's children, a directive's arguments,
  // a function's parameters.
  template <typename TNodeList>
  bool WriteChildren(std::string& out, const TNodeList& nodes, const char* separator, const SNodeContext& context,
                     int depth);
  bool WriteOperands(std::string& out, const SASTNode& node, const char* op,
                     const SNodeContext& context, int depth);
  bool IsColorOutputAssignment(const SASTNode& node, const SNodeContext& context) const;

  IGraph* graph;
  CGLSLMapper mapper;
  uint32 paddingCount;
  // The indentation and the size limit of the whole run: the stages
  // finished so far are held by it, so that their text counts against the
  // limit while the next one is written.
  CTextWriter writer{"GLSL"};
  // The parameters and locals declared so far in the function being
  // written and still in scope (they hide a stage output of their name).
  std::vector<std::string_view> localNames;

  // What the stage being written adds to the node writer's rules; empty
  // outside WriteStage.
  // The pass flags that choose the stage's prelude functions.
  const SASTShaderPassFlags* stageFlags = nullptr;
  // Set when a call has been written as the prelude's transpose helper.
  bool stageCallsTranspose = false;
  // User uniforms written with the stage's suffix, and that suffix.
  std::set<std::string> suffixedUniforms;
  std::string stageSuffix;
};

}  // namespace shaderengine
