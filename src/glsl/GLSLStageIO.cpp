// The attribute, input and output sections of a GLSL stage.
#include <map>

#include "device/Graph.h"
#include "glsl/GLSLGenerator.h"

namespace shaderengine {

namespace {

bool IsIntegerType(int32 type) {
  return type == static_cast<int32>(TYPE_INT) || type == static_cast<int32>(TYPE_IVEC2) ||
         type == static_cast<int32>(TYPE_IVEC3) || type == static_cast<int32>(TYPE_IVEC4);
}

// Integer values between stages cannot be interpolated; "#version 430 core"
// demands the flat qualifier for them.
std::string InterpolationQualifier(int32 type, bool isWebGL1) {
  return !isWebGL1 && IsIntegerType(type) ? "flat " : "";
}

// Whether an output of the stage may carry the semantic. The semantics of
// the fragment stage's targets and depth belong to fragment outputs, the
// vertex semantics (the attributes' and the clip position) to vertex
// outputs, where the attribute semantics only label a value passed on: a
// fragment output with a vertex semantic, or a vertex output with a
// fragment one, would be written as the other stage's built-in variable or
// as a value no stage reads.
bool IsSemanticOfStage(int32 semantic, uint32 shaderType) {
  const bool fragmentSemantic =
      semantic >= static_cast<int32>(FS_COLOR) && semantic <= static_cast<int32>(FS_DEPTH);
  const bool vertexSemantic =
      semantic >= static_cast<int32>(VS_INSTANCEID) && semantic <= static_cast<int32>(VS_OUT_POSITION);
  if (shaderType == SHADER_TYPE_VERTEX) return !fragmentSemantic;
  if (shaderType == SHADER_TYPE_FRAGMENT) return !vertexSemantic;
  return true;
}

}  // namespace

bool CGLSLGenerator::GenerateAttributes(std::string& text, GLSLValueList& attributes,
                                        const std::shared_ptr<SASTShaderAttribute>& block,
                                        const std::vector<uint32>& primitiveAttributes) {
  const CCommonCompileParam& param = *GetCommonCompileParam();
  // Written in ascending bit order, whatever the order of the declarations.
  std::map<uint32, std::shared_ptr<SCustomShaderValue>> byBit;
  if (block != nullptr) {
    for (const auto& statement : block->statements) {
      std::shared_ptr<SCustomShaderValue> value;
      if (!ReadStatementValue(statement, value)) {
        return false;
      }
      attributes.push_back(value);
      const uint32 semantic = static_cast<uint32>(value->semantic);
      SSemanticInfo info;
      if (!param.FindSemanticInfo(semantic, info)) {
        return AddError("Invalid semantic found: " + param.GetSemanticName(semantic) + "\n");
      }
      const uint32 bit = std::get<0>(info);
      bool provided = bit == 0;
      for (uint32 available : primitiveAttributes) provided = provided || available == bit;
      if (!provided) {
        return AddError("Primitive does not have the attribute " +
                        param.GetSemanticAttributeName(semantic) + "\n");
      }
      if (value->type != static_cast<int32>(std::get<1>(info))) {
        return AddError("Attribute " + value->name + " type is incorrect. Correct type: " +
                        param.GetTypeName(std::get<1>(info)) + "\n");
      }
      if (!byBit.emplace(bit, value).second) {
        return AddError("Attribute " + param.GetSemanticAttributeName(semantic) +
                        " is duplicated.\n");
      }
    }
  }
  for (const auto& entry : byBit) {
    const auto& value = entry.second;
    SSemanticInfo info;
    if (!param.FindSemanticInfo(static_cast<uint32>(value->semantic), info)) {
      return false;
    }
    const std::string typeWord = param.GetTypeName(std::get<1>(info));
    const std::string& builtinName = std::get<3>(info);
    if (typeWord.empty() || builtinName.empty()) {
      return false;
    }
    text += "IN " + typeWord + " " + builtinName + ";\n";
    text += "#define " + value->name + " " + builtinName + "\n";
  }
  return true;
}

// Appends one value per statement of a stage block, in source order.
bool CGLSLGenerator::ReadBlockValues(const std::vector<std::shared_ptr<SASTNode>>& statements,
                                     GLSLValueList& values) {
  for (const auto& statement : statements) {
    std::shared_ptr<SCustomShaderValue> value;
    if (!ReadStatementValue(statement, value)) {
      return false;
    }
    values.push_back(value);
  }
  return true;
}

bool CGLSLGenerator::GenerateInputs(std::string& text, GLSLValueList& inputs, uint32 /*shaderType*/,
                                    const std::shared_ptr<SASTShaderInput>& block) {
  const CCommonCompileParam& param = *GetCommonCompileParam();
  if (block != nullptr && !ReadBlockValues(block->statements, inputs)) {
    return false;
  }
  const bool webGL1 = graph != nullptr && graph->IsWebGL1();
  for (const auto& value : inputs) {
    const std::string typeWord = param.GetTypeName(static_cast<uint32>(value->type));
    if (typeWord.empty() || value->name.empty()) {
      return false;
    }
    if (webGL1 && IsIntegerType(value->type)) {
      return AddError("WebGL1 does not support integer varying " + value->name + ".\n");
    }
    text += InterpolationQualifier(value->type, webGL1) + "IN " + typeWord + " " + value->name + ";\n";
  }
  return true;
}

bool CGLSLGenerator::GenerateOutputs(std::string& text, GLSLValueList& outputs, uint32 shaderType,
                                     bool isWebGL1, const std::shared_ptr<SASTShaderOutput>& block) {
  const CCommonCompileParam& param = *GetCommonCompileParam();
  if (block != nullptr && !ReadBlockValues(block->statements, outputs)) {
    return false;
  }
  const auto is = [](const std::shared_ptr<SCustomShaderValue>& value, uint32 what) {
    return value->semantic == static_cast<int32>(what);
  };
  const auto hasType = [](const std::shared_ptr<SCustomShaderValue>& value, uint32 what) {
    return value->type == static_cast<int32>(what);
  };
  for (const auto& value : outputs) {
    const std::string typeWord = param.GetTypeName(static_cast<uint32>(value->type));
    const std::string& name = value->name;
    if (typeWord.empty() || name.empty()) {
      return false;
    }
    if (!IsSemanticOfStage(value->semantic, shaderType)) {
      return AddError("Output " + name + " of the " + param.GetShaderTypeName(shaderType) +
                      " stage cannot have the semantic " +
                      param.GetSemanticName(static_cast<uint32>(value->semantic)) + ".\n");
    }
    if (isWebGL1 && shaderType == SHADER_TYPE_FRAGMENT) {
      // A WebGL 1 class fragment stage writes only the two built-in outputs.
      if (is(value, FS_COLOR)) {
        if (!hasType(value, TYPE_VEC4)) return AddError("FS_COLOR must be vec4.\n");
        text += "#define " + name + " gl_FragColor\n";
      } else if (is(value, FS_DEPTH)) {
        // GLSL ES 1.00 has no gl_FragDepth.
        if (!hasType(value, TYPE_FLOAT)) return AddError("FS_DEPTH must be float.\n");
        return AddError("WebGL1 does not support depth output.\n");
      } else {
        return AddError("WebGL1 does not support MRT.\n");
      }
      continue;
    }
    if (is(value, FS_DEPTH)) {
      if (!hasType(value, TYPE_FLOAT)) return AddError("FS_DEPTH must be float.\n");
      text += "#define " + name + " gl_FragDepth\n";
    } else if (is(value, VS_OUT_POSITION)) {
      if (!hasType(value, TYPE_VEC4)) return AddError("VS_OUT_POSITION must be vec4.\n");
      text += "#define " + name + " gl_Position\n";
    } else if (is(value, FS_COLOR) && !hasType(value, TYPE_VEC4)) {
      return AddError("FS_COLOR must be vec4.\n");
    } else {
      // Only values passed on to the next stage are interpolated, and the
      // WebGL 1 class cannot pass integers.
      if (isWebGL1 && shaderType == SHADER_TYPE_VERTEX && IsIntegerType(value->type)) {
        return AddError("WebGL1 does not support integer varying " + name + ".\n");
      }
      const std::string qualifier =
          shaderType == SHADER_TYPE_VERTEX ? InterpolationQualifier(value->type, isWebGL1) : "";
      text += qualifier + "OUT " + typeWord + " " + name + ";\n";
    }
  }
  return true;
}

}  // namespace shaderengine
