#include "ProgramGenerator.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "GeneratorCode.h"
#include "GeneratorModel.h"
#include "GeneratorNames.h"
#include "ValidityRandom.h"
#include "support/GoldenOptions.h"

namespace lumovalidity {

namespace {

struct SEngineUniform {
  const char* name;
  EKind kind;
  bool matrix;    // vertex stage only (the GLSL fragment stage declares no engine matrix)
  bool unmapped;  // no ShaderLab counterpart
};

const SEngineUniform kEngineUniforms[] = {
    {"ZOR_MATRIX_W", EKind::Mat4, true, false},
    {"ZOR_MATRIX_V", EKind::Mat4, true, false},
    {"ZOR_MATRIX_P", EKind::Mat4, true, false},
    {"ZOR_MATRIX_INV_W", EKind::Mat4, true, false},
    {"ZOR_MATRIX_INV_V", EKind::Mat4, true, false},
    {"ZOR_MATRIX_INV_P", EKind::Mat4, true, false},
    {"ZOR_MATRIX_SHADOW_VP", EKind::Mat4, true, false},
    {"ZOR_CAMERA_POS", EKind::Vec4, false, false},
    {"ZOR_LIGHT_COLOR", EKind::Vec4, false, false},
    {"ZOR_LIGHT_DIR", EKind::Vec4, false, false},
    {"ZOR_TIME", EKind::Float, false, false},
    {"ZOR_REFLECTION_CUBE", EKind::SamplerCube, false, false},
    {"ZOR_REFLECTIONCUBE_MIPCOUNT", EKind::Float, false, false},
    {"ZOR_LIGHTMAP", EKind::Sampler2D, false, false},
    {"ZOR_LIGHTMAP_ST", EKind::Vec4, false, false},
    {"ZOR_SHADOWMAP", EKind::Sampler2D, false, true},
    {"ZOR_SHADOW_PARAM_0", EKind::Vec4, false, true},
    {"ZOR_SHADOW_PARAM_1", EKind::Vec4, false, true},
    {"ZOR_INSTANCE_DATA_MAP", EKind::Sampler2D, false, true},
    {"ZOR_INSTANCE_DATA_PARAM_0", EKind::Vec4, false, true},
    {"ZOR_INSTANCE_DATA_PARAM_1", EKind::Vec4, false, true},
    {"ZOR_IBL_DIFFUSE_MAP", EKind::SamplerCube, false, false},
    {"ZOR_IBL_SPECULAR_MAP", EKind::SamplerCube, false, false},
    {"ZOR_IBL_SPECULAR_MIPCOUNT", EKind::Float, false, false},
};

struct SAttributeKind {
  const char* semantic;
  EKind kind;
};

const SAttributeKind kAttributes[] = {
    {"VS_NORMAL", EKind::Vec3},      {"VS_TANGENT", EKind::Vec3},     {"VS_COLOR", EKind::Vec4},
    {"VS_COLOR2", EKind::Vec4},      {"VS_UV", EKind::Vec2},          {"VS_UV2", EKind::Vec2},
    {"VS_UV3", EKind::Vec2},         {"VS_INSTANCEID", EKind::Float}, {"VS_BLENDINDEX", EKind::Vec4},
    {"VS_BLENDWEIGHT", EKind::Vec4},
};

const char* const kQueues[] = {
    "Background_Opaque",          "Background_AlphaBlending",   "Geometry_Opaque",          "Geometry_AlphaBlending",
    "GeometryEdge_Opaque",        "GeometryEdge_AlphaBlending", "Geometry_ShadowMap",       "PostGeometry_Opaque",
    "PostGeometry_AlphaBlending", "Foreground_Opaque",          "Foreground_AlphaBlending",
};

SFunction Signature(const char* name, EKind result, std::vector<EKind> params) {
  SFunction function;
  function.name = name;
  function.returnType = Type(result);
  for (EKind kind : params) function.params.push_back(SVariable{"", Type(kind), 0, EOrigin::Parameter, true});
  return function;
}

// The functions of the built-in libraries a program may include.
std::vector<SFunction> TextureLibrary() {
  return {Signature("zorCalcUVTransform", EKind::Vec2, {EKind::Vec2, EKind::Vec4})};
}

std::vector<SFunction> LightingLibrary() {
  const EKind v3 = EKind::Vec3;
  const EKind f = EKind::Float;
  return {
      Signature("zorCalcDiffuseBRDF", v3, {v3, f}),
      Signature("zorCalcSpecularBRDF", v3, {v3, f, f, f, f}),
      Signature("zorCalcFrenelReflection", v3, {v3, f, f}),
      Signature("zorComputeDirectLight", v3, {v3, v3, v3, v3, f, f, v3, v3}),
      Signature("zorEnvBRDFApprox", EKind::Vec2, {f, f}),
      Signature("zorGetIrradiance", v3, {v3, EKind::IVec2}),
      Signature("zorGetRadiance", v3, {v3, f, EKind::IVec2}),
      Signature("zorFresnelSchlickRoughness", v3, {v3, f, f}),
      Signature("zorComputeIndirectLight", v3, {v3, v3, v3, v3, f, f, v3, v3}),
      Signature("zorComputeIBLLight", v3, {v3, v3, v3, v3, f, f}),
  };
}

// Indents every line of a text by the given number of tabs.
std::string IndentLines(const std::string& text, int tabs) {
  std::string result;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    result += std::string(static_cast<size_t>(tabs), '\t') + line + "\n";
  }
  return result;
}

struct SHostLibrary {
  std::string givenName;
  std::string declaredName;
  std::vector<SStruct> structs;
  std::vector<SFunction> functions;
};

class CProgramBuilder {
 public:
  CProgramBuilder(uint64_t seed, const SFeatures& allowed) : random(seed), names(random) {
    seedValue = seed;
    ChooseFeatures(allowed);
  }

  SGeneratedProgram Build();

 private:
  bool Uses(EFeature feature) const { return Has(used, feature); }
  void ChooseFeatures(const SFeatures& allowed);
  std::string InterfaceName(const char* kind, std::set<std::string>& taken);
  std::string MemberName(std::set<std::string>& taken);
  // The name of a variant or of a one-word #define, which the targets write
  // as macros.
  std::string MacroName(const char* kind);
  void AddEngineUniforms(SStageEnvironment& environment, bool library);
  std::string Structs(SStageEnvironment& environment, int count, std::vector<SStruct>& made);
  std::string Functions(CCodeWriter& writer, SStageEnvironment& environment, int count, std::vector<SFunction>* made);
  std::string HostLibrarySource();
  // A library for one stage of pass `index`, whose functions use the
  // stage's inputs and outputs; its names go into library.
  std::string StageLibrarySource(const SStageEnvironment& stage, int index, SHostLibrary& library);
  std::string Pass(int index);
  std::string StageProgram(SStageEnvironment& environment, bool includeHost, bool includeTexture, bool includeLighting,
                           const SHostLibrary* stageLibrary);
  std::string Uniforms(std::vector<SVariable>& uniforms, std::set<std::string>& taken,
                       const std::vector<SVariable>* shareFrom, const std::set<std::string>& interfaceOfStage);

  uint64_t seedValue;
  CRandom random;
  CNamePool names;
  SFeatures used;
  bool hasHostLibrary = false;
  SHostLibrary host;
  std::string hostSource;
  // The libraries of single stages (InterfaceInLibraries), by given name.
  std::vector<std::pair<std::string, std::string>> stageLibraries;
  std::vector<std::string> variantNames;
  std::map<std::string, bool> variantSelection;
  int textureLod = 1;
  std::set<std::string> passInterfaceNames;
};

void CProgramBuilder::ChooseFeatures(const SFeatures& allowed) {
  std::vector<EFeature> candidates;
  for (size_t i = 0; i < static_cast<size_t>(EFeature::Count); ++i) {
    if (allowed.test(i)) candidates.push_back(static_cast<EFeature>(i));
  }
  // Most programs use none or one of the features, so that a fault of one
  // feature does not hide the rest of the program.
  const size_t roll = random.Below(100);
  const size_t count = roll < 40 ? 0 : roll < 75 ? 1 : roll < 92 ? 2 : 3;
  for (size_t i = 0; i < count && !candidates.empty(); ++i) {
    const size_t at = random.Below(candidates.size());
    used.set(static_cast<size_t>(candidates[at]));
    candidates.erase(candidates.begin() + static_cast<long>(at));
  }
}

std::string CProgramBuilder::InterfaceName(const char* kind, std::set<std::string>& taken) {
  if (Uses(EFeature::ReservedNames) && random.Chance(25)) {
    const std::string name = names.Reserved(kind);
    if (taken.insert(name).second) return name;
  }
  if (Uses(EFeature::InterfaceNames) && random.Chance(40)) {
    const std::string& name = random.Pick(PreludeNames());
    if (taken.insert(name).second) return name;
  }
  const std::string name = names.Fresh(kind);
  taken.insert(name);
  return name;
}

std::string CProgramBuilder::MemberName(std::set<std::string>& taken) {
  if (Uses(EFeature::InterfaceNames) && random.Chance(40)) {
    std::vector<std::string> pool(passInterfaceNames.begin(), passInterfaceNames.end());
    for (const std::string& name : PreludeNames()) pool.push_back(name);
    const std::string& name = random.Pick(pool);
    if (taken.insert(name).second) return name;
  }
  if (Uses(EFeature::ReservedNames) && random.Chance(20)) {
    const std::string name = names.Reserved("member");
    if (taken.insert(name).second) return name;
  }
  const std::string name = names.Fresh("member");
  taken.insert(name);
  return name;
}

std::string CProgramBuilder::MacroName(const char* kind) {
  if (Uses(EFeature::ReservedNames) && random.Chance(20)) return names.Reserved(kind);
  if (Uses(EFeature::InterfaceNames) && random.Chance(20)) {
    // A word of the prelude's text, which the macro would delete there.
    const std::string& name = random.Pick(PreludeNames());
    if (!names.IsUsed(name)) {
      names.Claim(name);
      return name;
    }
  }
  return names.Fresh(kind);
}

void CProgramBuilder::AddEngineUniforms(SStageEnvironment& environment, bool library) {
  for (const SEngineUniform& uniform : kEngineUniforms) {
    if (uniform.unmapped && !Uses(EFeature::UnmappedEngineUniforms)) continue;
    if (uniform.matrix && (library || environment.stage == EStage::Fragment) &&
        !Uses(EFeature::FragmentEngineMatrices)) {
      continue;
    }
    // A few of them per stage, so that the stage's own names get picked too.
    if (!random.Chance(45)) continue;
    environment.globals.push_back(SVariable{uniform.name, Type(uniform.kind), 0, EOrigin::BuiltinUniform, false});
  }
}

std::string CProgramBuilder::Structs(SStageEnvironment& environment, int count, std::vector<SStruct>& made) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    SStruct record;
    record.name = Uses(EFeature::ReservedNames) && random.Chance(15) ? names.Reserved("struct") : names.Fresh("Struct");
    std::set<std::string> taken;
    const int members = random.Range(1, 4);
    CCodeWriter typer(random, used, environment, names);
    for (int m = 0; m < members; ++m) {
      SStructMember member;
      member.type = typer.RandomValueType(true, true);
      member.name = MemberName(taken);
      record.members.push_back(member);
    }
    text += "struct " + record.name + "\n{\n";
    for (const SStructMember& member : record.members) {
      text += "\t" + TypeWord(member.type, environment.structs) + " " + member.name + ";\n";
    }
    text += "};\n";
    environment.structs.push_back(record);
    made.push_back(record);
  }
  return text;
}

std::string CProgramBuilder::Functions(CCodeWriter& writer, SStageEnvironment& environment, int count,
                                       std::vector<SFunction>* made) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    SFunction function;
    function.returnType = random.Chance(15) ? Type(EKind::Void) : writer.RandomValueType(true, true);
    // An overload of an earlier function of this program: the same name and
    // result, another number of parameters.
    const SFunction* overloaded = nullptr;
    if (made != nullptr && !made->empty() && random.Chance(20)) overloaded = &(*made)[random.Below(made->size())];
    int paramCount = random.Range(0, 3);
    if (overloaded != nullptr) {
      paramCount = 0;
      for (const SFunction& earlier : *made) {
        if (earlier.name == overloaded->name)
          paramCount = std::max(paramCount, static_cast<int>(earlier.params.size()) + 1);
      }
    }
    if (overloaded != nullptr) {
      function.name = overloaded->name;
      function.returnType = overloaded->returnType;
    } else {
      function.name =
          Uses(EFeature::ReservedNames) && random.Chance(25) ? names.Reserved("function") : names.Fresh("fn");
    }
    std::set<std::string> paramNames;
    for (int p = 0; p < paramCount; ++p) {
      SVariable param;
      param.origin = EOrigin::Parameter;
      param.type = writer.RandomValueType(true, true);
      if (Uses(EFeature::SamplerParameters) && random.Chance(25)) {
        param.type = Type(random.Chance(60) ? EKind::Sampler2D : EKind::SamplerCube);
        param.writable = false;
      }
      param.name = Uses(EFeature::InterfaceNames) && random.Chance(30)  ? random.Pick(PreludeNames())
                   : Uses(EFeature::ReservedNames) && random.Chance(15) ? names.Reserved("param")
                                                                        : names.Fresh("param");
      if (!paramNames.insert(param.name).second) param.name = names.Fresh("param");
      paramNames.insert(param.name);
      function.params.push_back(param);
    }
    // Registered before its body is written: it may be called by later code.
    text += writer.Function(function, false) + "\n";
    environment.functions.push_back(function);
    if (made != nullptr) made->push_back(function);
  }
  return text;
}

std::string CProgramBuilder::HostLibrarySource() {
  SStageEnvironment environment;
  environment.stage = EStage::Vertex;
  environment.isLibrary = true;
  AddEngineUniforms(environment, true);
  std::string body = Structs(environment, random.Range(0, 2), host.structs);
  CCodeWriter writer(random, used, environment, names);
  body += Functions(writer, environment, random.Range(1, 3), &host.functions);
  return "#version 1\n\nlumolib \"" + host.declaredName + "\"\n{\n" + IndentLines(body, 1) + "}\n";
}

std::string CProgramBuilder::StageLibrarySource(const SStageEnvironment& stage, int index, SHostLibrary& library) {
  library.givenName = "GenStage" + std::to_string(seedValue % 1000) + "_" + std::to_string(index);
  library.declaredName = "Gen/Stage" + std::to_string(seedValue % 1000) + "_" + std::to_string(index);
  SStageEnvironment environment;
  environment.stage = stage.stage;
  environment.isLibrary = true;
  environment.seesInterface = true;
  environment.textureLod = stage.textureLod;
  environment.inputs = stage.inputs;
  environment.outputs = stage.outputs;
  AddEngineUniforms(environment, true);
  CCodeWriter writer(random, used, environment, names);
  const std::string body = Functions(writer, environment, random.Range(1, 2), &library.functions);
  return "#version 1\n\nlumolib \"" + library.declaredName + "\"\n{\n" + IndentLines(body, 1) + "}\n";
}

std::string CProgramBuilder::Uniforms(std::vector<SVariable>& uniforms, std::set<std::string>& taken,
                                      const std::vector<SVariable>* shareFrom,
                                      const std::set<std::string>& interfaceOfStage) {
  std::string text;
  if (shareFrom != nullptr && !shareFrom->empty() && Uses(EFeature::SharedUniforms)) {
    for (const SVariable& shared : *shareFrom) {
      // Not when the name is one of this stage's inputs or outputs.
      if (!random.Chance(60) || interfaceOfStage.count(shared.name) != 0) continue;
      taken.insert(shared.name);
      uniforms.push_back(shared);
    }
  }
  const int count = random.Range(0, 4);
  for (int i = 0; i < count; ++i) {
    static const EKind kKinds[] = {EKind::Float,       EKind::Vec4, EKind::Sampler2D,
                                   EKind::SamplerCube, EKind::Vec4, EKind::Float};
    SVariable uniform;
    uniform.type = Type(kKinds[random.Below(6)]);
    uniform.name = InterfaceName("uniform", taken);
    uniform.origin = EOrigin::Uniform;
    uniform.writable = false;
    uniforms.push_back(uniform);
  }
  CRandom& r = random;
  for (const SVariable& uniform : uniforms) {
    std::string line = "\t\t\t" +
                       std::string(uniform.type.kind == EKind::Float       ? "float"
                                   : uniform.type.kind == EKind::Vec4      ? "vec4"
                                   : uniform.type.kind == EKind::Sampler2D ? (r.Chance(25) ? "Texture2D" : "sampler2D")
                                                                           : "samplerCube") +
                       " " + uniform.name;
    if (uniform.type.kind == EKind::Float && r.Chance(60)) line += " = 0.5";
    if (uniform.type.kind == EKind::Vec4 && r.Chance(60))
      line += r.Chance(50) ? " = vec4(1.0)" : " = vec4(1.0, 0.5, 0.25, 1.0)";
    text += line + ";\n";
  }
  return text;
}

std::string CProgramBuilder::StageProgram(SStageEnvironment& environment, bool includeHost, bool includeTexture,
                                          bool includeLighting, const SHostLibrary* stageLibrary) {
  std::string head;
  if (stageLibrary != nullptr) {
    head += "#include \"" + stageLibrary->declaredName + "\"\n";
    for (const SFunction& function : stageLibrary->functions) environment.functions.push_back(function);
  }
  if (includeTexture) {
    head += "#include \"LUMOCore/Texture\"\n";
    environment.texture = true;
    for (const SFunction& function : TextureLibrary()) environment.functions.push_back(function);
  }
  if (includeLighting) {
    head += "#include \"LUMOCore/Lighting\"\n";
    environment.lighting = true;
    for (const SFunction& function : LightingLibrary()) environment.functions.push_back(function);
  }
  if (includeHost) {
    head += "#include \"" + host.declaredName + "\"\n";
    for (const SStruct& record : host.structs) environment.structs.push_back(record);
    for (const SFunction& function : host.functions) environment.functions.push_back(function);
  }
  // One-word defines reappear in the output; #ifdef lines may test them.
  if (random.Chance(50)) {
    const std::string flag = MacroName("FLAG");
    head += "#define " + flag + "\n";
    environment.conditionNames.push_back(flag);
  }
  for (const std::string& variant : variantNames) environment.conditionNames.push_back(variant);
  environment.conditionNames.push_back("LUMO_PLATFORM_UNITY");
  if (random.Chance(40)) {
    SMacro macro{names.Fresh("K"), false};
    head += "#define " + macro.name + " 1.25\n";
    environment.macros.push_back(macro);
  }
  if (random.Chance(40)) {
    SMacro macro{names.Fresh("M"), true};
    const std::string a = names.Fresh("p");
    const std::string b = names.Fresh("q");
    head += "#define " + macro.name + "(" + a + ", " + b + ") " + a + " * " + b + " + 0.5\n";
    environment.macros.push_back(macro);
  }
  if (random.Chance(20)) head += "#pragma precision highp float\n";
  if (random.Chance(10)) head += "#pragma precision mediump vec4\n";
  CCodeWriter writer(random, used, environment, names);
  std::string body;
  const int globals = random.Range(0, 2);
  for (int i = 0; i < globals; ++i) {
    SVariable global;
    global.type = writer.RandomValueType(false, true);
    global.name = Uses(EFeature::ReservedNames) && random.Chance(20) ? names.Reserved("global") : names.Fresh("global");
    global.origin = EOrigin::Global;
    global.writable = Uses(EFeature::GlobalWrites);
    body += TypeWord(global.type, environment.structs) + " " + global.name + " = " +
            writer.ConstantExpression(global.type) + ";\n";
    environment.globals.push_back(global);
  }
  std::vector<SStruct> madeStructs;
  body += Structs(environment, random.Range(0, 2), madeStructs);
  std::vector<SFunction> madeFunctions;
  body += Functions(writer, environment, random.Range(0, 3), &madeFunctions);
  SFunction main;
  main.name = "main";
  main.returnType = Type(EKind::Void);
  body += writer.Function(main, true);
  const char* stage = environment.stage == EStage::Vertex ? "vertex" : "fragment";
  return "\t\tshader " + std::string(stage) + "\n\t\t{\n" + IndentLines(head + body, 3) + "\t\t}\n";
}

std::string CProgramBuilder::Pass(int index) {
  passInterfaceNames.clear();
  std::vector<std::string> items;
  bool shadow = false;
  bool instancing = false;
  bool skinning = false;
  std::string pragmas;
  if (random.Chance(15)) {
    pragmas += "\t\t#pragma lumo_enabled_extension normal_shadowmap\n";
    shadow = true;
  }
  if (random.Chance(12)) {
    pragmas += "\t\t#pragma lumo_enabled_extension instance_data_map\n";
    instancing = true;
  }
  if (random.Chance(12)) {
    pragmas += "\t\t#pragma lumo_enabled_extension skinmesh_animation\n";
    skinning = true;
  }
  if (!pragmas.empty()) items.push_back(pragmas);

  if (random.Chance(60)) {
    std::string block = "\t\trenderparam\n\t\t{\n";
    if (random.Chance(50))
      block += std::string("\t\t\tbool zor_z_write = ") + (random.Chance(50) ? "true" : "false") + ";\n";
    if (random.Chance(50)) {
      static const char* const kCull[] = {"ZOR_CULL_NONE", "ZOR_CULL_BACK", "ZOR_CULL_FRONT"};
      block += std::string("\t\t\tint zor_cull_mode = ") + kCull[random.Below(3)] + ";\n";
    }
    if (random.Chance(50)) {
      static const char* const kDepth[] = {"ZOR_DEPTH_FUNC_LESS",    "ZOR_DEPTH_FUNC_EQUAL",    "ZOR_DEPTH_FUNC_LEQUAL",
                                           "ZOR_DEPTH_FUNC_GREATER", "ZOR_DEPTH_FUNC_NOTEQUAL", "ZOR_DEPTH_FUNC_GEQUAL",
                                           "ZOR_DEPTH_FUNC_ALWAYS"};
      block += std::string("\t\t\tint zor_depth_func = ") + kDepth[random.Below(7)] + ";\n";
    }
    if (random.Chance(30))
      block += "\t\t\tint zor_render_queue_offset = " + std::to_string(random.Range(-3, 5)) + ";\n";
    if (random.Chance(50)) {
      block += std::string("\t\t\tint zor_color_space = ") +
               (random.Chance(50) ? "ZOR_COLOR_SPACE_LINEAR" : "ZOR_COLOR_SPACE_GAMMA") + ";\n";
    }
    items.push_back(block + "\t\t}\n");
  }
  variantNames.clear();
  if (random.Chance(40)) {
    std::string block = "\t\tvariant\n\t\t{\n";
    const int count = random.Range(1, 3);
    for (int i = 0; i < count; ++i) {
      const std::string name = MacroName("VARIANT");
      variantNames.push_back(name);
      block += "\t\t\tint " + name + " = " + (random.Chance(50) ? "1" : "0") + ";\n";
      if (random.Chance(50)) variantSelection[name] = true;
    }
    items.push_back(block + "\t\t}\n");
  }

  // Vertex attributes.
  SStageEnvironment vertex;
  vertex.stage = EStage::Vertex;
  vertex.shadow = shadow;
  vertex.instancing = instancing;
  vertex.skinning = skinning;
  vertex.textureLod = textureLod;
  std::set<std::string> vertexNames;
  std::string attributes = "\t\tattribute\n\t\t{\n";
  std::string positionName;
  if (random.Chance(92)) {
    positionName = InterfaceName("position", vertexNames);
    attributes += "\t\t\tvec3 " + positionName + " : VS_POSITION;\n";
    vertex.inputs.push_back(SVariable{positionName, Type(EKind::Vec3), 0, EOrigin::Input, false});
  }
  for (const SAttributeKind& attribute : kAttributes) {
    const bool blend = std::string(attribute.semantic).find("BLEND") != std::string::npos;
    if (!random.Chance(blend ? (skinning ? 70 : 10) : 30)) continue;
    const std::string name = InterfaceName("attribute", vertexNames);
    attributes +=
        "\t\t\t" + TypeWord(Type(attribute.kind), vertex.structs) + " " + name + " : " + attribute.semantic + ";\n";
    vertex.inputs.push_back(SVariable{name, Type(attribute.kind), 0, EOrigin::Input, false});
  }
  items.push_back(attributes + "\t\t}\n");

  // Vertex outputs and the fragment inputs that read them.
  std::string vertexOutputs = "\t\toutput vertex\n\t\t{\n";
  std::vector<SVariable> varyings;
  std::set<std::string> varyingNames = vertexNames;
  const std::string clipName = InterfaceName("clip", varyingNames);
  vertexOutputs += "\t\t\tvec4 " + clipName + " : VS_OUT_POSITION;\n";
  vertex.outputs.push_back(SVariable{clipName, Type(EKind::Vec4), 0, EOrigin::Output, true});
  const int varyingCount = random.Range(0, 4);
  for (int i = 0; i < varyingCount; ++i) {
    static const EKind kKinds[] = {EKind::Float, EKind::Vec2, EKind::Vec3, EKind::Vec4};
    EKind kind = kKinds[random.Below(4)];
    if (Uses(EFeature::IntegerVaryings) && random.Chance(40)) kind = random.Chance(50) ? EKind::Int : EKind::IVec2;
    const std::string name = InterfaceName("varying", varyingNames);
    vertexOutputs += "\t\t\t" + TypeWord(Type(kind), vertex.structs) + " " + name + ";\n";
    const SVariable varying{name, Type(kind), 0, EOrigin::Output, true};
    vertex.outputs.push_back(varying);
    varyings.push_back(varying);
  }
  items.push_back(vertexOutputs + "\t\t}\n");

  SStageEnvironment fragment;
  fragment.stage = EStage::Fragment;
  fragment.shadow = shadow;
  fragment.textureLod = textureLod;
  std::string fragmentInputs = "\t\tinput fragment\n\t\t{\n";
  std::vector<SVariable> shuffled = varyings;
  for (size_t i = shuffled.size(); i > 1; --i) std::swap(shuffled[i - 1], shuffled[random.Below(i)]);
  std::set<std::string> fragmentNames;
  for (const SVariable& varying : shuffled) {
    if (!random.Chance(80)) continue;
    fragmentInputs += "\t\t\t" + TypeWord(varying.type, fragment.structs) + " " + varying.name + ";\n";
    fragment.inputs.push_back(SVariable{varying.name, varying.type, 0, EOrigin::Input, false});
    fragmentNames.insert(varying.name);
  }
  if (!fragment.inputs.empty() || random.Chance(50)) items.push_back(fragmentInputs + "\t\t}\n");

  std::string fragmentOutputs = "\t\toutput fragment\n\t\t{\n";
  if (random.Chance(95)) {
    const std::string name = InterfaceName("color", fragmentNames);
    fragmentOutputs += "\t\t\tvec4 " + name + " : FS_COLOR;\n";
    fragment.outputs.push_back(SVariable{name, Type(EKind::Vec4), 0, EOrigin::Output, true});
  }
  if (Uses(EFeature::MultipleColorOutputs) && random.Chance(70)) {
    const int count = random.Range(1, 2);
    for (int i = 1; i <= count; ++i) {
      const std::string name = InterfaceName("target", fragmentNames);
      fragmentOutputs += "\t\t\tvec4 " + name + " : FS_COLOR" + std::to_string(i) + ";\n";
      fragment.outputs.push_back(SVariable{name, Type(EKind::Vec4), 0, EOrigin::Output, true});
    }
  }
  if (Uses(EFeature::DepthOutput) && random.Chance(70)) {
    const std::string name = InterfaceName("depth", fragmentNames);
    fragmentOutputs += "\t\t\tfloat " + name + " : FS_DEPTH;\n";
    fragment.outputs.push_back(SVariable{name, Type(EKind::Float), 0, EOrigin::Output, true});
  }
  items.push_back(fragmentOutputs + "\t\t}\n");
  for (const SVariable& variable : vertex.inputs) passInterfaceNames.insert(variable.name);
  for (const SVariable& variable : vertex.outputs) passInterfaceNames.insert(variable.name);
  for (const SVariable& variable : fragment.outputs) passInterfaceNames.insert(variable.name);

  // Uniforms.
  std::vector<SVariable> vertexUniforms;
  std::vector<SVariable> fragmentUniforms;
  std::set<std::string> vertexUniformNames = varyingNames;
  std::set<std::string> fragmentUniformNames = fragmentNames;
  for (const SVariable& variable : fragment.outputs) fragmentUniformNames.insert(variable.name);
  // The two stages' uniforms share one Cg program: one name stands for one
  // uniform there (shared uniforms keep their type).
  const std::string vertexUniformText = Uniforms(vertexUniforms, vertexUniformNames, nullptr, varyingNames);
  if (!Uses(EFeature::UniformTypeClash)) {
    for (const SVariable& variable : vertexUniforms) fragmentUniformNames.insert(variable.name);
  }
  std::set<std::string> fragmentInterface = fragmentNames;
  for (const SVariable& variable : fragment.outputs) fragmentInterface.insert(variable.name);
  const std::string fragmentUniformText =
      Uniforms(fragmentUniforms, fragmentUniformNames, &vertexUniforms, fragmentInterface);
  if (!vertexUniformText.empty() || random.Chance(20)) {
    items.push_back("\t\tuniform vertex\n\t\t{\n" + vertexUniformText + "\t\t}\n");
  } else {
    vertexUniforms.clear();
  }
  if (!fragmentUniformText.empty() || random.Chance(20)) {
    items.push_back("\t\tuniform fragment\n\t\t{\n" + fragmentUniformText + "\t\t}\n");
  } else {
    fragmentUniforms.clear();
  }
  for (const SVariable& variable : vertexUniforms) {
    vertex.globals.push_back(variable);
    passInterfaceNames.insert(variable.name);
  }
  for (const SVariable& variable : fragmentUniforms) {
    fragment.globals.push_back(variable);
    passInterfaceNames.insert(variable.name);
  }
  AddEngineUniforms(vertex, false);
  AddEngineUniforms(fragment, false);

  // Libraries: each in one stage of the pass (a library in both stages is
  // written twice into the one ShaderLab program).
  const bool hostInVertex = hasHostLibrary && random.Chance(40);
  const bool hostInFragment =
      hasHostLibrary && (hostInVertex ? Uses(EFeature::LibraryInBothStages) && random.Chance(60) : random.Chance(50));
  const bool textureInVertex = random.Chance(25);
  const bool textureInFragment =
      textureInVertex ? Uses(EFeature::LibraryInBothStages) && random.Chance(50) : random.Chance(20);
  const bool lightingInVertex = Uses(EFeature::FragmentFunctionsInVertex) && random.Chance(40);
  const bool lightingInFragment =
      lightingInVertex ? Uses(EFeature::LibraryInBothStages) && random.Chance(50) : random.Chance(30);

  // A library of one stage that reads the stage's inputs and writes its
  // outputs (its engine uniforms are the library's own pick).
  SHostLibrary stageLibrary;
  const bool hasStageLibrary = Uses(EFeature::InterfaceInLibraries) && random.Chance(70);
  const bool stageLibraryInVertex = hasStageLibrary && random.Chance(50);
  if (hasStageLibrary) {
    const std::string source = StageLibrarySource(stageLibraryInVertex ? vertex : fragment, index, stageLibrary);
    stageLibraries.emplace_back(stageLibrary.givenName, source);
  }
  const std::string vertexProgram = StageProgram(vertex, hostInVertex, textureInVertex, lightingInVertex,
                                                 hasStageLibrary && stageLibraryInVertex ? &stageLibrary : nullptr);
  const std::string fragmentProgram =
      StageProgram(fragment, hostInFragment, textureInFragment, lightingInFragment,
                   hasStageLibrary && !stageLibraryInVertex ? &stageLibrary : nullptr);
  items.push_back(vertexProgram);
  items.push_back(fragmentProgram);

  // Pass items may come in any order; a shader block's macros reach the
  // blocks after it, which name nothing they define.
  for (size_t i = items.size(); i > 1; --i) {
    if (random.Chance(30)) std::swap(items[i - 1], items[random.Below(i)]);
  }
  std::string text = "\tpass " + std::string(kQueues[random.Below(sizeof(kQueues) / sizeof(kQueues[0]))]) + "\n\t{\n";
  for (size_t i = 0; i < items.size(); ++i) {
    if (i != 0) text += "\n";
    text += items[i];
  }
  return text + "\t}\n";
}

SGeneratedProgram CProgramBuilder::Build() {
  SGeneratedProgram program;
  program.seed = seedValue;
  textureLod = random.Chance(80) ? 1 : 0;
  if (random.Chance(30)) {
    hasHostLibrary = true;
    host.givenName = "GenLib" + std::to_string(seedValue % 1000);
    host.declaredName = "Gen/Lib" + std::to_string(seedValue % 1000);
    hostSource = HostLibrarySource();
    program.libraries.emplace_back(host.givenName, hostSource);
  }
  const int passes = random.Range(1, 3);
  std::string body;
  for (int i = 0; i < passes; ++i) {
    if (i != 0) body += "\n";
    body += Pass(i);
  }
  for (const auto& library : stageLibraries) program.libraries.push_back(library);
  std::string header = "// validity-seed: " + std::to_string(seedValue) + "\n// validity-features:";
  for (size_t i = 0; i < static_cast<size_t>(EFeature::Count); ++i) {
    if (used.test(i)) header += std::string(" ") + FeatureName(static_cast<EFeature>(i));
  }
  header += "\n// glsl-variants:";
  for (const auto& [name, enabled] : variantSelection) {
    if (enabled) header += " " + name;
  }
  header += "\n// glsl-texture-lod: " + std::to_string(textureLod) + "\n";
  program.source = header + "#version 1\n\nlumo \"Validity/Seed" + std::to_string(seedValue) + "\"\n{\n" + body + "}\n";
  program.variantSelection = variantSelection;
  program.textureLod = textureLod;
  program.used = used;
  return program;
}

}  // namespace

SGeneratedProgram GenerateProgram(uint64_t seed, const SFeatures& allowed) {
  CProgramBuilder builder(seed, allowed);
  return builder.Build();
}

void ReadProgramOptions(const std::string& source, std::map<std::string, bool>& variantSelection, int& textureLod) {
  lumotest::ReadGlslOptions(source, variantSelection, textureLod);
}

}  // namespace lumovalidity
