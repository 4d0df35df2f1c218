// Writes one library or shader program as GLSL: its structs, its global
// statements and its functions.
#include "glsl/GLSLGenerator.h"

namespace shaderengine {

namespace {

struct STypeName {
  const char* name;
  bool qualified;
};

// GLSL type names by type id; the qualified ones take the program's
// precision qualifier.
const STypeName kGLSLTypeNames[] = {
    {"void", false},  {"int", true},   {"ivec2", true},     {"ivec3", true},
    {"ivec4", true},  {"float", true}, {"vec2", true},      {"vec3", true},
    {"vec4", true},   {"mat2", false}, {"mat3", false},     {"mat4", false},
    {"bool", false},  {"sampler2D", false}, {"samplerCube", false}};

}  // namespace

std::string CGLSLGenerator::GetGLSLTypeName(int32 type, const GLSLPrecisionTable& precisions) {
  if (type < 0 || static_cast<size_t>(type) >= sizeof(kGLSLTypeNames) / sizeof(kGLSLTypeNames[0])) {
    return std::string();
  }
  const STypeName& entry = kGLSLTypeNames[type];
  if (entry.qualified) {
    const auto qualifier = precisions.find(static_cast<uint32>(type));
    if (qualifier != precisions.end()) {
      return qualifier->second + " " + entry.name;
    }
  }
  return entry.name;
}

bool CGLSLGenerator::IsColorOutput(int32 semantic) {
  return semantic >= static_cast<int32>(FS_COLOR) && semantic <= static_cast<int32>(FS_COLOR9);
}

bool CGLSLGenerator::GenerateProgram(uint32 shaderType, std::string& text,
                                     GLSLStageUniforms& stageUniforms,
                                     const std::shared_ptr<SASTShaderProgram>& program,
                                     const std::shared_ptr<SShaderIO>& io,
                                     const SRenderState& state) {
  if (program == nullptr) {
    return AddError("ShaderProgram is null.\n");
  }
  const SNodeContext withoutIO{shaderType, stageUniforms, program->precisions, nullptr, state};
  const SNodeContext withIO{shaderType, stageUniforms, program->precisions, io.get(), state};

  // Structs come first, so that a global of a struct type follows its type.
  std::string out;
  for (const auto& node : program->structs) {
    if (node != nullptr && !WriteStruct(out, *node, withoutIO)) {
      return false;
    }
  }
  for (const auto& node : program->globals) {
    if (!WriteNode(out, node.get(), 0, withoutIO, 0)) {
      return false;
    }
  }
  for (const auto& function : program->functions) {
    if (function != nullptr && !WriteFunction(out, *function, withIO)) {
      return false;
    }
  }
  text = std::move(out);
  return true;
}

bool CGLSLGenerator::WriteStruct(std::string& out, const SASTNode& node, const SNodeContext& context) {
  out += writer.GetIndent();
  out += "struct ";
  out += node.text;
  out += '\n';
  out += writer.GetIndent();
  out += "{\n";
  {
    CScopedIndent scope(writer);
    // Members are reached after a '.', which is never renamed, so their
    // declarations keep the names a suffixed uniform would take.
    std::set<std::string> suffixed;
    suffixed.swap(suffixedUniforms);
    bool written = true;
    for (const auto& member : node.children) {
      written = written && WriteNode(out, member.get(), 0, context, 1);
    }
    suffixed.swap(suffixedUniforms);
    if (!written) {
      return false;
    }
  }
  out += writer.GetIndent();
  out += "};\n";
  // Only a complete struct can be called as a constructor.
  mapper.AddUserFunction(node.text);
  return true;
}

bool CGLSLGenerator::WriteFunction(std::string& out, const SFunction& function,
                                   const SNodeContext& context) {
  // Registered first, so that the function may call itself.
  mapper.AddUserFunction(function.name);
  // The names its parameters and locals declare, while they are in scope.
  localNames.clear();
  const uint32 returnType = GetCommonCompileParam()->GetTypeId(function.returnType);
  out += writer.GetIndent();
  out += returnType != TYPE_UNKNOWN
             ? GetGLSLTypeName(static_cast<int32>(returnType), context.precisions)
             : function.returnType;
  out += " " + function.name + "(";
  const SNodeContext parameters{context.shaderType, context.stageUniforms, context.precisions,
                                nullptr, context.state};
  // The stage's entry takes no parameters in GLSL; like the ShaderLab back
  // end, the parameters of main are not written.
  if (function.name != "main" && !WriteChildren(out, function.params, ", ", parameters, 0)) {
    return false;
  }
  out += ")";
  // GLSL takes only a compound statement as a function body: a body of one
  // plain statement is written as a block that holds it.
  if (function.body != nullptr && function.body->type != NODE_BLOCK) {
    SASTNode block;
    block.type = NODE_BLOCK;
    block.children.push_back(function.body);
    return WriteNode(out, &block, 0, context, 0);
  }
  return WriteNode(out, function.body.get(), 0, context, 0);
}

}  // namespace shaderengine
