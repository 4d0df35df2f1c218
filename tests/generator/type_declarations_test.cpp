// The declarations the typing step reads: type words and structs with
// their members, user functions and their overloads, globals, and the
// variables of a function by scope.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "generator/TypeDeclarations.h"
#include "support/TreeBuilders.h"

namespace shaderengine {
namespace {

using namespace treebuild;

SExpressionType T(uint32 type) { return SExpressionType::Of(type); }

SExpressionType ArrayOf(SExpressionType type) {
  type.isArray = true;
  return type;
}

SExpressionType StructType(const Node& structNode) {
  SExpressionType result;
  result.structNode = structNode.get();
  return result;
}

const SExpressionType kUnknown;

// struct name { members };
Node Struct(const std::string& name, std::vector<Node> members) {
  Node node = Make(NODE_STRUCT, name);
  node->children.assign(members.begin(), members.end());
  return node;
}

Node ArrayDecl(const std::string& type, const std::string& name, const std::string& size) {
  return Make(NODE_ARR_DECL, "", Decl(type, name), Num(size));
}

// returnType name(parameters) with an empty body.
SFunction Function(const std::string& returnType, const std::string& name, std::vector<Node> parameters) {
  SFunction function;
  function.returnType = returnType;
  function.name = name;
  for (Node& parameter : parameters) {
    function.params.push_back(Make(NODE_DECLARATION, "", std::move(parameter)));
  }
  function.body = Make(NODE_BLOCK);
  return function;
}

class TypeDeclarationsTest : public ::testing::Test {
 protected:
  CCommonCompileParam param;
  CTypeDeclarations declarations{param};
};

TEST_F(TypeDeclarationsTest, TypeWordsAndStructMembers) {
  EXPECT_EQ(declarations.TypeOfTypeWord("mat3"), T(TYPE_MAT3));
  EXPECT_EQ(declarations.TypeOfTypeWord("Texture2D"), T(TYPE_SAMPLER2D));
  EXPECT_EQ(declarations.TypeOfTypeWord("Light"), kUnknown);  // not declared yet

  const Node light = Struct("Light", {Stmt(Decl("vec3", "direction")), Stmt(Decl("mat4", "toWorld")),
                                      Stmt(ArrayDecl("vec4", "colors", "2"))});
  declarations.AddStruct(*light);
  const Node scene = Struct("Scene", {Stmt(Decl("Light", "sun")), Stmt(ArrayDecl("Light", "lamps", "4"))});
  declarations.AddStruct(*scene);
  EXPECT_EQ(declarations.TypeOfTypeWord("Light"), StructType(light));
  EXPECT_EQ(declarations.TypeOfStruct("Scene"), StructType(scene));

  EXPECT_EQ(declarations.TypeOfMember(StructType(light), "direction"), T(TYPE_VEC3));
  EXPECT_EQ(declarations.TypeOfMember(StructType(light), "toWorld"), T(TYPE_MAT4));
  EXPECT_EQ(declarations.TypeOfMember(StructType(light), "colors"), ArrayOf(T(TYPE_VEC4)));
  EXPECT_EQ(declarations.TypeOfMember(StructType(light), "missing"), kUnknown);
  EXPECT_EQ(declarations.TypeOfMember(StructType(scene), "sun"), StructType(light));
  EXPECT_EQ(declarations.TypeOfMember(StructType(scene), "lamps"), ArrayOf(StructType(light)));
  // An array of structs has no members; a vector's members are swizzles.
  EXPECT_EQ(declarations.TypeOfMember(ArrayOf(StructType(light)), "direction"), kUnknown);
  EXPECT_EQ(declarations.TypeOfMember(T(TYPE_VEC4), "xy"), T(TYPE_VEC2));

  // The first struct of a name stays; a new program has none.
  const Node other = Struct("Light", {Stmt(Decl("float", "direction"))});
  declarations.AddStruct(*other);
  EXPECT_EQ(declarations.TypeOfMember(declarations.TypeOfStruct("Light"), "direction"), T(TYPE_VEC3));
  declarations.Clear();
  EXPECT_EQ(declarations.TypeOfStruct("Light"), kUnknown);
}

TEST_F(TypeDeclarationsTest, CallsOfBuiltinsUserFunctionsAndStructs) {
  const SExpressionType matrix[] = {T(TYPE_MAT4)};
  EXPECT_EQ(declarations.TypeOfCall("transpose", matrix, 1), T(TYPE_MAT4));
  EXPECT_EQ(declarations.TypeOfCall("undefinedName", matrix, 1), kUnknown);

  // A built-in name stays the built-in, whatever a program defines.
  const SFunction mix = Function("mat4", "mix", {Decl("mat4", "a")});
  declarations.AddFunction(mix);
  const SExpressionType vector[] = {T(TYPE_VEC3)};
  EXPECT_EQ(declarations.TypeOfCall("mix", vector, 1), T(TYPE_VEC3));

  const Node point = Struct("Point", {Stmt(Decl("vec3", "at"))});
  declarations.AddStruct(*point);
  EXPECT_EQ(declarations.TypeOfCall("Point", nullptr, 0), StructType(point));
  const SFunction make = Function("Point", "make", {});
  declarations.AddFunction(make);
  EXPECT_EQ(declarations.TypeOfCall("make", nullptr, 0), StructType(point));
}

TEST_F(TypeDeclarationsTest, TheOverloadThatFitsDecides) {
  const SFunction byVector = Function("vec4", "g", {Decl("vec4", "a")});
  const SFunction byMatrix = Function("mat4", "g", {Decl("mat4", "a")});
  const SFunction byFloat = Function("mat3", "g", {Decl("float", "s")});
  const SFunction byTwo = Function("mat2", "g", {Decl("vec2", "c"), Decl("vec2", "d")});
  const SFunction byArray = Function("float", "g", {ArrayDecl("vec2", "list", "3")});
  for (const SFunction* function : {&byVector, &byMatrix, &byFloat, &byTwo, &byArray}) {
    declarations.AddFunction(*function);
  }
  struct SRow {
    const char* what;
    std::vector<SExpressionType> arguments;
    SExpressionType expected;
  };
  const std::vector<SRow> rows = {
      {"exact vector", {T(TYPE_VEC4)}, T(TYPE_VEC4)},
      {"exact matrix", {T(TYPE_MAT4)}, T(TYPE_MAT4)},
      {"exact float", {T(TYPE_FLOAT)}, T(TYPE_MAT3)},
      {"an int converts to float", {T(TYPE_INT)}, T(TYPE_MAT3)},
      {"two arguments", {T(TYPE_VEC2), T(TYPE_VEC2)}, T(TYPE_MAT2)},
      {"two ivec2 convert", {T(TYPE_IVEC2), T(TYPE_IVEC2)}, T(TYPE_MAT2)},
      {"an array", {ArrayOf(T(TYPE_VEC2))}, T(TYPE_FLOAT)},
      // An argument of no known type fits any parameter: the first overload
      // of that count.
      {"unknown argument", {kUnknown}, T(TYPE_VEC4)},
      {"unknown and vec2", {kUnknown, T(TYPE_VEC2)}, T(TYPE_MAT2)},
      // Nothing fits: the first overload, as before there was typing.
      {"vec3 fits none", {T(TYPE_VEC3)}, T(TYPE_VEC4)},
      {"three arguments", {T(TYPE_VEC2), T(TYPE_VEC2), T(TYPE_VEC2)}, T(TYPE_VEC4)},
  };
  for (const SRow& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(declarations.TypeOfCall("g", row.arguments.data(), row.arguments.size()), row.expected);
  }
  // An exact fit wins over an earlier overload that takes the argument
  // through a conversion.
  declarations.Clear();
  const SFunction widening = Function("vec2", "h", {Decl("float", "s")});
  const SFunction exact = Function("vec3", "h", {Decl("int", "i")});
  declarations.AddFunction(widening);
  declarations.AddFunction(exact);
  const SExpressionType integer[] = {T(TYPE_INT)};
  EXPECT_EQ(declarations.TypeOfCall("h", integer, 1), T(TYPE_VEC3));
  EXPECT_EQ(declarations.TypeOfCall("g", integer, 1), kUnknown);  // forgotten with the program
}

TEST_F(TypeDeclarationsTest, GlobalsKeepTheirFirstDeclaration) {
  EXPECT_EQ(declarations.FindGlobal("g"), nullptr);
  declarations.AddGlobal("g", T(TYPE_MAT4));
  declarations.AddGlobal("g", T(TYPE_VEC4));
  ASSERT_NE(declarations.FindGlobal("g"), nullptr);
  EXPECT_EQ(*declarations.FindGlobal("g"), T(TYPE_MAT4));
  declarations.Clear();
  EXPECT_EQ(declarations.FindGlobal("g"), nullptr);
}

TEST(FindDeclaredVariable, EveryDeclarationShape) {
  bool isArray = true;
  const Node plain = Decl("vec4", "v");
  EXPECT_EQ(FindDeclaredVariable(plain.get(), isArray), plain.get());
  EXPECT_FALSE(isArray);
  const Node statement = DeclInit("mat4", "m", Num("1.0"));
  EXPECT_EQ(FindDeclaredVariable(statement.get(), isArray), statement->left->left.get());
  const Node array = Stmt(Assign(ArrayDecl("float", "a", "3"), Num("1.0")));
  EXPECT_EQ(FindDeclaredVariable(array.get(), isArray), array->left->left->left.get());
  EXPECT_TRUE(isArray);
  const Node parameter = Make(NODE_DECLARATION, "", Decl("float", "p"));
  EXPECT_EQ(FindDeclaredVariable(parameter.get(), isArray), parameter->left.get());
  EXPECT_FALSE(isArray);
  EXPECT_EQ(FindDeclaredVariable(Stmt(Assign(Id("x"), Num("1"))).get(), isArray), nullptr);
  EXPECT_EQ(FindDeclaredVariable(nullptr, isArray), nullptr);
}

TEST(VariableScopes, InnerDeclarationsHideOuterOnesUntilTheirScopeCloses) {
  CVariableScopes scopes;
  EXPECT_EQ(scopes.Find("q"), nullptr);
  scopes.Declare("q", T(TYPE_VEC4));  // opens the bottom scope
  EXPECT_EQ(scopes.GetScopeDepth(), 1u);
  scopes.PushScope();
  EXPECT_EQ(*scopes.Find("q"), T(TYPE_VEC4));  // seen from the inner scope
  scopes.Declare("q", T(TYPE_MAT4));
  scopes.Declare("inner", T(TYPE_FLOAT));
  EXPECT_EQ(*scopes.Find("q"), T(TYPE_MAT4));
  scopes.PushScope();
  scopes.Declare("q", ArrayOf(T(TYPE_MAT3)));
  EXPECT_EQ(*scopes.Find("q"), ArrayOf(T(TYPE_MAT3)));
  scopes.PopScope();
  EXPECT_EQ(*scopes.Find("q"), T(TYPE_MAT4));
  scopes.PopScope();
  EXPECT_EQ(*scopes.Find("q"), T(TYPE_VEC4));
  EXPECT_EQ(scopes.Find("inner"), nullptr);
  scopes.PopScope();
  EXPECT_TRUE(scopes.IsEmpty());
  EXPECT_EQ(scopes.Find("q"), nullptr);
  scopes.PopScope();  // closing with none open changes nothing
  EXPECT_TRUE(scopes.IsEmpty());
}

// Many names in nested scopes, many of them hiding names of outer scopes:
// the index grows several times while scopes are open, probes collide, and
// closing scopes must leave every older name findable with its own type
// and every dropped one gone.
TEST(VariableScopes, ManyNamesInNestedScopes) {
  CVariableScopes scopes;
  const int kScopes = 8;
  const int kPerScope = 100;
  auto name = [](int scope, int i) { return "v" + std::to_string(scope) + "_" + std::to_string(i); };
  // Every scope also declares the names shared_0 .. shared_9, hiding those
  // of the scope around it.
  auto typeOf = [](int scope, int i) { return T(static_cast<uint32>(1 + (scope + i) % 11)); };
  for (int scope = 0; scope < kScopes; ++scope) {
    scopes.PushScope();
    for (int i = 0; i < kPerScope; ++i) {
      scopes.Declare(name(scope, i), typeOf(scope, i));
    }
    for (int i = 0; i < 10; ++i) {
      scopes.Declare("shared_" + std::to_string(i), typeOf(scope, i + 50));
    }
  }
  for (int scope = kScopes - 1; scope >= 0; --scope) {
    for (int older = 0; older <= scope; ++older) {
      for (int i = 0; i < kPerScope; ++i) {
        const SExpressionType* type = scopes.Find(name(older, i));
        ASSERT_NE(type, nullptr) << name(older, i);
        EXPECT_EQ(*type, typeOf(older, i));
      }
    }
    for (int i = 0; i < 10; ++i) {
      const SExpressionType* type = scopes.Find("shared_" + std::to_string(i));
      ASSERT_NE(type, nullptr);
      EXPECT_EQ(*type, typeOf(scope, i + 50));
    }
    scopes.PopScope();
    for (int i = 0; i < kPerScope; ++i) {
      EXPECT_EQ(scopes.Find(name(scope, i)), nullptr) << name(scope, i);
    }
  }
  EXPECT_TRUE(scopes.IsEmpty());
  EXPECT_EQ(scopes.Find("shared_0"), nullptr);
  // Scopes opened and closed many times over (as blocks in a long
  // function) reuse the room that closed scopes freed.
  scopes.PushScope();
  scopes.Declare("kept", T(TYPE_FLOAT));
  for (int round = 0; round < 200; ++round) {
    scopes.PushScope();
    scopes.Declare("kept", T(TYPE_MAT2));
    for (int i = 0; i < 10; ++i) {
      scopes.Declare(name(round, i), typeOf(round, i));
    }
    ASSERT_NE(scopes.Find(name(round, 9)), nullptr);
    EXPECT_EQ(*scopes.Find(name(round, 9)), typeOf(round, 9));
    EXPECT_EQ(*scopes.Find("kept"), T(TYPE_MAT2));
    scopes.PopScope();
    EXPECT_EQ(scopes.Find(name(round, 0)), nullptr);
    ASSERT_NE(scopes.Find("kept"), nullptr);
    EXPECT_EQ(*scopes.Find("kept"), T(TYPE_FLOAT));
  }
  // Reset forgets everything; names can be entered again.
  scopes.Reset();
  EXPECT_TRUE(scopes.IsEmpty());
  EXPECT_EQ(scopes.Find("kept"), nullptr);
  scopes.Declare("kept", T(TYPE_MAT3));
  EXPECT_EQ(*scopes.Find("kept"), T(TYPE_MAT3));
}

TEST(NameMap, TryEmplaceKeepsTheFirstAndPushHides) {
  CNameMap<int> map;
  EXPECT_TRUE(map.TryEmplace("a", 1));
  EXPECT_FALSE(map.TryEmplace("a", 2));
  EXPECT_EQ(*map.Find("a"), 1);
  map.Push("a", 3);
  EXPECT_EQ(*map.Find("a"), 3);
  EXPECT_EQ(map.Size(), 2u);
  map.TruncateTo(1);
  EXPECT_EQ(*map.Find("a"), 1);
  // Found by any view of the same text.
  const std::string text = "xxaxx";
  EXPECT_EQ(*map.Find(std::string_view(text).substr(2, 1)), 1);
  map.Clear();
  EXPECT_EQ(map.Find("a"), nullptr);
  EXPECT_EQ(map.Size(), 0u);
}

}  // namespace
}  // namespace shaderengine
