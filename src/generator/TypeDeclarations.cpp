#include "generator/TypeDeclarations.h"

namespace shaderengine {

namespace {

// int and ivecN convert to float and vecN.
bool ConvertsTo(const SExpressionType& argument, const SExpressionType& parameter) {
  if (argument.isArray || parameter.isArray || argument.structNode || parameter.structNode) {
    return false;
  }
  return IsIntegerTypeId(argument.type) && !IsIntegerTypeId(parameter.type) &&
         VectorTypeOf(false, TypeDimension(argument.type)) == parameter.type;
}

}  // namespace

const SASTNode* FindDeclaredVariable(const SASTNode* declaration, bool& isArray) {
  isArray = false;
  if (declaration && (declaration->type == NODE_STATEMENT || declaration->type == NODE_DECLARATION)) {
    declaration = declaration->left.get();
  }
  if (declaration && declaration->type == NODE_ASSIGN) {
    declaration = declaration->left.get();
  }
  if (declaration && declaration->type == NODE_ARR_DECL) {
    isArray = true;
    declaration = declaration->left.get();
  }
  if (!declaration || declaration->type != NODE_VAR_DECL || !declaration->left ||
      declaration->left->type != NODE_TYPE) {
    return nullptr;
  }
  return declaration;
}

CTypeDeclarations::CTypeDeclarations(const CCommonCompileParam& /*param*/)
    : typeWords(CCommonCompileParam::GetTypeWords()), builtinCalls(GetBuiltinCallTable()) {}

CTypeDeclarations::~CTypeDeclarations() = default;

void CTypeDeclarations::Clear() {
  structs.Clear();
  globals.Clear();
  functions.Clear();
  signatures.clear();
  parameterTypes.clear();
}

SExpressionType CTypeDeclarations::TypeOfTypeWord(const std::string& word) const {
  if (const CCommonCompileParam::STypeValue* type = typeWords.Find(word)) {
    return SExpressionType::Of(type->type);
  }
  return TypeOfStruct(word);
}

SExpressionType CTypeDeclarations::TypeOfStruct(std::string_view name) const {
  SExpressionType result;
  if (const SASTNode* const* structNode = structs.Find(name)) {
    result.structNode = *structNode;
  }
  return result;
}

SExpressionType CTypeDeclarations::TypeOfDeclaredVariable(const SASTNode& variable, bool isArray) const {
  SExpressionType result = TypeOfTypeWord(variable.left->text);
  result.isArray = isArray;
  return result;
}

bool CTypeDeclarations::AddStruct(const SASTNode& structNode) {
  return structs.TryEmplace(structNode.text, &structNode);
}

bool CTypeDeclarations::AddFunction(const SFunction& function) {
  SSignature signature;
  signature.result = TypeOfTypeWord(function.returnType);
  signature.firstParameter = parameterTypes.size();
  signature.next = kNoSignature;
  for (const std::shared_ptr<SASTNode>& parameter : function.params) {
    bool isArray = false;
    const SASTNode* variable = FindDeclaredVariable(parameter.get(), isArray);
    parameterTypes.push_back(variable ? TypeOfDeclaredVariable(*variable, isArray) : SExpressionType());
  }
  signature.parameterCount = parameterTypes.size() - signature.firstParameter;
  const std::size_t index = signatures.size();
  signatures.push_back(signature);
  if (functions.TryEmplace(function.name, index)) {
    return true;
  }
  bool distinct = true;
  std::size_t last = *functions.Find(function.name);
  for (std::size_t i = last; i != kNoSignature; i = signatures[i].next) {
    last = i;
    if (SameParameters(signatures[i], signature)) {
      distinct = false;
    }
  }
  // Linked last, once everything else is in place.
  signatures[last].next = index;
  return distinct;
}

bool CTypeDeclarations::SameParameters(const SSignature& a, const SSignature& b) const {
  if (a.parameterCount != b.parameterCount) {
    return false;
  }
  for (std::size_t i = 0; i < a.parameterCount; ++i) {
    if (parameterTypes[a.firstParameter + i] != parameterTypes[b.firstParameter + i]) {
      return false;
    }
  }
  return true;
}

bool CTypeDeclarations::AddGlobal(std::string_view name, const SExpressionType& type) {
  return globals.TryEmplace(name, type);
}

SExpressionType CTypeDeclarations::TypeOfMember(const SExpressionType& object,
                                                std::string_view member) const {
  if (object.isArray) {
    return SExpressionType();
  }
  if (!object.structNode) {
    return TypeOfSwizzle(object, member);
  }
  for (const std::shared_ptr<SASTNode>& statement : object.structNode->children) {
    bool isArray = false;
    const SASTNode* variable = FindDeclaredVariable(statement.get(), isArray);
    if (variable && variable->right && std::string_view(variable->right->text) == member) {
      return TypeOfDeclaredVariable(*variable, isArray);
    }
  }
  return SExpressionType();
}

bool CTypeDeclarations::Fits(const SSignature& signature, const SExpressionType* arguments,
                             std::size_t count, bool withConversions) const {
  if (signature.parameterCount != count) {
    return false;
  }
  for (std::size_t i = 0; i < count; ++i) {
    const SExpressionType& parameter = parameterTypes[signature.firstParameter + i];
    const SExpressionType& argument = arguments[i];
    // An argument of no known type fits any parameter.
    if (!argument.IsKnown() || argument == parameter) {
      continue;
    }
    if (!withConversions || !ConvertsTo(argument, parameter)) {
      return false;
    }
  }
  return true;
}

SExpressionType CTypeDeclarations::TypeOfCall(const std::string& name, const SExpressionType* arguments,
                                              std::size_t count) const {
  if (const SBuiltinCallType* builtin = builtinCalls.Find(name)) {
    return TypeOfBuiltinCall(*builtin, arguments, count);
  }
  const std::size_t* first = functions.Find(name);
  if (!first) {
    return TypeOfStruct(name);
  }
  for (const bool withConversions : {false, true}) {
    for (std::size_t i = *first; i != kNoSignature; i = signatures[i].next) {
      if (Fits(signatures[i], arguments, count, withConversions)) {
        return signatures[i].result;
      }
    }
  }
  return signatures[*first].result;
}

}  // namespace shaderengine
