// The declarations that the typing step (ExpressionTypes.h) reads: the user
// structs, functions and globals of the program being written, and the
// variables of the function being written, scope by scope. The writer
// enters each declaration as it writes it, so a name is known from the
// point where its declaration stands.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/CommonCompileParam.h"
#include "frontend/SyntaxTree.h"
#include "generator/ExpressionTypes.h"
#include "generator/NameMap.h"

namespace shaderengine {

// The declared variable of a declaration node (type name, type name[size],
// either with an initialiser or under a statement or parameter): its
// NODE_VAR_DECL, or null for any other node.
const SASTNode* FindDeclaredVariable(const SASTNode* declaration, bool& isArray);

class CTypeDeclarations {
 public:
  explicit CTypeDeclarations(const CCommonCompileParam& param);
  virtual ~CTypeDeclarations();
  CTypeDeclarations(const CTypeDeclarations&) = delete;
  CTypeDeclarations& operator=(const CTypeDeclarations&) = delete;

  // Forgets every struct, function and global: a new program starts.
  void Clear();

  // A built-in type word, or the name of a struct declared so far;
  // unknown for any other word.
  SExpressionType TypeOfTypeWord(const std::string& word) const;
  // The struct of that name, or unknown.
  SExpressionType TypeOfStruct(std::string_view name) const;
  // The type of a declared variable (see FindDeclaredVariable).
  SExpressionType TypeOfDeclaredVariable(const SASTNode& variable, bool isArray) const;

  // The first declaration of a name stays, as it does for the writer's
  // mapper; false when the name had one already.
  bool AddStruct(const SASTNode& structNode);
  // Overloads add to a name; the order of adding is the order of
  // preference where several fit equally. False when an overload of the
  // same parameter types was there already (the new one is added after it
  // all the same).
  bool AddFunction(const SFunction& function);
  bool AddGlobal(std::string_view name, const SExpressionType& type);
  const SExpressionType* FindGlobal(std::string_view name) const { return globals.Find(name); }

  // object.member: a struct's member, or a swizzle.
  SExpressionType TypeOfMember(const SExpressionType& object, std::string_view member) const;
  // A call of name with arguments of these types: a built-in function or
  // constructor, then a user function (the overload whose parameters fit
  // the arguments exactly, else one that fits through int-to-float
  // conversions, else the first one), then a struct; unknown otherwise.
  SExpressionType TypeOfCall(const std::string& name, const SExpressionType* arguments,
                             std::size_t count) const;

 private:
  struct SSignature {
    SExpressionType result;
    std::size_t firstParameter = 0;
    std::size_t parameterCount = 0;
    // The next overload of the same name, or kNoSignature.
    std::size_t next = 0;
  };
  static constexpr std::size_t kNoSignature = ~std::size_t{0};

  bool Fits(const SSignature& signature, const SExpressionType* arguments, std::size_t count,
            bool withConversions) const;
  bool SameParameters(const SSignature& a, const SSignature& b) const;

  // The type words of the type table and the built-in calls: fixed
  // tables, the same for every instance.
  const CWordTable<CCommonCompileParam::STypeValue>& typeWords;
  const CWordTable<SBuiltinCallType>& builtinCalls;
  CNameMap<const SASTNode*> structs;
  CNameMap<SExpressionType> globals;
  // Name to the index of its first overload in signatures.
  CNameMap<std::size_t> functions;
  std::vector<SSignature> signatures;
  std::vector<SExpressionType> parameterTypes;
};

// The variables of one function by scope: a new scope sees every variable
// of the enclosing one, and a declaration hides a visible one of the same
// name until its scope closes. Opening a scope costs nothing; closing one
// removes only what it declared. Every change either completes or, when an
// allocation fails, leaves the table as it was.
class CVariableScopes {
 public:
  CVariableScopes() = default;
  virtual ~CVariableScopes() = default;

  bool IsEmpty() const { return scopeStarts.empty(); }
  std::size_t GetScopeDepth() const { return scopeStarts.size(); }
  // Opens a scope that starts with every visible variable.
  void PushScope() { scopeStarts.push_back(visible.Size()); }
  // Closes the current scope, dropping what it declared.
  void PopScope() {
    if (scopeStarts.empty()) {
      return;
    }
    visible.TruncateTo(scopeStarts.back());
    scopeStarts.pop_back();
  }
  // Enters name in the current scope; opens the bottom scope first when
  // none is open (the parameters of a function land there).
  void Declare(std::string_view name, const SExpressionType& type) {
    if (scopeStarts.empty()) {
      PushScope();
    }
    visible.Push(name, type);
  }
  // The visible variable of name, or null (also when no scope is open).
  const SExpressionType* Find(std::string_view name) const {
    return scopeStarts.empty() ? nullptr : visible.Find(name);
  }
  // Forgets every scope and variable, but keeps the memory for the next
  // function.
  void Reset() {
    visible.Clear();
    scopeStarts.clear();
  }

 private:
  CNameMap<SExpressionType> visible;
  // Per open scope, the number of variables entered before it opened.
  std::vector<std::size_t> scopeStarts;
};

}  // namespace shaderengine
