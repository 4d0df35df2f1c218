// The frame of the GLSL back end: passes, stages, the small sections of each
// stage and the assembly of the stage text.
#include "glsl/GLSLGenerator.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "device/Graph.h"
#include "generator/MacroRewriteCheck.h"
#include "glsl/GLSLBuiltinFunctions.h"
#include "glsl/GLSLReservedWords.h"
#include "glsl/StringUtilities.h"

namespace shaderengine {

CGLSLGenerator::CGLSLGenerator(IGraph* graph)
    : CShaderGenerator(), graph(graph), mapper(graph), paddingCount(0) {}

CGLSLGenerator::~CGLSLGenerator() = default;

std::string CGLSLGenerator::GenerateVersion(bool isWebGL1) {
  return isWebGL1 ? "#version 120\n" : "#version 430 core\n";
}

std::string CGLSLGenerator::GenerateExtension(IGraph* graph, uint32 shaderType, bool isWebGL1) {
  if (shaderType == SHADER_TYPE_FRAGMENT && isWebGL1 && graph != nullptr &&
      graph->GetTextureLodSupport() == 1) {
    return "#extension GL_EXT_shader_texture_lod : enable\n"
           "#extension GL_OES_standard_derivatives: enable\n";
  }
  return std::string();
}

std::string CGLSLGenerator::GenerateVertexInOutDefine(bool isWebGL1) {
  return isWebGL1 ? "#define IN attribute\n#define OUT varying\n" : "#define IN in\n#define OUT out\n";
}

// Mapping texture to texture2D lets the prelude's zorTexture call texture in a fragment stage on
// either device class. The other text maps the older name textureCube to texture.
std::string CGLSLGenerator::GenerateFragmentInOutDefine(bool isWebGL1) {
  return isWebGL1 ? "#define IN varying\n#define texture texture2D\n"
                  : "#define IN in\n#define textureCube texture\n#define OUT out\n";
}

// Returns false for a type other than vertex or fragment and leaves text alone. GenerateStage
// fails on that, so its later steps deal with just these two types.
bool CGLSLGenerator::GenerateInOutDefine(uint32 shaderType, bool isWebGL1, std::string& text) {
  if (shaderType == SHADER_TYPE_VERTEX) {
    text = GenerateVertexInOutDefine(isWebGL1);
    return true;
  }
  if (shaderType == SHADER_TYPE_FRAGMENT) {
    text = GenerateFragmentInOutDefine(isWebGL1);
    return true;
  }
  return false;
}

bool CGLSLGenerator::GenerateBuiltinFunctions(std::string& text, uint32 shaderType,
                                              const SASTShaderPassFlags& flags,
                                              const SRenderState& state) {
  // With both flags set the normal kind wins. The -1 goes with a false shadow argument, where the
  // kind is not read.
  const int32 shadowKind = flags.normalShadowMap     ? kShadowKindNormal
                           : flags.varianceShadowMap ? kShadowKindVariance
                                                     : -1;
  AppendGLSLBuiltinFunctions(text, graph, flags.normalShadowMap || flags.varianceShadowMap,
                             shaderType, shadowKind, flags.instanceDataMap,
                             flags.skinMeshAnimation, state.colorSpace);
  return true;
}

bool CGLSLGenerator::OnGenerate(const std::shared_ptr<SAstLUMODescriptor>& shader,
                                const std::vector<uint32>& primitiveAttributes,
                                const LibraryMap& libraryMap,
                                const std::map<std::string, bool>& variantSelection) {
  if (graph == nullptr) {
    return AddError("The graphics-device description is missing.\n");
  }
  if (shader == nullptr) {
    return AddError("The shader descriptor is missing.\n");
  }
  writer.Reset();
  GetCustomShaderDescriptor()->name = shader->name;
  for (const auto& [passType, pass] : shader->passes) {
    if (!WritePass(pass, passType, primitiveAttributes, libraryMap, variantSelection)) {
      return false;
    }
  }
  return true;
}

bool CGLSLGenerator::WritePass(const std::shared_ptr<SASTShaderPassDescriptor>& pass,
                               uint32 passType, const std::vector<uint32>& primitiveAttributes,
                               const LibraryMap& libraryMap,
                               const std::map<std::string, bool>& variantSelection) {
  if (pass == nullptr) {
    return AddError("The shader pass is missing.\n");
  }
  SRenderState state;
  if (!ReadRenderParam(state, pass->renderParam)) {
    return AddError("Failed to generate RenderParam code.\n");
  }
  std::map<std::string, bool> variants;
  if (!ReadShaderVariant(variants, pass->variant) || !CheckVariantNames(*pass)) {
    return AddError("Failed to generate ShaderVariant code.\n");
  }
  // A variant is enabled exactly when the caller selects its name.
  for (auto& [name, enabled] : variants) {
    enabled = variantSelection.count(name) != 0;
  }

  SCustomShaderPassState passState;
  passState.passType = passType;
  passState.renderState = state;
  for (const auto& [shaderType, shader] : pass->shaders) {
    std::shared_ptr<SCustomShaderStage> stage;
    const std::set<std::string> sharedUniforms = SharedUniformNames(*pass, shaderType, graph->IsWebGL1());
    if (!WriteStage(shaderType, shader, *pass, state, variants, primitiveAttributes, libraryMap,
                    sharedUniforms, stage)) {
      return false;
    }
    passState.stages[shaderType] = stage;
  }
  GetCustomShaderDescriptor()->passes.emplace_back(std::move(passState), std::move(variants));
  return true;
}

bool CGLSLGenerator::WriteStage(int32 shaderType, const std::shared_ptr<SASTShader>& shaderIn,
                                const SASTShaderPassDescriptor& pass, const SRenderState& state,
                                const std::map<std::string, bool>& variants,
                                const std::vector<uint32>& primitiveAttributes,
                                const LibraryMap& libraryMap,
                                const std::set<std::string>& sharedUniforms,
                                std::shared_ptr<SCustomShaderStage>& stage) {
  if (shaderType == -1) {
    return AddError("Invalid shader type\n");
  }
  // The stage's additions to the node writer's rules hold until it ends.
  struct SStageRules {
    explicit SStageRules(CGLSLGenerator& generator) : generator(generator) {}
    ~SStageRules() {
      generator.stageFlags = nullptr;
      generator.stageCallsTranspose = false;
      generator.suffixedUniforms.clear();
      generator.stageSuffix.clear();
    }
    SStageRules(const SStageRules&) = delete;
    SStageRules& operator=(const SStageRules&) = delete;
    CGLSLGenerator& generator;
  } stageRules(*this);
  stageFlags = &pass.flags;
  suffixedUniforms = sharedUniforms;
  stageSuffix = "_" + GetCommonCompileParam()->GetShaderTypeName(static_cast<uint32>(shaderType));
  const uint32 type = static_cast<uint32>(shaderType);
  // A pass made by hand may hold no shader record; it then has no blocks.
  const std::shared_ptr<SASTShader> shader = shaderIn ? shaderIn : std::make_shared<SASTShader>();
  const std::shared_ptr<SASTShaderProgram>& program = shader->program;
  bool entryInLibrary = false;
  if (!CheckEntryFunction(type, program.get(), libraryMap, entryInLibrary)) {
    return AddError("Failed to generate Program code.\n");
  }
  if (!CheckStageNames(type, *shader, libraryMap)) {
    return false;
  }
  stage = std::make_shared<SCustomShaderStage>();
  const bool webGL1 = graph->IsWebGL1();

  const std::string versionText = GenerateVersion(webGL1);
  const std::string extensionText = GenerateExtension(graph, type, webGL1);
  std::string inOutText;
  if (!GenerateInOutDefine(type, webGL1, inOutText)) {
    return AddError("Failed to generate InOutDefine code.\n");
  }
  std::string attributeText;
  std::string inputText;
  if (type == SHADER_TYPE_VERTEX) {
    if (!GenerateAttributes(attributeText, stage->attributes, shader->attribute, primitiveAttributes)) {
      return AddError("Failed to generate Attribute code.\n");
    }
  } else if (!GenerateInputs(inputText, stage->inputs, type, shader->input)) {
    return AddError("Failed to generate Input code.\n");
  }
  std::string outputText;
  if (!GenerateOutputs(outputText, stage->outputs, type, webGL1, shader->output)) {
    return AddError("Failed to generate Output code.\n");
  }
  std::string defineText;
  WriteDefines(defineText, program, variants);

  // Each stage is a program of its own: the user names of other stages and
  // passes are not callable in it.
  mapper.ClearUserFunctions();
  GLSLStageUniforms stageUniforms;
  std::string builtinText;
  GenerateBuiltinFunctions(builtinText, type, pass.flags, state);

  std::string libraryText;
  std::string programText;
  {
    // While the programs are written, the sections before them count
    // against the limit, and each library program once it is written.
    CHeldText written(writer, versionText.size() + extensionText.size() + inOutText.size() +
                                  attributeText.size() + inputText.size() + outputText.size() +
                                  defineText.size() + builtinText.size());
    if (program != nullptr) {
      for (const std::string& include : program->includes) {
        const auto library = libraryMap.find(include);
        if (library == libraryMap.end() || library->second == nullptr) {
          continue;
        }
        std::string text;
        if (!GenerateProgram(type, text, stageUniforms, library->second->program, nullptr, state)) {
          return AddError("Failed to generate Program code.\n");
        }
        libraryText += text;
        written.Add(text.size());
      }
    }

    const auto io = std::make_shared<SShaderIO>();
    if (!BuildShaderIO(type, *shader, *io)) {
      return false;
    }
    if (!GenerateProgram(type, programText, stageUniforms, program, io, state)) {
      return AddError("Failed to generate Program code.\n");
    }
  }

  std::string headerText;
  WriteHeader(headerText, type, pass.flags, state, stageUniforms);
  std::string uniformText;
  if (!GenerateUniforms(uniformText, stage->uniforms, stage->samplers, type, shader->uniform,
                        stageUniforms, pass.flags)) {
    return AddError("Failed to generate Uniform code.\n");
  }

  if (stageCallsTranspose) {
    // One overload per matrix size that the stage's text names: every
    // matrix value comes from a declaration or a constructor that names its
    // type.
    const std::string* const named[] = {&attributeText, &inputText,   &outputText, &uniformText,
                                        &builtinText,   &libraryText, &programText};
    const auto names = [&named](const char* type) {
      for (const std::string* text : named) {
        if (HoldsWord(*text, type)) return true;
      }
      return false;
    };
    builtinText += BuildGLSLTransposeFunctions(names("mat2"), names("mat3"), names("mat4"));
  }

  const std::initializer_list<std::string_view> sections = {
      versionText, extensionText, inOutText,   headerText,  defineText,  attributeText,
      inputText,   outputText,    uniformText, builtinText, libraryText, programText};
  std::vector<size_t> sectionEnds;
  sectionEnds.reserve(sections.size());
  size_t total = 0;
  for (std::string_view section : sections) {
    total += section.size();
    sectionEnds.push_back(total);
  }
  // The sections are joined in one append, which the limit refuses whole.
  // The room is reserved first: the sections are in memory already, so even
  // a refused text costs no more than they do once more.
  stage->code.reserve(total);
  if (!writer.Append(stage->code, sections)) {
    return AddError(writer.TooLargeMessage());
  }
  if (!CheckMacroRewrites(stage->code, sectionEnds, variants)) {
    return false;
  }
  // The finished stage counts against the limit for the rest of the run.
  writer.Hold(stage->code.size());
  return true;
}

bool CGLSLGenerator::CheckMacroRewrites(const std::string& code, const std::vector<size_t>& sectionEnds,
                                        const std::map<std::string, bool>& variants) {
  // The section that holds the #define names what the word stands for and
  // which writer fails. The order is the one in which WriteStage joins
  // its sections.
  enum { kHeaderSection = 3, kDefineSection = 4, kAttributeSection = 5, kOutputSection = 7, kUniformSection = 8 };
  SMacroRewriteRules rules;
  rules.keywords = &kGLSLReservedWords;
  rules.keywordSources = GLSL_WORD_430 | GLSL_WORD_430_RESERVED | GLSL_WORD_ES100 | GLSL_WORD_ES100_RESERVED;
  // The defines of these sections stand for variables.
  rules.variableSections =
      (1u << kHeaderSection) | (1u << kAttributeSection) | (1u << kOutputSection) | (1u << kUniformSection);
  SMacroClash clash;
  if (!FindBrokenMacroRewrite(code, sectionEnds, rules, clash)) {
    return true;
  }
  std::string subject = "The name ";
  const char* failureLine = "Failed to generate Program code.\n";
  switch (clash.section) {
    case kDefineSection:
      // The program's one-word defines stand beside the selected variants.
      if (variants.count(clash.name) != 0) {
        subject = "Variant ";
        failureLine = "Failed to generate ShaderVariant code.\n";
      }
      break;
    case kAttributeSection:
      subject = "Attribute ";
      failureLine = "Failed to generate Attribute code.\n";
      break;
    case kOutputSection:
      subject = "Output ";
      failureLine = "Failed to generate Output code.\n";
      break;
    case kHeaderSection:
    case kUniformSection:
      subject = "Uniform ";
      failureLine = "Failed to generate Uniform code.\n";
      break;
    default:
      break;
  }
  AddError(subject + clash.name + " is written as " + WrittenDefine(clash) + ", which would also rewrite " +
           clash.rewritten + ".\n");
  return AddError(failureLine);
}

namespace {

// The name and type word that a uniform block statement declares; false
// for a statement that declares nothing.
bool DeclaredUniform(const SASTNode* node, std::string_view& name, std::string_view& typeWord) {
  while (node != nullptr && (node->type == NODE_STATEMENT || node->type == NODE_DECLARATION ||
                             node->type == NODE_SEMANTIC || node->type == NODE_ASSIGN)) {
    node = node->left.get();
  }
  if (node == nullptr || node->type != NODE_VAR_DECL || node->left == nullptr || node->right == nullptr) {
    return false;
  }
  name = node->right->text;
  typeWord = node->left->text;
  return true;
}

const SASTShaderUniform* UniformBlock(const SASTShaderPassDescriptor& pass, int32 shaderType) {
  const auto shader = pass.shaders.find(shaderType);
  return shader == pass.shaders.end() || shader->second == nullptr ? nullptr : shader->second->uniform.get();
}

}  // namespace

std::set<std::string> CGLSLGenerator::SharedUniformNames(const SASTShaderPassDescriptor& pass, int32 shaderType,
                                                        bool webGL1) const {
  std::set<std::string> shared;
  const int32 otherType = shaderType == SHADER_TYPE_VERTEX ? SHADER_TYPE_FRAGMENT : SHADER_TYPE_VERTEX;
  const SASTShaderUniform* own = UniformBlock(pass, shaderType);
  const SASTShaderUniform* other = UniformBlock(pass, otherType);
  if (own == nullptr || other == nullptr) {
    return shared;
  }
  const CCommonCompileParam& param = *GetCommonCompileParam();
  const auto isSampler = [](uint32 type) { return type == TYPE_SAMPLER2D || type == TYPE_SAMPLERCUBE; };
  // Blocks are short: every name of this stage is looked for among every
  // declaration of the other.
  for (const auto& statement : own->statements) {
    std::string_view name;
    std::string_view typeWord;
    if (!DeclaredUniform(statement.get(), name, typeWord)) continue;
    const uint32 type = param.GetTypeId(std::string(typeWord));
    // A packed value stands in the stage's own block (or array), which the
    // 430 form names per stage; a sampler is a uniform of the program, one
    // for both stages, unless the other stage gives its name another type.
    if (!isSampler(type) && webGL1) continue;
    for (const auto& otherStatement : other->statements) {
      std::string_view otherName;
      std::string_view otherTypeWord;
      if (!DeclaredUniform(otherStatement.get(), otherName, otherTypeWord) || otherName != name) continue;
      const uint32 otherValueType = param.GetTypeId(std::string(otherTypeWord));
      if (!isSampler(type) || (isSampler(otherValueType) && otherValueType != type)) shared.emplace(name);
      break;
    }
  }
  return shared;
}

void CGLSLGenerator::WriteDefines(std::string& text, const std::shared_ptr<SASTShaderProgram>& program,
                                  const std::map<std::string, bool>& variants) {
  // A #define of one name without a value is repeated; one with a value has
  // been expanded by the parser already. The records are kept in a set
  // ordered by address, so the lines are put in name order to make the text
  // the same from run to run.
  std::vector<std::string> lines;
  if (program != nullptr) {
    for (const auto& define : program->defines) {
      if (define == nullptr || define->args.size() != 1 || define->args[0] == nullptr ||
          define->args[0]->type != NODE_IDENTIFIER) {
        continue;
      }
      lines.push_back(writer.GetIndent() + "#" + define->name + " " + define->args[0]->text + "\n");
    }
  }
  std::sort(lines.begin(), lines.end());
  for (const std::string& line : lines) text += line;
  for (const auto& [name, enabled] : variants) {
    if (enabled) writer.LineOf(text, {"#define ", name});
  }
}

// Builds the name tables that the program writer receives as io. An absent block leaves its table
// empty, while an unreadable statement fails the stage. When a name is declared twice, emplace
// keeps the first value.
bool CGLSLGenerator::BuildShaderIO(uint32 shaderType, const SASTShader& shader, SShaderIO& io) {
  const auto enter = [this](const std::vector<std::shared_ptr<SASTNode>>& statements,
                            std::map<std::string, std::shared_ptr<SCustomShaderValue>>& values,
                            bool skipBlendAttributes) {
    for (const auto& statement : statements) {
      std::shared_ptr<SCustomShaderValue> value;
      if (!ReadStatementValue(statement, value)) {
        return false;
      }
      // The check comes after the read, so a blend declaration that cannot be read still fails.
      // Vertex blend indices and weights get no entry in io.
      if (skipBlendAttributes &&
          (value->semantic == static_cast<int32>(VS_BLENDINDEX) ||
           value->semantic == static_cast<int32>(VS_BLENDWEIGHT))) {
        continue;
      }
      values.emplace(value->name, value);
    }
    return true;
  };
  if (shaderType == SHADER_TYPE_VERTEX && shader.attribute != nullptr &&
      !enter(shader.attribute->statements, io.inputs, true)) {
    return false;
  }
  if (shaderType == SHADER_TYPE_FRAGMENT && shader.input != nullptr &&
      !enter(shader.input->statements, io.inputs, false)) {
    return false;
  }
  return shader.output == nullptr || enter(shader.output->statements, io.outputs, false);
}

void CGLSLGenerator::WriteHeader(std::string& text, uint32 shaderType, const SASTShaderPassFlags& flags,
                                 const SRenderState& state, GLSLStageUniforms& stageUniforms) {
  // The prelude names these uniforms by their LUMO names; each line defines
  // such a name as the stage's suffixed uniform, which it also enters.
  const auto defineUniform = [&](const char* name) {
    std::string mapped = name;
    MapBuiltinUniform(mapped, shaderType, stageUniforms);
    if (mapped != name) {
      writer.LineOf(text, {"#define ", name, " ", mapped});
    }
  };
  if (flags.normalShadowMap) {
    if (shaderType == SHADER_TYPE_VERTEX) {
      defineUniform("ZOR_MATRIX_SHADOW_VP");
    } else if (shaderType == SHADER_TYPE_FRAGMENT) {
      defineUniform("ZOR_SHADOWMAP");
      defineUniform("ZOR_SHADOW_PARAM_0");
      defineUniform("ZOR_SHADOW_PARAM_1");
    }
  }
  if (flags.instanceDataMap && shaderType == SHADER_TYPE_VERTEX) {
    defineUniform("ZOR_INSTANCE_DATA_MAP");
    defineUniform("ZOR_INSTANCE_DATA_PARAM_0");
    defineUniform("ZOR_INSTANCE_DATA_PARAM_1");
  }
  writer.Line(text, "#define LUMO_PLATFORM_ZORAVANT");
  if (state.colorSpace == ZOR_COLOR_SPACE_LINEAR) {
    writer.Line(text, "#define LUMO_COLOR_SPACE_IS_LINEAR");
  } else if (state.colorSpace == ZOR_COLOR_SPACE_GAMMA) {
    writer.Line(text, "#define LUMO_COLOR_SPACE_IS_GAMMA");
  }
}

}  // namespace shaderengine
