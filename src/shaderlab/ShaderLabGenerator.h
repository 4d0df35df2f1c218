// The ShaderLab back end: turns one compiled LUMO shader into the text of a
// Unity ShaderLab shader (the Shader frame with Properties and SubShader,
// one Pass per LUMO pass, and a CGPROGRAM block with the vertex and the
// fragment program in Cg).
//
// The class is split over several files by job:
//   ShaderLabGenerator.cpp        construction, OnGenerate, shared tables
//   ShaderLabFrame.cpp            Properties, SubShader, Pass, render states
//   ShaderLabProgramBlock.cpp     CGPROGRAM block: pragmas, appdata, v2f,
//                                 f2s, uniforms, libraries
//   ShaderLabProgramWriter.cpp    globals, structs, functions of a program
//   ShaderLabStatementWriter.cpp  statements, leaves, built-in uniforms
//   ShaderLabSharedStageValues.cpp stage values used outside main
//   ShaderLabExpressionWriter.cpp operators, calls, matrix forms
//   ShaderLabConstructors.cpp     constructors of one argument
//
// Every operand reports its LUMO type to its parent (the typing step of
// generator/ExpressionTypes.h); the forms that differ from LUMO by type
// (products with a matrix, constructors of one argument) ask it.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "device/Graph.h"
#include "frontend/Inlining.h"
#include "generator/NameMap.h"
#include "generator/ShaderGenerator.h"
#include "generator/TextWriter.h"
#include "generator/TypeDeclarations.h"
#include "shaderlab/ShaderLabMapper.h"
#include "shaderlab/ShaderLabNodeFlags.h"

namespace shaderengine {

// The end of the messages that refuse a texture anywhere but in a uniform
// block. The engine's texture macros sample a texture with the sampler
// object that the uniform's declaration macro brings along under a name
// made from the uniform's; a parameter, a return value or a variable
// brings none, and the types that could carry a texture with its sampler
// differ between the engine's platforms, which only that declaration
// macro knows.
inline constexpr std::string_view kUniformTexturesOnly = " in ShaderLab, which samples uniform textures only.\n";

// What every node of one function (or of the globals and struct members of
// a program) is written with.
struct SShaderLabNodeContext {
  uint32 shaderType = SHADER_TYPE_VERTEX;
  // The stage inputs and outputs: set only for the body of a function of a
  // stage's own program.
  const SShaderIO* io = nullptr;
  // When set: every name of io's inputs and outputs, so that most names
  // need no lookup in them.
  const CNameFilter* ioNames = nullptr;
  // The variables of the function by scope; null for globals and struct
  // members.
  CVariableScopes* variables = nullptr;
  // The node belongs to a function named "main".
  bool isMain = false;
};

// A type word's entry of the type table, with its Cg name (CgTypeName of
// the id), so that a written type name costs one lookup.
struct SShaderLabTypeInfo {
  uint32 id = TYPE_UNKNOWN;
  size_t size = 0;
  std::string_view cgName;
};

// Where the pieces of an operator node's text begin in the output: its
// prefix, its left operand and its right operand (the right operand ends
// at the end of the output).
struct SShaderLabOperatorSpans {
  std::size_t start = 0;
  std::size_t leftStart = 0;
  std::size_t leftEnd = 0;
  std::size_t rightStart = 0;
};

class CShaderLabGenerator : public CShaderGenerator {
 public:
  // Vertex attributes declared apart from appdata (blend index and weight),
  // by attribute bit.
  using BlendAttributeMap = std::map<uint32, std::shared_ptr<SCustomShaderValue>>;

  explicit CShaderLabGenerator(IGraph* graph);
  virtual ~CShaderLabGenerator();

  // A copy of the generated text; meaningful after Generate returned true.
  std::string GetResult() const { return output; }
  // The generated text itself, moved out (the generator keeps none); for
  // the caller that needs it only once.
  std::string TakeResult() { return std::move(output); }

  // Tables of the frame and the program block.
  static bool GetPassTypeProperties(uint32 passType, bool& blending);
  static std::string GetBlendState(uint32 passType, bool& transparent);
  static std::string GetPropertyTypeName(uint32 type);
  static std::string GetPropertyDefaultValue(const std::shared_ptr<SCustomShaderValue>& value);
  static std::string GetCgTypeName(uint32 type);
  // GetCgTypeName without a copy ("" for a type without a Cg name).
  static std::string_view CgTypeName(uint32 type);
  static std::string GetAttributeSemanticName(uint32 key);
  static std::string GetVertexOutputSemanticName(uint32 semantic, uint32& counter);
  static std::string GetFragmentOutputSemanticName(uint32 semantic, uint32& counter);

  IGraph* GetGraph() const { return graph; }
  CShaderLabMapper& GetMapper() { return mapper; }
  CTextWriter& GetWriter() { return writer; }
  void IncreaseIndent() { writer.IncreaseIndent(); }
  void DecreaseIndent() { writer.DecreaseIndent(); }

  // Writes one program (a library body or a stage's own program) and
  // appends its text to out. io is the stage's inputs and outputs, also
  // for a library written for that stage (whose functions may name them);
  // the stage values that the program's functions other than main name
  // are added to sharedInputs and sharedOutputs, which the caller empties
  // or seeds first.
  bool GenerateProgram(uint32 shaderType, std::string& out,
                       const std::shared_ptr<SASTShaderProgram>& program,
                       const std::shared_ptr<SShaderIO>& io, const BlendAttributeMap& blendAttributes);

  // Writes one node and appends its text to out (a null node writes
  // nothing). entryBody is set only for the body of an entry function: the
  // blend attributes that its prologue initialises.
  bool GenerateNode(std::string& out, const SShaderLabNodeContext& context, const SASTNode* node,
                    uint32 parentType, const SASTNode* parent, SShaderLabNodeFlags* flags,
                    const BlendAttributeMap* entryBody = nullptr);

  // Replaces a built-in uniform's name by its Unity name; false when name
  // is no built-in uniform.
  bool ReplaceBuiltinUniform(std::string& name) const;
  static bool AddInputPrefix(bool isMain, std::string& name, const SShaderIO* io);
  static bool AddOutputPrefix(bool isMain, std::string& name, const SShaderIO* io);

 protected:
  bool OnGenerate(const std::shared_ptr<SAstLUMODescriptor>& shader,
                  const std::vector<uint32>& primitiveAttributes, const LibraryMap& libraryMap,
                  const std::map<std::string, bool>& variantSelection) override;

 private:
  // Append to out through the writer's size limit. An overflow sticks, so
  // a section writes on and asks CheckTextSize once at its end; the node
  // writers ask on entry to each node and before they copy or rewrite the
  // text of their operands, so that text that would explode stops early.
  void Write(std::string& out, std::initializer_list<std::string_view> pieces) { writer.Append(out, pieces); }
  void WriteLine(std::string& out, std::string_view text) { writer.Line(out, text); }
  // WriteLine of the pieces joined, without joining them first.
  void WriteLineOf(std::string& out, std::initializer_list<std::string_view> pieces) { writer.LineOf(out, pieces); }
  // true while every piece has fitted; otherwise reports the overflow
  // (once) and false.
  bool CheckTextSize() {
    if (!writer.HasOverflowed()) {
      return true;
    }
    ReportTextTooLarge();
    return false;
  }
  // Adds the writer's message of an overflow, once per generation.
  void ReportTextTooLarge();
  // Puts text into out at position; false (reported) when it does not fit.
  bool WriteAt(std::string& out, std::size_t position, std::string_view text);
  // GetCommonCompileParam()->GetTypeId(typeWord).
  uint32 GetTypeId(const std::string& typeWord) const {
    const SShaderLabTypeInfo* info = typeIds.Find(typeWord);
    return info ? info->id : uint32{TYPE_UNKNOWN};
  }

  // Frame (ShaderLabFrame.cpp).
  bool GenerateProperties(std::string& out, const SAstLUMODescriptor& shader);
  bool GenerateSubShader(std::string& out, const SAstLUMODescriptor& shader,
                         const LibraryMap& libraryMap);
  bool GeneratePass(std::string& out, bool& transparent, int32& queueOffset, uint32 passType,
                    const std::shared_ptr<SASTShaderPassDescriptor>& pass,
                    const LibraryMap& libraryMap);

  // CGPROGRAM block (ShaderLabProgramBlock.cpp).
  bool GenerateProgramBlock(std::string& out, const std::shared_ptr<SASTShaderPassDescriptor>& pass,
                            const LibraryMap& libraryMap);
  bool WriteStage(std::string& out, uint32 shaderType, const SASTShader& shader,
                  const LibraryMap& libraryMap);
  // Refuses a name that the stage's blocks, its libraries or its program
  // declare and that the Cg text cannot take (ShaderLabNameCheck.cpp).
  bool CheckStageNames(uint32 shaderType, const SASTShader& shader, const LibraryMap& libraryMap);
  // Refuses a variant name that the Cg text cannot take as the macro that a
  // selected shader feature defines (ShaderLabNameCheck.cpp).
  bool CheckVariantNames(const SASTShaderPassDescriptor& pass);
  // Refuses a variant or a #define of the program whose macro would break
  // the text of the pass's Cg program block (ShaderLabNameCheck.cpp).
  bool CheckMacroRewrites(std::string_view block, const SASTShaderPassDescriptor& pass);
  // Writes an #undef, where the fragment part of the block begins, for each
  // macro of the vertex part that the fragment part names but its GLSL
  // stage would not define (ShaderLabVertexMacros.cpp).
  void WriteVertexMacroUndefs(std::string& out, size_t vertexStart, size_t fragmentStart,
                              const SASTShaderPassDescriptor& pass, const LibraryMap& libraryMap);
  bool AppendBuiltinFunctions(std::string& out, const SASTShaderPassFlags& flags);
  void WritePassedThroughDefines(std::string& out, const SASTShaderProgram& program);
  bool GenerateAppData(std::string& out, const SASTShader& shader, BlendAttributeMap& blendAttributes);
  bool GenerateVertexOutput(std::string& out, const std::shared_ptr<SASTShaderOutput>& block,
                            std::string& positionName);
  bool GenerateFragmentOutput(std::string& out, const std::shared_ptr<SASTShaderOutput>& block);
  bool GenerateUniforms(std::string& out, const std::shared_ptr<SASTShaderUniform>& block);
  bool ReadStageValues(std::map<std::string, std::shared_ptr<SCustomShaderValue>>& values,
                       const std::vector<std::shared_ptr<SASTNode>>& statements, bool skipBlendAttributes);
  bool ReadValue(const std::shared_ptr<SASTNode>& statement, std::shared_ptr<SCustomShaderValue>& value);
  // ReadValue of a uniform block's statement, refusing a type that no
  // ShaderLab property (and no Cg uniform) can have.
  bool ReadUniformValue(const std::shared_ptr<SASTNode>& statement, std::shared_ptr<SCustomShaderValue>& value);
  bool ReadValues(const std::vector<std::shared_ptr<SASTNode>>& statements,
                  std::vector<std::shared_ptr<SCustomShaderValue>>& values);

  // Programs (ShaderLabProgramWriter.cpp).
  bool WriteGlobal(std::string& out, uint32 shaderType, const std::shared_ptr<SASTNode>& statement);
  bool RegisterGlobal(const SASTNode& declaration);
  // Enters a global of the CGPROGRAM block (a program's global, a uniform,
  // a blend attribute, a copy of a stage value); fails when the block has
  // one of that name already.
  bool DeclareBlockGlobal(const std::string& name, const SExpressionType& type);
  bool WriteStruct(std::string& out, uint32 shaderType, const std::shared_ptr<SASTNode>& structNode);
  bool WriteFunction(std::string& out, uint32 shaderType, const SFunction& function,
                     const std::shared_ptr<SShaderIO>& io, const BlendAttributeMap& blendAttributes);

  // Statements (ShaderLabStatementWriter.cpp).
  bool WriteBlock(std::string& out, const SShaderLabNodeContext& context, const SASTNode& node,
                  SShaderLabNodeFlags* flags, const BlendAttributeMap* entryBody);
  bool WriteEntryPrologue(std::string& out, const SShaderLabNodeContext& context,
                          const BlendAttributeMap& blendAttributes);
  bool WriteEntryEpilogue(std::string& out, const SShaderLabNodeContext& context);
  // Stage inputs and outputs that functions other than main use
  // (ShaderLabSharedStageValues.cpp).
  void WriteStageValue(std::string& out, const SShaderLabNodeContext& context, const std::string& name,
                       bool isInput);
  void WriteSharedStageCopies(std::string& out, bool inputs);
  // Adds to sharedInputs and sharedOutputs the stage values that the
  // included libraries written so far name.
  void ShareLibraryStageValues(const std::set<std::string>& includes, const SShaderIO& io);
  bool WriteSharedStageDeclarations(std::string& out, std::size_t programStart, const SShaderIO& io);
  bool WriteIf(std::string& out, const SShaderLabNodeContext& context, const SASTNode& node,
               SShaderLabNodeFlags* flags);
  bool WriteBranch(std::string& out, const SShaderLabNodeContext& context, const SASTNode& node,
                   SShaderLabNodeFlags* flags, std::string_view word, bool withCondition);
  bool WriteFor(std::string& out, const SShaderLabNodeContext& context, const SASTNode& node,
                SShaderLabNodeFlags* flags);
  bool WriteChildren(std::string& out, const SShaderLabNodeContext& context, const SASTNode& node,
                     SShaderLabNodeFlags* flags);
  bool WritePreprocessor(std::string& out, const SShaderLabNodeContext& context,
                         const SASTNode& node, SShaderLabNodeFlags* flags);
  bool WriteIdentifier(std::string& out, const SShaderLabNodeContext& context, const SASTNode& node,
                       uint32 parentType, const SASTNode* parent, SShaderLabNodeFlags* flags);
  // The leaves other than names.
  LUMO_NEVER_INLINE bool WriteTypeName(std::string& out, const SASTNode& node, SShaderLabNodeFlags* flags);
  LUMO_NEVER_INLINE bool WriteLiteral(std::string& out, const SASTNode& node, SShaderLabNodeFlags* flags);

  // Operators, calls and matrix forms (ShaderLabExpressionWriter.cpp).
  bool WriteOperator(std::string& out, const SShaderLabNodeContext& context, const SASTNode& node,
                     uint32 parentType, const SASTNode* parent, SShaderLabNodeFlags* flags);
  // The pieces of an operator node's text before, between and after its
  // operands.
  LUMO_NEVER_INLINE void WriteOperatorPrefix(std::string& out, const SASTNode& node, uint32 parentType);
  LUMO_NEVER_INLINE void WriteOperatorSeparator(std::string& out, const SASTNode& node);
  LUMO_NEVER_INLINE void WriteOperatorSuffix(std::string& out, const SASTNode& node, uint32 parentType);
  // Everything after the operands: the matrix flags, the matrix column
  // forms, the separators that depend on the operands, the suffix.
  bool WriteOperatorRest(std::string& out, const SShaderLabNodeContext& context, const SASTNode& node,
                         uint32 parentType, const SASTNode* parent, SShaderLabNodeFlags* flags,
                         const SShaderLabNodeFlags& leftFlags, const SShaderLabNodeFlags& rightFlags,
                         const SShaderLabOperatorSpans& spans);
  bool WriteCall(std::string& out, const SShaderLabNodeContext& context, const SASTNode& node,
                 uint32 parentType, SShaderLabNodeFlags* flags);
  // The forms of a constructor of one argument that are not the argument
  // repeated per component (see ShaderLabConstructors.cpp), written in
  // place of the call from callStart on: false, with nothing written, when
  // the repeated form stands.
  bool WriteConstructorOfOne(std::string& out, std::size_t callStart, const SASTNode& call, uint32 parentType,
                             uint32 constructorType, const SExpressionType& argumentType,
                             const std::string& argument);
  // The type that a node of the operator path reports, from its operands'.
  SExpressionType TypeOfOperatorNode(const SASTNode& node, uint32 parentType,
                                     const SShaderLabNodeFlags& leftFlags,
                                     const SShaderLabNodeFlags& rightFlags) const;
  // Enters the variable of a declaration in the function's scopes.
  void DeclareVariable(const SShaderLabNodeContext& context, const SASTNode& variable,
                       const SExpressionType& type);
  bool WriteMatrixColumn(std::string& out, const SShaderLabNodeContext& context,
                         const SASTNode& node, const SASTNode* parent, SShaderLabNodeFlags* flags,
                         const std::string& matrix, const std::string& index);
  bool WriteParentValue(std::string& text, const SShaderLabNodeContext& context, const SASTNode& parent,
                        bool targetSide, SExpressionType& type);
  // Refuses a declaration of a texture type (see kUniformTexturesOnly).
  bool RefuseTextureDeclaration(const SASTNode& declaration);
  void NoteNameRead(const std::string& name) {
    if (initialisedName && name == *initialisedName) {
      initialiserReadsItsName = true;
    }
  }

  IGraph* graph;
  CTextWriter writer{"ShaderLab"};
  std::string output;
  CShaderLabMapper mapper;
  // The structs, functions and globals of the current CGPROGRAM block, by
  // LUMO type, for the typing of expressions.
  CTypeDeclarations declarations;

  // Built-in uniforms by LUMO name: the index of the first entry of that
  // name in the fixed table.
  const CWordTable<std::size_t>& builtinUniformIndex;
  // Most names are no built-in uniform: this tells without hashing.
  const CNameFilter& builtinUniformFilter;
  // Type words to their entries of the type table with their Cg names:
  // what GetTypeId answers. Made once, at the first generator's making.
  static const CWordTable<SShaderLabTypeInfo>& TypeIdTable();
  const CWordTable<SShaderLabTypeInfo>& typeIds;
  bool textTooLargeReported = false;

  // What the current CGPROGRAM block has declared already: the libraries
  // (written once, where the vertex part first includes them) and the
  // uniforms, by name with their type (declared once).
  std::set<std::string> writtenLibraries;
  std::map<std::string, int32> declaredUniforms;
  // The libraries the current pass's fragment program includes (null when
  // it has none): a library that only the vertex program includes is part
  // of the vertex program alone.
  const std::set<std::string>* fragmentIncludes = nullptr;
  // The program being written belongs to the vertex program alone, whose
  // texture fetches cannot choose a level of detail (see WriteCall).
  bool levelZeroFetches = false;
  // The stage inputs and outputs of the stage program being written that a
  // function other than main names: they live in static copies (see
  // ShaderLabSharedStageValues.cpp).
  std::set<std::string> sharedInputs;
  std::set<std::string> sharedOutputs;
  // The static copies of stage values that the current CGPROGRAM block has
  // declared, with their types.
  std::map<std::string, uint32> declaredStageCopies;
  // The names that the functions of each library of the current CGPROGRAM
  // block name without declaring them, by library; a library is written
  // once, and each stage that includes it shares the stage values among
  // them (see ShaderLabSharedStageValues.cpp).
  std::map<std::string, std::set<std::string>> libraryFreeNames;
  // Set while a library is written: where its free names go.
  std::set<std::string>* libraryNames = nullptr;
  // The name that the declaration whose initialiser is being written
  // declares, and whether the initialiser reads a variable of that name
  // (an outer local, a global, a stage value) as that bare name: Cg, like
  // C, puts the new variable in scope within its own initialiser, where
  // LUMO still sees the one it hides.
  const std::string* initialisedName = nullptr;
  bool initialiserReadsItsName = false;
  // The function whose parameters are being written.
  const SFunction* parametersOf = nullptr;
  // The variables of the function being written (see WriteFunction).
  CVariableScopes functionVariables;
  // The argument types of the calls being written, innermost last: each
  // call adds its own and takes them off again.
  std::vector<SExpressionType> argumentTypes;
  // The values of the block statements read so far in this generation, by
  // statement (see ReadValue).
  std::unordered_map<const SASTNode*, std::shared_ptr<SCustomShaderValue>> readValues;
};

}  // namespace shaderengine
