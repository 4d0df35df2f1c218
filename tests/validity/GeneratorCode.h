// Writes the functions of one stage program (or library): typed
// expressions and statements over what the stage can see, so that every
// expression is well formed in GLSL 4.30, GLSL ES 1.00 and Cg.
#pragma once

#include <string>
#include <vector>

#include "GeneratorFeatures.h"
#include "GeneratorModel.h"
#include "GeneratorNames.h"
#include "ValidityRandom.h"

namespace lumovalidity {

// A function-like macro of the program: NAME(a, b) stands for a * b + c with
// a of any float type and b a float, so its value has the type of a.
struct SMacro {
  std::string name;
  bool functionLike = false;  // false: an object-like float constant
};

// What code of one stage (or of a library) may use.
struct SStageEnvironment {
  EStage stage = EStage::Vertex;
  bool isLibrary = false;
  // A library of one stage, whose functions see the stage's inputs and
  // outputs (InterfaceInLibraries).
  bool seesInterface = false;
  bool shadow = false;
  bool instancing = false;
  bool skinning = false;
  bool texture = false;   // includes LUMOCore/Texture
  bool lighting = false;  // includes LUMOCore/Lighting
  int textureLod = 1;
  std::vector<SStruct> structs;      // every struct the code may name, by structId
  std::vector<SFunction> functions;  // user and library functions defined so far
  std::vector<SVariable> globals;    // globals, uniforms and the engine uniforms
  std::vector<SVariable> inputs;     // visible in main (and in helpers with InterfaceInHelpers, in libraries that see them)
  std::vector<SVariable> outputs;
  std::vector<std::string> conditionNames;  // names for #ifdef lines
  std::vector<SMacro> macros;
};

class CCodeWriter {
 public:
  CCodeWriter(CRandom& random, const SFeatures& features, SStageEnvironment& environment, CNamePool& names);

  // The whole definition of a function, ending in a line feed; its
  // signature is not added to the environment (the caller does that before,
  // so that later functions can call it).
  std::string Function(const SFunction& function, bool isMain);
  // An expression of the given type for a global initialiser: literals only.
  std::string ConstantExpression(const SType& type);
  // A type for a local, parameter, member or return value.
  SType RandomValueType(bool allowStructs, bool allowMatrices);

 private:
  struct SAccess {
    std::string text;
    SType type;
    bool writable = false;
    bool trackedMatrix = true;  // the ShaderLab writer knows it is a matrix
    bool matrixColumn = false;  // m[i] of a tracked matrix
  };

  // Expressions.
  std::string Expression(const SType& type, int depth);
  std::string Operand(const SType& type, int depth);  // an expression safe before a postfix or operator
  std::string FloatExpression(EKind kind, int depth);
  std::string IntExpression(EKind kind, int depth);
  std::string BoolExpression(int depth);
  std::string MatrixExpression(EKind kind, int depth, bool mustBeTracked);
  std::string SamplerExpression(EKind kind);
  std::string StructExpression(const SType& type, int depth);
  std::string SetBoolMembers(const std::string& prefix, const SType& type, const std::vector<bool>& assigned);
  std::string Literal(EKind kind);
  std::string Constructor(EKind kind, int depth);
  std::string Swizzle(int fromSize, int toSize, bool distinct, bool xyzOnly);
  bool CallUserFunction(const SType& type, int depth, std::string& out);
  bool CallEngineFunction(EKind kind, int depth, std::string& out);
  bool CallLibraryFunction(EKind kind, int depth, std::string& out);
  std::string Arguments(const std::vector<SType>& types, int depth);
  bool PickAccess(const SType& type, bool forWriting, std::string& out, bool mustBeTracked = false);
  void CollectAccesses(std::vector<SAccess>& accesses, bool forWriting);
  void AddAccessesOf(std::vector<SAccess>& accesses, const std::string& text, const SType& type, int arraySize,
                     bool writable, bool tracked, bool cameraPosition, int depth);

  // Statements.
  std::string Block(int depth, int count);
  std::string Statement(int depth);
  std::string Declaration();
  std::string Assignment();
  std::string IfStatement(int depth);
  std::string ForStatement(int depth);
  std::string DirectiveStatement(int depth);
  std::string CallStatement();
  std::string Line(const std::string& text) const;
  std::string Indent() const { return std::string(static_cast<size_t>(indentLevel), '\t'); }
  void Declare(const SVariable& variable) { scopes.back().push_back(variable); }
  std::string FreshLocalName();

  bool Allowed(EFeature feature) const { return Has(features, feature); }

  CRandom& random;
  const SFeatures& features;
  SStageEnvironment& environment;
  CNamePool& names;
  std::vector<std::vector<SVariable>> scopes;
  int indentLevel = 0;
  bool inMain = false;
  bool interfaceVisible = false;
  SType returnType;
  int loopDepth = 0;
  SVariable loopIndex;  // declared by a for statement, entered by its body block
};

// The LUMO type word of a type.
std::string TypeWord(const SType& type, const std::vector<SStruct>& structs);

}  // namespace lumovalidity
