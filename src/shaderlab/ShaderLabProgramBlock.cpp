// The CGPROGRAM block of one pass: entry and feature pragmas, the Unity
// includes, the platform define, the built-in Cg functions, and per shader
// type its passed-through defines, its stage structs (appdata and v2f, or
// f2s), its uniforms, its libraries and its own program.
#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "shaderlab/ShaderLabBuiltinFunctions.h"
#include "shaderlab/ShaderLabGenerator.h"

namespace shaderengine {

namespace {

// The uniform types a ShaderLab property (and a Cg uniform) can have.
bool IsAllowedUniformType(int32 type) {
  return type == static_cast<int32>(TYPE_FLOAT) || type == static_cast<int32>(TYPE_VEC4) ||
         type == static_cast<int32>(TYPE_SAMPLER2D) || type == static_cast<int32>(TYPE_SAMPLERCUBE);
}

// The semantics that only a fragment output can carry: the colour targets
// and the depth.
bool IsFragmentOutputSemantic(uint32 semantic) { return semantic >= FS_COLOR && semantic <= FS_DEPTH; }

// The semantics of the vertex stage: its attributes' and the clip
// position. On a vertex output an attribute semantic only labels a value
// passed on; no fragment output can carry one.
bool IsVertexSemantic(uint32 semantic) { return semantic <= VS_OUT_POSITION; }

// ReadStageValues uses this to keep the blend index and weight out of the vertex inputs, since
// GenerateAppData declares them as globals and not as members of appdata.
bool IsBlendAttributeSemantic(int32 semantic) {
  return semantic == static_cast<int32>(VS_BLENDINDEX) ||
         semantic == static_cast<int32>(VS_BLENDWEIGHT);
}

// Stands in for a stage whose pointer is null, so that GenerateStage can take a reference and meet
// a missing block in its ordinary checks.
const SASTShader kEmptyShader;

}  // namespace

// The key is the first element of the semantic's info, not a position in the source. An unknown
// key gives an empty string, which GenerateAppData treats as a failure.
std::string CShaderLabGenerator::GetAttributeSemanticName(uint32 key) {
  switch (key) {
    case 0: return "SV_InstanceID";
    case 1: return "POSITION";
    case 2: return "NORMAL";
    case 3: return "TANGENT";
    case 4: return "COLOR";
    case 5: return "COLOR1";
    case 6: return "TEXCOORD0";
    case 7: return "TEXCOORD1";
    case 8: return "TEXCOORD2";
    default: return std::string();
  }
}

// The position takes no number, so the TEXCOORD numbers have no gaps: outputs in the order
// varying, position, varying become TEXCOORD0, SV_POSITION, TEXCOORD1. The caller starts the
// counter at 0 for each struct and passes the same one for every member.
std::string CShaderLabGenerator::GetVertexOutputSemanticName(uint32 semantic, uint32& counter) {
  if (semantic == VS_OUT_POSITION) {
    return "SV_POSITION";
  }
  return "TEXCOORD" + std::to_string(counter++);
}

// Depth leaves the counter alone, so color, depth, color become SV_Target0, SV_Depth, SV_Target1.
// The order of the statements therefore decides which render target an output goes to.
std::string CShaderLabGenerator::GetFragmentOutputSemanticName(uint32 semantic, uint32& counter) {
  if (semantic == FS_DEPTH) {
    return "SV_Depth";
  }
  return "SV_Target" + std::to_string(counter++);
}

bool CShaderLabGenerator::ReadValue(const std::shared_ptr<SASTNode>& statement,
                                    std::shared_ptr<SCustomShaderValue>& value) {
  // The stage blocks are read more than once (the attribute, output and
  // uniform statements for their structs and again for the stage's
  // inputs and outputs or the Properties): a statement that was read
  // without a message gives the same value again. The values are only
  // read, so the one value is shared.
  const SASTNode* key = statement.get();
  // A null statement has no key: it skips the cache in both directions and goes straight to
  // ReadStatementValue.
  if (key) {
    const auto known = readValues.find(key);
    if (known != readValues.end()) {
      value = known->second;
      return true;
    }
  }
  // The count is taken before the read, because a read can succeed and still add a message.
  // Comparing it afterwards shows whether this read added one.
  const std::size_t messageCount = GetCompileStatus()->messages.size();
  if (!ReadStatementValue(statement, value)) {
    return false;
  }
  // A read that added a message is not stored, so the next read of that statement runs in full and
  // can report again. The key is a bare address, so the node has to stay alive while the map holds
  // it.
  if (key && GetCompileStatus()->messages.size() == messageCount) {
    readValues.emplace(key, value);
  }
  return true;
}

bool CShaderLabGenerator::ReadUniformValue(const std::shared_ptr<SASTNode>& statement,
                                          std::shared_ptr<SCustomShaderValue>& value) {
  if (!ReadValue(statement, value)) {
    return false;
  }
  if (!IsAllowedUniformType(value->type)) {
    return AddError(GetCommonCompileParam()->GetTypeName(static_cast<uint32>(value->type)) +
                    " cannot be used in Uniform. / UniformName: " + value->name + "\n");
  }
  return true;
}

bool CShaderLabGenerator::GenerateProgramBlock(std::string& out,
                                               const std::shared_ptr<SASTShaderPassDescriptor>& pass,
                                               const LibraryMap& libraryMap) {
  // Each pass's block is a Cg program of its own: what an earlier block
  // defined or declared is not there.
  mapper.ClearUserFunctions();
  writtenLibraries.clear();
  declaredUniforms.clear();
  declaredStageCopies.clear();
  libraryFreeNames.clear();
  declarations.Clear();

  const size_t blockStart = out.size();
  WriteLine(out, "CGPROGRAM");
  WriteLine(out, "#pragma vertex vert");
  WriteLine(out, "#pragma fragment frag");
  std::map<std::string, bool> variants;
  if (!ReadShaderVariant(variants, pass->variant) || !CheckVariantNames(*pass)) {
    return AddError("Failed to generate ShaderVariant code.\n");
  }
  for (const auto& variant : variants) {
    WriteLineOf(out, {"#pragma shader_feature _ ", variant.first});
  }
  WriteLine(out, "#include \"UnityCG.cginc\"");
  WriteLine(out, "#include \"Lighting.cginc\"");
  if (pass->flags.normalShadowMap) {
    WriteLine(out, "#pragma multi_compile_fwdbase nolightmap nodirlightmap nodynlightmap novertexlight");
    WriteLine(out, "#include \"AutoLight.cginc\"");
  }
  WriteLine(out, "#define LUMO_PLATFORM_UNITY");
  if (!AppendBuiltinFunctions(out, pass->flags) || !CheckTextSize()) {
    return false;
  }
  const auto fragment = pass->shaders.find(SHADER_TYPE_FRAGMENT);
  fragmentIncludes = fragment != pass->shaders.end() && fragment->second && fragment->second->program
                         ? &fragment->second->program->includes
                         : nullptr;
  size_t vertexStart = out.size();
  size_t fragmentStart = std::string::npos;
  for (const auto& stage : pass->shaders) {
    const SASTShader& shader = stage.second ? *stage.second : kEmptyShader;
    (stage.first == SHADER_TYPE_FRAGMENT ? fragmentStart : vertexStart) = out.size();
    if (!WriteStage(out, static_cast<uint32>(stage.first), shader, libraryMap)) {
      return false;
    }
  }
  WriteVertexMacroUndefs(out, vertexStart, fragmentStart, *pass, libraryMap);
  if (!CheckTextSize() || !CheckMacroRewrites(std::string_view(out).substr(blockStart), *pass)) {
    return false;
  }
  WriteLine(out, "ENDCG");
  return CheckTextSize();
}

bool CShaderLabGenerator::AppendBuiltinFunctions(std::string& out, const SASTShaderPassFlags& flags) {
  AppendShaderLabBuiltinFunctions(out, flags.normalShadowMap || flags.varianceShadowMap, flags.instanceDataMap,
                                  flags.skinMeshAnimation);
  // The texts (a few KiB) go in past the writer; its limit is asked after
  // them, so that an overflow sticks as if they had gone through it.
  writer.Fits(out);
  return true;
}

bool CShaderLabGenerator::WriteStage(std::string& out, uint32 shaderType, const SASTShader& shader,
                                        const LibraryMap& libraryMap) {
  // A library's fault is reported as a library program that fails to be
  // written is.
  bool entryInLibrary = false;
  if (!CheckEntryFunction(shaderType, shader.program.get(), libraryMap, entryInLibrary)) {
    return entryInLibrary ? AddError("Failed to generate Program code.\n") : false;
  }
  if (!CheckStageNames(shaderType, shader, libraryMap)) {
    return false;
  }
  BlendAttributeMap blendAttributes;
  if (shader.program) {
    WritePassedThroughDefines(out, *shader.program);
  }
  if (shaderType == SHADER_TYPE_VERTEX) {
    std::string positionName;
    if (!GenerateAppData(out, shader, blendAttributes) ||
        !GenerateVertexOutput(out, shader.output, positionName)) {
      return false;
    }
    if (positionName.empty()) {
      return AddError("Position variable is not defined in vertex shader output.\n");
    }
  } else if (shaderType == SHADER_TYPE_FRAGMENT) {
    if (!GenerateFragmentOutput(out, shader.output)) {
      return false;
    }
  } else {
    return false;
  }
  if (!GenerateUniforms(out, shader.uniform)) {
    return false;
  }
  if (!shader.program) {
    return true;
  }
  auto io = std::make_shared<SShaderIO>();
  if (shaderType == SHADER_TYPE_VERTEX && shader.attribute &&
      !ReadStageValues(io->inputs, shader.attribute->statements, true)) {
    return false;
  }
  if (shaderType == SHADER_TYPE_FRAGMENT && shader.input &&
      !ReadStageValues(io->inputs, shader.input->statements, false)) {
    return false;
  }
  if (shader.output && !ReadStageValues(io->outputs, shader.output->statements, false)) {
    return false;
  }
  // Libraries, each once per block: one that both shader types include is
  // written where the vertex part first includes it. Its functions may name
  // the stage's inputs and outputs, which they reach through static copies
  // declared before the library's text.
  for (const std::string& name : shader.program->includes) {
    const auto library = libraryMap.find(name);
    if (library == libraryMap.end() || !library->second || !library->second->program) {
      continue;
    }
    if (!writtenLibraries.insert(name).second) {
      continue;
    }
    const BlendAttributeMap noBlendAttributes;
    sharedInputs.clear();
    sharedOutputs.clear();
    libraryNames = &libraryFreeNames[name];
    levelZeroFetches = shaderType == SHADER_TYPE_VERTEX && !(fragmentIncludes && fragmentIncludes->count(name) != 0);
    const bool written = GenerateProgram(shaderType, out, library->second->program, io, noBlendAttributes);
    levelZeroFetches = false;
    libraryNames = nullptr;
    if (!written) {
      return AddError("Failed to generate Program code.\n");
    }
  }
  sharedInputs.clear();
  sharedOutputs.clear();
  ShareLibraryStageValues(shader.program->includes, *io);
  levelZeroFetches = shaderType == SHADER_TYPE_VERTEX;
  const bool written = GenerateProgram(shaderType, out, shader.program, io, blendAttributes);
  levelZeroFetches = false;
  return written;
}

bool CShaderLabGenerator::ReadStageValues(
    std::map<std::string, std::shared_ptr<SCustomShaderValue>>& values,
    const std::vector<std::shared_ptr<SASTNode>>& statements, bool skipBlendAttributes) {
  for (const std::shared_ptr<SASTNode>& statement : statements) {
    std::shared_ptr<SCustomShaderValue> value;
    if (!ReadValue(statement, value)) {
      return false;
    }
    if (skipBlendAttributes && IsBlendAttributeSemantic(value->semantic)) {
      continue;
    }
    // For a repeated name emplace keeps the first value and ignores the later ones.
    values.emplace(value->name, value);
  }
  return true;
}

void CShaderLabGenerator::WritePassedThroughDefines(std::string& out, const SASTShaderProgram& program) {
  // One-word defines reappear as directive lines, in the order of their
  // names (the program keeps its defines in no source order).
  std::vector<std::pair<std::string, std::string>> lines;
  for (const std::shared_ptr<SASTPreprocessor>& define : program.defines) {
    if (define && define->args.size() == 1 && define->args[0] &&
        define->args[0]->type == NODE_IDENTIFIER) {
      lines.emplace_back(define->args[0]->text, define->name);
    }
  }
  std::sort(lines.begin(), lines.end());
  for (const auto& line : lines) {
    WriteLineOf(out, {"#", line.second, " ", line.first});
  }
}

bool CShaderLabGenerator::GenerateAppData(std::string& out, const SASTShader& shader,
                                          BlendAttributeMap& blendAttributes) {
  if (!shader.attribute) {
    return false;
  }
  const std::shared_ptr<CCommonCompileParam>& param = GetCommonCompileParam();
  std::map<uint32, std::shared_ptr<SCustomShaderValue>> attributes;
  for (const std::shared_ptr<SASTNode>& statement : shader.attribute->statements) {
    std::shared_ptr<SCustomShaderValue> value;
    if (!ReadValue(statement, value)) {
      return false;
    }
    const uint32 semantic = static_cast<uint32>(value->semantic);
    SSemanticInfo info;
    if (!param->FindSemanticInfo(semantic, info)) {
      return AddError("Invalid semantic found: " + param->GetSemanticName(semantic) + "\n");
    }
    if (static_cast<uint32>(value->type) != std::get<1>(info)) {
      return AddError("Attribute " + value->name + " type is incorrect. Correct type: " +
                      param->GetTypeName(std::get<1>(info)) + "\n");
    }
    if (!attributes.emplace(std::get<0>(info), value).second) {
      return AddError("Attribute " + param->GetSemanticAttributeName(semantic) + " is duplicated.\n");
    }
  }
  WriteLine(out, "struct appdata");
  WriteLine(out, "{");
  {
    CScopedIndent members(writer);
    for (const auto& attribute : attributes) {
      const uint32 key = attribute.first;
      if (key == VS_BLENDINDEX || key == VS_BLENDWEIGHT) {
        blendAttributes.emplace(key, attribute.second);
        continue;
      }
      const std::string type =
          key == VS_INSTANCEID ? std::string("uint") : GetCgTypeName(static_cast<uint32>(attribute.second->type));
      const std::string semanticName = GetAttributeSemanticName(key);
      if (type.empty() || attribute.second->name.empty() || semanticName.empty()) {
        return false;
      }
      WriteLineOf(out, {type, " ", attribute.second->name, " : ", semanticName, ";"});
    }
  }
  WriteLine(out, "};");
  // The blend index and weight are globals of the program, not vertex
  // inputs; the entry function gives them their values.
  for (const auto& attribute : blendAttributes) {
    std::string type = GetCgTypeName(static_cast<uint32>(attribute.second->type));
    if (type.empty() || attribute.second->name.empty()) {
      continue;
    }
    if (attribute.first == VS_BLENDINDEX) {
      type = "uint4";
    }
    WriteLineOf(out, {"static ", type, " ", attribute.second->name, ";"});
    if (!DeclareBlockGlobal(attribute.second->name,
                            SExpressionType::Of(static_cast<uint32>(attribute.second->type)))) {
      return false;
    }
  }
  return CheckTextSize();
}

// Appends one value per statement of a stage block, in source order.
bool CShaderLabGenerator::ReadValues(const std::vector<std::shared_ptr<SASTNode>>& statements,
                                     std::vector<std::shared_ptr<SCustomShaderValue>>& values) {
  for (const std::shared_ptr<SASTNode>& statement : statements) {
    std::shared_ptr<SCustomShaderValue> value;
    if (!ReadValue(statement, value)) {
      return false;
    }
    // A list in source order, unlike the map of ReadStageValues: the struct writers number their
    // semantics by this order, and repeated names stay in it.
    values.push_back(value);
  }
  return true;
}

bool CShaderLabGenerator::GenerateVertexOutput(std::string& out,
                                               const std::shared_ptr<SASTShaderOutput>& block,
                                               std::string& positionName) {
  if (!block) {
    return false;
  }
  std::vector<std::shared_ptr<SCustomShaderValue>> values;
  if (!ReadValues(block->statements, values)) {
    return false;
  }
  WriteLine(out, "struct v2f");
  WriteLine(out, "{");
  {
    CScopedIndent members(writer);
    uint32 counter = 0;
    for (const std::shared_ptr<SCustomShaderValue>& value : values) {
      const uint32 semantic = static_cast<uint32>(value->semantic);
      // v2f would make it a plain varying, which is not what the semantic says.
      if (IsFragmentOutputSemantic(semantic)) {
        return AddError("Output " + value->name + " of the vertex stage cannot have the semantic " +
                        GetCommonCompileParam()->GetSemanticName(semantic) + ".\n");
      }
      if (semantic == VS_OUT_POSITION && value->type != static_cast<int32>(TYPE_VEC4)) {
        return AddError("VS_OUT_POSITION must be vec4.\n");
      }
      const std::string type = GetCgTypeName(static_cast<uint32>(value->type));
      const std::string semanticName = GetVertexOutputSemanticName(semantic, counter);
      if (type.empty() || value->name.empty() || semanticName.empty()) {
        return false;
      }
      WriteLineOf(out, {type, " ", value->name, " : ", semanticName, ";"});
      if (semantic == VS_OUT_POSITION) {
        positionName = value->name;
      }
    }
  }
  WriteLine(out, "};");
  return CheckTextSize();
}

bool CShaderLabGenerator::GenerateFragmentOutput(std::string& out,
                                                 const std::shared_ptr<SASTShaderOutput>& block) {
  if (!block) {
    return false;
  }
  std::vector<std::shared_ptr<SCustomShaderValue>> values;
  if (!ReadValues(block->statements, values)) {
    return false;
  }
  WriteLine(out, "struct f2s");
  WriteLine(out, "{");
  {
    CScopedIndent members(writer);
    uint32 counter = 0;
    for (const std::shared_ptr<SCustomShaderValue>& value : values) {
      const uint32 semantic = static_cast<uint32>(value->semantic);
      // f2s would make it one more colour target.
      if (IsVertexSemantic(semantic)) {
        return AddError("Output " + value->name + " of the fragment stage cannot have the semantic " +
                        GetCommonCompileParam()->GetSemanticName(semantic) + ".\n");
      }
      if (semantic == FS_DEPTH && value->type != static_cast<int32>(TYPE_FLOAT)) {
        return AddError("FS_DEPTH must be float.\n");
      }
      if (semantic == FS_COLOR && value->type != static_cast<int32>(TYPE_VEC4)) {
        return AddError("FS_COLOR must be vec4.\n");
      }
      const std::string type = GetCgTypeName(static_cast<uint32>(value->type));
      const std::string semanticName = GetFragmentOutputSemanticName(semantic, counter);
      if (type.empty() || value->name.empty() || semanticName.empty()) {
        return false;
      }
      WriteLineOf(out, {type, " ", value->name, " : ", semanticName, ";"});
    }
  }
  WriteLine(out, "};");
  return CheckTextSize();
}

bool CShaderLabGenerator::GenerateUniforms(std::string& out,
                                           const std::shared_ptr<SASTShaderUniform>& block) {
  if (!block) {
    return true;
  }
  for (const std::shared_ptr<SASTNode>& statement : block->statements) {
    std::shared_ptr<SCustomShaderValue> value;
    if (!ReadUniformValue(statement, value)) {
      return false;
    }
    const std::string type = GetCgTypeName(static_cast<uint32>(value->type));
    if (value->name.empty() || type.empty()) {
      return false;
    }
    // Both shader types share the block's program: a uniform both declare
    // is declared once, which it can be only with one type.
    const auto declared = declaredUniforms.emplace(value->name, value->type);
    if (!declared.second) {
      if (declared.first->second != value->type) {
        const CCommonCompileParam& param = *GetCommonCompileParam();
        return AddError("Uniform " + value->name + " is declared as both " +
                        param.GetTypeName(static_cast<uint32>(declared.first->second)) + " and " +
                        param.GetTypeName(static_cast<uint32>(value->type)) + " in one pass.\n");
      }
      continue;
    }
    std::string line;
    if (value->type == static_cast<int32>(TYPE_SAMPLER2D)) {
      line = "UNITY_DECLARE_TEX2D(" + value->name + ");";
    } else if (value->type == static_cast<int32>(TYPE_SAMPLERCUBE)) {
      line = "UNITY_DECLARE_TEXCUBE(" + value->name + ");";
    } else {
      line = type + " " + value->name + ";";
    }
    WriteLine(out, line);
    if (!DeclareBlockGlobal(value->name, SExpressionType::Of(static_cast<uint32>(value->type)))) {
      return false;
    }
  }
  return CheckTextSize();
}

}  // namespace shaderengine
