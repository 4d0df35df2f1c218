// One LUMO program as Cg text: its structs, then its global statements,
// then its functions, with main as the entry point vert or frag. Every
// struct and function is registered with the mapper, which is what makes
// it callable from what follows.
#include <algorithm>
#include <string_view>

#include "shaderlab/ShaderLabGenerator.h"

namespace shaderengine {

namespace {

// A declaration: type and name, with an optional array size, semantic or
// initialiser.
bool IsDeclaration(const SASTNode* node) {
  if (!node) {
    return false;
  }
  switch (node->type) {
    case NODE_VAR_DECL:
    case NODE_ARR_DECL:
    case NODE_SEMANTIC:
      return true;
    case NODE_ASSIGN:
      return node->left && (node->left->type == NODE_VAR_DECL || node->left->type == NODE_ARR_DECL ||
                            node->left->type == NODE_SEMANTIC);
    default:
      return false;
  }
}

}  // namespace

bool CShaderLabGenerator::GenerateProgram(uint32 shaderType, std::string& out,
                                          const std::shared_ptr<SASTShaderProgram>& program,
                                          const std::shared_ptr<SShaderIO>& io,
                                          const BlendAttributeMap& blendAttributes) {
  if (!program) {
    return true;
  }
  const std::size_t programStart = out.size();
  // Structs come first, so that a global of a struct type follows its type.
  for (const std::shared_ptr<SASTNode>& structNode : program->structs) {
    if (!WriteStruct(out, shaderType, structNode)) {
      return false;
    }
  }
  for (const std::shared_ptr<SASTNode>& statement : program->globals) {
    if (!WriteGlobal(out, shaderType, statement)) {
      return false;
    }
  }
  for (const std::shared_ptr<SFunction>& function : program->functions) {
    if (!function || !WriteFunction(out, shaderType, *function, io, blendAttributes)) {
      return false;
    }
  }
  return !io || WriteSharedStageDeclarations(out, programStart, *io);
}

bool CShaderLabGenerator::WriteGlobal(std::string& out, uint32 shaderType,
                                      const std::shared_ptr<SASTNode>& statement) {
  SShaderLabNodeContext context;
  context.shaderType = shaderType;
  SShaderLabNodeFlags flags;
  const bool declaration =
      statement && statement->type == NODE_STATEMENT && IsDeclaration(statement->left.get());
  if (!declaration) {
    return GenerateNode(out, context, statement.get(), 0, nullptr, &flags) && CheckTextSize();
  }
  // A plain global of a Cg program is a uniform, which ignores its
  // initialiser and cannot be assigned: a program's own globals are static.
  std::string text;
  if (!GenerateNode(text, context, statement.get(), 0, nullptr, &flags)) {
    return false;
  }
  const std::string& indent = writer.GetIndent();
  const std::string_view body = std::string_view(text).substr(std::min(indent.size(), text.size()));
  Write(out, {indent, "static ", body});
  return CheckTextSize() && RegisterGlobal(*statement->left);
}

bool CShaderLabGenerator::RegisterGlobal(const SASTNode& declaration) {
  bool isArray = false;
  const SASTNode* variable = FindDeclaredVariable(&declaration, isArray);
  if (!variable || !variable->right || variable->right->type != NODE_IDENTIFIER) {
    return true;
  }
  // A built-in uniform's name is written as its Unity name; it is no
  // variable of the program.
  const std::string& name = variable->right->text;
  if (builtinUniformIndex.Find(name) != nullptr) {
    return true;
  }
  return DeclareBlockGlobal(name, declarations.TypeOfDeclaredVariable(*variable, isArray));
}

bool CShaderLabGenerator::DeclareBlockGlobal(const std::string& name, const SExpressionType& type) {
  // The vertex and the fragment program of a pass share one Cg program,
  // where a name can be declared once.
  return declarations.AddGlobal(name, type) || AddError("Global " + name + " is declared twice in one pass.\n");
}

bool CShaderLabGenerator::WriteStruct(std::string& out, uint32 shaderType,
                                      const std::shared_ptr<SASTNode>& structNode) {
  if (!structNode) {
    return false;
  }
  WriteLineOf(out, {"struct ", structNode->text});
  WriteLine(out, "{");
  {
    CScopedIndent members(writer);
    SShaderLabNodeContext context;
    context.shaderType = shaderType;
    for (const std::shared_ptr<SASTNode>& member : structNode->children) {
      SShaderLabNodeFlags flags;
      if (!GenerateNode(out, context, member.get(), 0, nullptr, &flags)) {
        return false;
      }
    }
  }
  WriteLine(out, "};");
  if (!CheckTextSize()) {
    return false;
  }
  mapper.AddUserFunction(structNode->text, structNode->text);
  return declarations.AddStruct(*structNode) ||
         AddError("Struct " + structNode->text + " is declared twice in one pass.\n");
}

bool CShaderLabGenerator::WriteFunction(std::string& out, uint32 shaderType, const SFunction& function,
                                        const std::shared_ptr<SShaderIO>& io,
                                        const BlendAttributeMap& blendAttributes) {
  // Registered before it is written: a function may call itself and what
  // stands above it, not what stands below.
  mapper.AddUserFunction(function.name, function.returnType);
  const bool isMain = std::string_view(function.name) == "main";
  // Both programs' main functions become entry points of their own names.
  if (!declarations.AddFunction(function) && !isMain) {
    return AddError("Function " + function.name + " is defined twice with the same parameters in one pass.\n");
  }
  // One table serves every function in turn (functions are written one
  // after the other); each starts empty.
  CVariableScopes& variables = functionVariables;
  variables.Reset();
  if (isMain) {
    // The stage inputs reach the entry point through its ZorInput argument;
    // the parameters of main are not written.
    if (shaderType == SHADER_TYPE_VERTEX) {
      WriteLine(out, "v2f vert (appdata ZorInput)");
    } else if (shaderType == SHADER_TYPE_FRAGMENT) {
      WriteLine(out, "f2s frag (v2f ZorInput)");
    } else {
      return false;
    }
  } else {
    const uint32 returnType = GetTypeId(function.returnType);
    if (IsSamplerTypeId(returnType)) {
      return AddError("Function " + function.name + " cannot return a " + function.returnType +
                      std::string(kUniformTexturesOnly));
    }
    const std::string_view cgType =
        returnType == TYPE_UNKNOWN ? std::string_view(function.returnType) : CgTypeName(returnType);
    SShaderLabNodeContext parameterContext;
    parameterContext.shaderType = shaderType;
    parameterContext.variables = &variables;
    // The header is written straight into out.
    Write(out, {writer.GetIndent(), cgType, " ", function.name, "("});
    parametersOf = &function;
    for (std::size_t i = 0; i < function.params.size(); ++i) {
      if (i > 0) {
        Write(out, {", "});
      }
      SShaderLabNodeFlags flags;
      if (!GenerateNode(out, parameterContext, function.params[i].get(), 0, nullptr, &flags)) {
        return false;
      }
    }
    parametersOf = nullptr;
    // No line break: the body's own text follows on the same line.
    Write(out, {")"});
  }
  SShaderLabNodeContext bodyContext;
  bodyContext.shaderType = shaderType;
  // A library's main is no entry of the stage: it gets no stage values.
  const bool libraryMain = isMain && libraryNames != nullptr;
  bodyContext.io = libraryMain ? nullptr : io.get();
  bodyContext.variables = &variables;
  bodyContext.isMain = isMain;
  // Every name written in a function of a stage program is looked for
  // among the stage inputs and outputs; few are one.
  CNameFilter ioNames;
  if (bodyContext.io) {
    for (const auto& input : io->inputs) {
      ioNames.Add(input.first);
    }
    for (const auto& output : io->outputs) {
      ioNames.Add(output.first);
    }
    bodyContext.ioNames = &ioNames;
  }
  SShaderLabNodeFlags flags;
  // Cg takes only a compound statement as a function body: a body of one
  // plain statement is written as a block that holds it.
  const BlendAttributeMap* entryBody = isMain ? &blendAttributes : nullptr;
  if (function.body != nullptr && function.body->type != NODE_BLOCK) {
    SASTNode block;
    block.type = NODE_BLOCK;
    block.children.push_back(function.body);
    return GenerateNode(out, bodyContext, &block, 0, nullptr, &flags, entryBody) && CheckTextSize();
  }
  return GenerateNode(out, bodyContext, function.body.get(), 0, nullptr, &flags, entryBody) && CheckTextSize();
}

}  // namespace shaderengine
