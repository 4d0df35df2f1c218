#include "GeneratorCode.h"

#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace lumovalidity {

namespace {

const char* const kFloatLiterals[] = {"0.5",  "1.0",   "2.0", "0.25", "1.5", "3.0",
                                      "0.75", "0.125", "4.0", "0.1",  "2.5", "0.05"};
const char* const kDivisorLiterals[] = {"2.0", "4.0", "0.5", "3.0", "1.5"};

const char* Word(EKind kind) {
  switch (kind) {
    case EKind::Float:
      return "float";
    case EKind::Vec2:
      return "vec2";
    case EKind::Vec3:
      return "vec3";
    case EKind::Vec4:
      return "vec4";
    case EKind::Int:
      return "int";
    case EKind::IVec2:
      return "ivec2";
    case EKind::IVec3:
      return "ivec3";
    case EKind::IVec4:
      return "ivec4";
    case EKind::Bool:
      return "bool";
    case EKind::Mat2:
      return "mat2";
    case EKind::Mat3:
      return "mat3";
    case EKind::Mat4:
      return "mat4";
    case EKind::Sampler2D:
      return "sampler2D";
    case EKind::SamplerCube:
      return "samplerCube";
    case EKind::Void:
      return "void";
    case EKind::Struct:
      return "";
  }
  return "";
}

std::string Join(const std::vector<std::string>& parts, const char* separator) {
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i != 0) text += separator;
    text += parts[i];
  }
  return text;
}

}  // namespace

// A piece of a generated text: fixed, or drawn from the random source.
struct SPiece {
  SPiece(const char* fixed) : text(fixed) {}
  SPiece(std::string fixed) : text(std::move(fixed)) {}
  template <class TDraw, class = decltype(std::declval<TDraw&>()())>
  SPiece(TDraw draw) : draw(std::move(draw)) {}
  std::string text;
  std::function<std::string()> draw;
};

// The pieces joined in order, the drawn ones drawn from the last to the
// first: one order on every compiler (the operands of a chain of + have
// none), the one the programs of the kept seeds were made with.
std::string Drawn(std::initializer_list<SPiece> pieces) {
  std::vector<std::string> texts(pieces.size());
  size_t at = pieces.size();
  for (auto piece = std::rbegin(pieces); piece != std::rend(pieces); ++piece) {
    --at;
    texts[at] = piece->draw ? piece->draw() : piece->text;
  }
  std::string joined;
  for (const std::string& text : texts) joined += text;
  return joined;
}

std::string TypeWord(const SType& type, const std::vector<SStruct>& structs) {
  if (type.kind == EKind::Struct) return structs.at(static_cast<size_t>(type.structId)).name;
  return Word(type.kind);
}

CCodeWriter::CCodeWriter(CRandom& random, const SFeatures& features, SStageEnvironment& environment, CNamePool& names)
    : random(random), features(features), environment(environment), names(names) {}

SType CCodeWriter::RandomValueType(bool allowStructs, bool allowMatrices) {
  struct SChoice {
    EKind kind;
    int weight;
  };
  static const SChoice kChoices[] = {
      {EKind::Float, 20}, {EKind::Vec2, 10}, {EKind::Vec3, 12}, {EKind::Vec4, 14}, {EKind::Int, 7},
      {EKind::IVec2, 3},  {EKind::Bool, 4},  {EKind::Mat2, 3},  {EKind::Mat3, 3},  {EKind::Mat4, 4},
  };
  const bool structs = allowStructs && !environment.structs.empty();
  int total = structs ? 8 : 0;
  for (const SChoice& choice : kChoices) {
    if (allowMatrices || !IsMatrix(choice.kind)) total += choice.weight;
  }
  int pick = static_cast<int>(random.Below(static_cast<size_t>(total)));
  for (const SChoice& choice : kChoices) {
    if (!allowMatrices && IsMatrix(choice.kind)) continue;
    if (pick < choice.weight) return Type(choice.kind);
    pick -= choice.weight;
  }
  return SType{EKind::Struct, static_cast<int>(random.Below(environment.structs.size()))};
}

// ---------------------------------------------------------------- accesses

void CCodeWriter::AddAccessesOf(std::vector<SAccess>& accesses, const std::string& text, const SType& type,
                                int arraySize, bool writable, bool tracked, bool cameraPosition, int depth) {
  if (arraySize > 0) {
    const std::string element = text + "[" + std::to_string(random.Below(static_cast<size_t>(arraySize))) + "]";
    AddAccessesOf(accesses, element, type, 0, writable, tracked, false, depth);
    return;
  }
  if (!cameraPosition || Allowed(EFeature::CameraPositionValue)) {
    accesses.push_back(SAccess{text, type, writable, tracked, false});
  }
  const EKind kind = type.kind;
  if (IsFloatVector(kind) || IsIntVector(kind)) {
    const int size = Size(kind);
    const bool xyzOnly = cameraPosition && !Allowed(EFeature::CameraPositionValue);
    const int available = xyzOnly ? 3 : size;
    for (int count = 1; count <= 4; ++count) {
      if (writable && count > available) break;
      const EKind result = IsIntVector(kind) ? IntVector(count) : FloatVector(count);
      accesses.push_back(
          SAccess{text + "." + Swizzle(size, count, writable, xyzOnly), Type(result), writable, true, false});
    }
  } else if (IsMatrix(kind) && (tracked || Allowed(EFeature::UntrackedMatrixProducts))) {
    const int size = Size(kind);
    const std::string column = text + "[" + std::to_string(random.Below(static_cast<size_t>(size))) + "]";
    accesses.push_back(SAccess{column, Type(FloatVector(size)), writable, true, true});
    if (!writable || Allowed(EFeature::MatrixColumnUpdates)) {
      accesses.push_back(
          SAccess{column + "." + Swizzle(size, 1, true, false), Type(EKind::Float), writable, true, writable});
    }
    accesses.push_back(SAccess{column + "[" + std::to_string(random.Below(static_cast<size_t>(size))) + "]",
                               Type(EKind::Float), writable, true, false});
  } else if (kind == EKind::Struct && depth < 2) {
    const SStruct& record = environment.structs.at(static_cast<size_t>(type.structId));
    for (const SStructMember& member : record.members) {
      AddAccessesOf(accesses, text + "." + member.name, member.type, 0, writable, false, false, depth + 1);
    }
  }
}

void CCodeWriter::CollectAccesses(std::vector<SAccess>& accesses, bool forWriting) {
  std::set<std::string> seen;
  const auto add = [&](const SVariable& variable) {
    if (!seen.insert(variable.name).second) return;  // hidden by an inner declaration
    const bool writable = variable.writable;
    if (forWriting && !writable) return;
    // The ShaderLab writer knows locals, parameters and the engine's
    // matrices inside functions as matrices; globals and uniforms it does not.
    const bool tracked = variable.origin == EOrigin::Local || variable.origin == EOrigin::Parameter ||
                         variable.origin == EOrigin::BuiltinUniform;
    AddAccessesOf(accesses, variable.name, variable.type, variable.arraySize, writable, tracked,
                  variable.name == "ZOR_CAMERA_POS", 0);
  };
  for (size_t scope = scopes.size(); scope-- > 0;) {
    for (size_t i = scopes[scope].size(); i-- > 0;) add(scopes[scope][i]);
  }
  if (interfaceVisible) {
    for (const SVariable& variable : environment.outputs) add(variable);
    for (const SVariable& variable : environment.inputs) add(variable);
  }
  for (const SVariable& variable : environment.globals) add(variable);
}

bool CCodeWriter::PickAccess(const SType& type, bool forWriting, std::string& out, bool mustBeTracked) {
  std::vector<SAccess> accesses;
  CollectAccesses(accesses, forWriting);
  std::vector<const SAccess*> matching;
  for (const SAccess& access : accesses) {
    if (access.type != type) continue;
    if (mustBeTracked && !access.trackedMatrix) continue;
    matching.push_back(&access);
  }
  if (matching.empty()) return false;
  out = matching[random.Below(matching.size())]->text;
  return true;
}

// ------------------------------------------------------------- expressions

std::string CCodeWriter::Swizzle(int fromSize, int toSize, bool distinct, bool xyzOnly) {
  const char* letters = random.Chance(50) ? "xyzw" : "rgba";
  const int available = xyzOnly ? std::min(fromSize, 3) : fromSize;
  std::string text;
  std::vector<int> left;
  for (int i = 0; i < available; ++i) left.push_back(i);
  for (int i = 0; i < toSize; ++i) {
    if (distinct) {
      const size_t at = random.Below(left.size());
      text += letters[left[at]];
      left.erase(left.begin() + static_cast<long>(at));
    } else {
      text += letters[random.Below(static_cast<size_t>(available))];
    }
  }
  return text;
}

std::string CCodeWriter::Literal(EKind kind) {
  switch (kind) {
    case EKind::Float:
      return kFloatLiterals[random.Below(sizeof(kFloatLiterals) / sizeof(kFloatLiterals[0]))];
    case EKind::Int:
      return std::to_string(random.Range(0, 7));
    case EKind::Bool:
      return random.Chance(50) ? "true" : "false";
    case EKind::IVec2:
      if (random.Chance(30)) return "ivec2(" + Literal(EKind::Int) + ")";
      return Drawn({"ivec2(", [&] { return Literal(EKind::Int); }, ", ", [&] { return Literal(EKind::Int); }, ")"});
    default:
      break;
  }
  if (IsFloatVector(kind) || IsMatrix(kind)) {
    const int count = IsMatrix(kind) ? Size(kind) * Size(kind) : Size(kind);
    if (random.Chance(40) || count > 4) return std::string(Word(kind)) + "(" + Literal(EKind::Float) + ")";
    std::vector<std::string> parts;
    for (int i = 0; i < count; ++i) parts.push_back(Literal(EKind::Float));
    return std::string(Word(kind)) + "(" + Join(parts, ", ") + ")";
  }
  return "";
}

std::string CCodeWriter::Constructor(EKind kind, int depth) {
  if (kind == EKind::Float) {
    if (random.Chance(50)) return "float(" + Expression(Type(EKind::Int), depth - 1) + ")";
    return "float(" + Expression(Type(EKind::Float), depth - 1) + ")";
  }
  if (IsFloatVector(kind)) {
    const int size = Size(kind);
    const size_t form = random.Below(10);
    if (form < 3) {
      // One argument fills every component.
      if (form == 0 && Allowed(EFeature::OneArgumentVectorConstructors)) {
        return std::string(Word(kind)) + "(" + Expression(Type(FloatVector(random.Range(size, 4))), depth - 1) + ")";
      }
      const EKind scalar = random.Chance(25) ? EKind::Int : EKind::Float;
      return std::string(Word(kind)) + "(" + Expression(Type(scalar), depth - 1) + ")";
    }
    std::vector<std::string> parts;
    int left = size;
    while (left > 0) {
      const int part = left == 1 ? 1 : random.Range(1, left == size ? left - 1 : left);
      parts.push_back(Expression(Type(FloatVector(part)), depth - 1));
      left -= part;
    }
    return std::string(Word(kind)) + "(" + Join(parts, ", ") + ")";
  }
  if (IsMatrix(kind)) {
    const int size = Size(kind);
    if (random.Chance(40)) return std::string(Word(kind)) + "(" + Expression(Type(EKind::Float), depth - 1) + ")";
    std::vector<std::string> parts;
    if (size == 2 && random.Chance(50)) {
      for (int i = 0; i < 4; ++i) parts.push_back(Expression(Type(EKind::Float), depth - 1));
    } else {
      for (int i = 0; i < size; ++i) parts.push_back(Expression(Type(FloatVector(size)), depth - 1));
    }
    return std::string(Word(kind)) + "(" + Join(parts, ", ") + ")";
  }
  if (kind == EKind::IVec2) {
    if (random.Chance(30)) return "ivec2(" + Expression(Type(EKind::Int), depth - 1) + ")";
    const auto element = [&] { return Expression(Type(EKind::Int), depth - 1); };
    return Drawn({"ivec2(", element, ", ", element, ")"});
  }
  if (kind == EKind::Int) return "int(" + Expression(Type(EKind::Float), depth - 1) + ")";
  return Literal(kind);
}

std::string CCodeWriter::Arguments(const std::vector<SType>& types, int depth) {
  std::vector<std::string> parts;
  for (const SType& type : types) parts.push_back(Expression(type, depth - 1));
  return Join(parts, ", ");
}

bool CCodeWriter::CallUserFunction(const SType& type, int depth, std::string& out) {
  std::vector<const SFunction*> candidates;
  for (const SFunction& function : environment.functions) {
    if (function.returnType != type) continue;
    bool producible = true;
    for (const SVariable& param : function.params) {
      std::string ignored;
      if (IsSampler(param.type.kind) || param.type.kind == EKind::Struct) {
        producible = producible && PickAccess(param.type, false, ignored);
      }
      if (param.arraySize > 0) producible = false;
    }
    if (producible) candidates.push_back(&function);
  }
  if (candidates.empty()) return false;
  const SFunction& function = *candidates[random.Below(candidates.size())];
  std::vector<SType> types;
  for (const SVariable& param : function.params) types.push_back(param.type);
  out = function.name + "(" + Arguments(types, depth) + ")";
  return true;
}

bool CCodeWriter::CallEngineFunction(EKind kind, int depth, std::string& out) {
  const bool vertex = environment.stage == EStage::Vertex;
  const bool library = environment.isLibrary;
  std::string sampler2D;
  std::string samplerCube;
  const bool has2D = PickAccess(Type(EKind::Sampler2D), false, sampler2D);
  const bool hasCube = PickAccess(Type(EKind::SamplerCube), false, samplerCube);
  std::vector<std::string> forms;
  const auto d = depth - 1;
  if (kind == EKind::Vec4) {
    if (has2D) forms.push_back("zorTexture(" + sampler2D + ", " + Expression(Type(EKind::Vec2), d) + ")");
    if (has2D && (!vertex || Allowed(EFeature::RawTextureInVertex)))
      forms.push_back("zorTextureRaw(" + sampler2D + ", " + Expression(Type(EKind::Vec2), d) + ")");
    if (hasCube && (!vertex || Allowed(EFeature::FragmentFunctionsInVertex))) {
      forms.push_back("zorTextureCube(" + samplerCube + ", " + Expression(Type(EKind::Vec3), d) + ")");
      forms.push_back(Drawn({"zorTextureCubeLOD(" + samplerCube + ", ", [&] { return Expression(Type(EKind::Vec3), d); },
                           ", ", [&] { return Expression(Type(EKind::Float), d); }, ")"}));
    }
    if (hasCube) forms.push_back("zorTextureCubeRaw(" + samplerCube + ", " + Expression(Type(EKind::Vec3), d) + ")");
    if (hasCube && (!vertex || Allowed(EFeature::RawCubeLodInVertex)))
      forms.push_back(Drawn({"zorTextureCubeLODRaw(" + samplerCube + ", ", [&] { return Expression(Type(EKind::Vec3), d); },
                           ", ", [&] { return Expression(Type(EKind::Float), d); }, ")"}));
    forms.push_back("zorGammatoLinear(" + Expression(Type(EKind::Vec4), d) + ")");
    forms.push_back("zorLineartoGamma(" + Expression(Type(EKind::Vec4), d) + ")");
    if (vertex && !library && environment.shadow)
      forms.push_back("zorCalcShadowCoord(" + Expression(Type(EKind::Vec3), d) + ")");
    if (vertex && !library && environment.instancing) {
      forms.push_back("zorCalcInstanceUVScaleOffset(" + Expression(Type(EKind::Float), d) + ")");
      forms.push_back("zorCalcInstanceDiffuseColor(" + Expression(Type(EKind::Float), d) + ")");
    }
  } else if (kind == EKind::Vec2) {
    forms.push_back(Drawn({"zorCalcLightMapUV(", [&] { return Expression(Type(EKind::Vec2), d); }, ", ",
                         [&] { return Expression(Type(EKind::Vec4), d); }, ")"}));
  } else if (kind == EKind::Float) {
    if (!vertex && !library && environment.shadow)
      forms.push_back(Drawn({"zorCalcShadowAttenuation(", [&] { return Expression(Type(EKind::Vec4), d); }, ", ",
                           [&] { return Expression(Type(EKind::Vec3), d); }, ")"}));
  } else if (kind == EKind::Mat4 && Allowed(EFeature::UntrackedMatrixProducts)) {
    if (vertex && !library && environment.instancing)
      forms.push_back("zorCalcInstanceWorldMatrix(" + Expression(Type(EKind::Float), d) + ")");
    if (vertex && !library && environment.skinning)
      forms.push_back(Drawn({"zorCalcSkinMatrix(", [&] { return Expression(Type(EKind::Vec4), d); }, ", ",
                           [&] { return Expression(Type(EKind::Vec4), d); }, ")"}));
  }
  if (forms.empty()) return false;
  out = random.Pick(forms);
  return true;
}

std::string CCodeWriter::FloatExpression(EKind kind, int depth) {
  const SType type = Type(kind);
  std::string text;
  if (depth <= 0) {
    if (random.Chance(65) && PickAccess(type, false, text)) return text;
    return Literal(kind);
  }
  const int size = Size(kind);
  const bool vector = kind != EKind::Float;
  for (int attempt = 0; attempt < 8; ++attempt) {
    const size_t choice = random.Below(100);
    if (choice < 18) {
      if (PickAccess(type, false, text)) return text;
    } else if (choice < 22) {
      return Literal(kind);
    } else if (choice < 44) {
      static const char* const kOperators[] = {" + ", " - ", " * ", " / "};
      const char* op = kOperators[random.Below(4)];
      // At most one side of a vector operation is a scalar.
      const bool scalarLeft = vector && random.Chance(20);
      const bool scalarRight = vector && !scalarLeft && random.Chance(25);
      const std::string left = Expression(scalarLeft ? Type(EKind::Float) : type, depth - 1);
      std::string right;
      if (op[1] == '/' && random.Chance(50)) {
        right = kDivisorLiterals[random.Below(sizeof(kDivisorLiterals) / sizeof(kDivisorLiterals[0]))];
        if (scalarLeft) right = Expression(type, depth - 1);
      } else {
        right = Expression(scalarRight ? Type(EKind::Float) : type, depth - 1);
      }
      return "(" + left + op + right + ")";
    } else if (choice < 47) {
      return "(-" + Expression(type, depth - 1) + ")";
    } else if (choice < 56) {
      return Constructor(kind, depth);
    } else if (choice < 76) {
      // Built-in math functions.
      const size_t form = random.Below(14);
      // A drawn argument of kind k.
      const auto e = [&](EKind k) { return [&, k] { return Expression(Type(k), depth - 1); }; };
      if (form <= 3) {
        static const char* const kUnary[] = {"sin",  "cos",   "tan",  "asin",        "acos",    "abs",
                                             "sign", "floor", "ceil", "fract",       "exp",     "exp2",
                                             "log",  "log2",  "sqrt", "inversesqrt", "radians", "degrees"};
        return Drawn({[&] { return std::string(kUnary[random.Below(sizeof(kUnary) / sizeof(kUnary[0]))]); }, "(",
                      e(kind), ")"});
      }
      if (form == 4 && vector) return Drawn({"normalize(", e(kind), ")"});
      if (form == 5) {
        static const char* const kBinary[] = {"pow", "min", "max", "mod", "step", "atan"};
        return Drawn({[&] { return std::string(kBinary[random.Below(6)]); }, "(", e(kind), ", ", e(kind), ")"});
      }
      if (form == 6) {
        const bool scalarBounds = vector && random.Chance(50);
        const EKind bound = scalarBounds ? EKind::Float : kind;
        return Drawn({"clamp(", e(kind), ", ", e(bound), ", ", e(bound), ")"});
      }
      if (form == 7) {
        return Drawn({"mix(", e(kind), ", ", e(kind), ", ",
                      [&] { return e(random.Chance(50) ? EKind::Float : kind)(); }, ")"});
      }
      if (form == 8) return Drawn({"smoothstep(", e(kind), ", ", e(kind), ", ", e(kind), ")"});
      if (form == 9 && vector) {
        return Drawn({[&] { return std::string(random.Chance(50) ? "min(" : "max("); }, e(kind), ", ", e(EKind::Float),
                      ")"});
      }
      if (form == 10 && !vector) {
        const EKind of = FloatVector(random.Range(1, 4));
        const size_t which = random.Below(3);
        if (which == 0) return Drawn({"length(", e(of), ")"});
        if (which == 1) return Drawn({"distance(", e(of), ", ", e(of), ")"});
        return Drawn({"dot(", e(of), ", ", e(of), ")"});
      }
      if (form == 11 && vector) {
        if (kind == EKind::Vec3 && random.Chance(50)) return Drawn({"cross(", e(kind), ", ", e(kind), ")"});
        if (random.Chance(50)) return Drawn({"reflect(", e(kind), ", ", e(kind), ")"});
        return Drawn({"refract(", e(kind), ", ", e(kind), ", ", e(EKind::Float), ")"});
      }
      if (form == 12 && environment.stage == EStage::Fragment && !environment.isLibrary &&
          (environment.textureLod == 1 || Allowed(EFeature::DerivativesWithoutExtension))) {
        return Drawn({[&] { return std::string(random.Chance(50) ? "dFdx(" : "dFdy("); }, e(kind), ")"});
      }
      if (form == 13 && !vector && Allowed(EFeature::AtanOfOne)) return Drawn({"atan(", e(kind), ")"});
    } else if (choice < 84) {
      if (vector) {
        // A matrix product that the ShaderLab writer recognises.
        const bool untracked = Allowed(EFeature::UntrackedMatrixProducts) && random.Chance(30);
        const std::string matrix = MatrixExpression(MatrixOf(size), depth - 1, !untracked);
        const std::string value = Expression(type, depth - 1);
        return random.Chance(70) ? "(" + matrix + " * " + value + ")" : "(" + value + " * " + matrix + ")";
      }
      const EKind of = FloatVector(random.Range(2, 4));
      return Drawn({"", [&] { return Expression(Type(of), depth - 1); }, ".",
                  [&] { return Swizzle(Size(of), 1, false, false); }, ""});
    } else if (choice < 90) {
      const int from = random.Range(std::max(2, size), 4);
      const std::string source = Expression(Type(FloatVector(from)), depth - 1);
      return source + "." + Swizzle(from, size, false, false);
    } else if (choice < 95) {
      if (CallUserFunction(type, depth, text)) return text;
    } else if (choice < 98) {
      if (CallEngineFunction(kind, depth, text)) return text;
    } else {
      for (const SMacro& macro : environment.macros) {
        if (!macro.functionLike && kind == EKind::Float) return macro.name;
        if (macro.functionLike) {
          return Drawn({macro.name + "(", [&] { return Expression(type, depth - 1); }, ", ",
                      [&] { return Expression(Type(EKind::Float), depth - 1); }, ")"});
        }
      }
    }
  }
  if (PickAccess(type, false, text)) return text;
  return Literal(kind);
}

std::string CCodeWriter::IntExpression(EKind kind, int depth) {
  const SType type = Type(kind);
  std::string text;
  const bool incomplete = kind == EKind::IVec3 || kind == EKind::IVec4;
  if (depth <= 0 || incomplete) {
    if ((incomplete || random.Chance(60)) && PickAccess(type, false, text)) {
      if (incomplete && depth > 0 && random.Chance(30)) {
        std::string other;
        if (PickAccess(type, false, other)) return "(" + text + (random.Chance(50) ? " + " : " - ") + other + ")";
      }
      return text;
    }
    return Literal(kind);
  }
  for (int attempt = 0; attempt < 6; ++attempt) {
    const size_t choice = random.Below(100);
    if (choice < 30) {
      if (PickAccess(type, false, text)) return text;
    } else if (choice < 40) {
      return Literal(kind);
    } else if (choice < 65) {
      static const char* const kOperators[] = {" + ", " - ", " * "};
      const std::string left = Expression(type, depth - 1);
      const std::string right = kind == EKind::IVec2 && random.Chance(30) ? Expression(Type(EKind::Int), depth - 1)
                                                                          : Expression(type, depth - 1);
      return "(" + left + kOperators[random.Below(3)] + right + ")";
    } else if (choice < 70 && kind == EKind::Int) {
      return Drawn({"(", [&] { return Expression(type, depth - 1); }, " / ",
                  [&] { return std::to_string(random.Range(1, 4)); }, ")"});
    } else if (choice < 85) {
      return Constructor(kind, depth);
    } else if (choice < 92) {
      if (CallUserFunction(type, depth, text)) return text;
    } else if (kind == EKind::IVec2 || kind == EKind::Int) {
      return "(-" + Expression(type, depth - 1) + ")";
    }
  }
  return Literal(kind);
}

std::string CCodeWriter::BoolExpression(int depth) {
  std::string text;
  if (depth <= 0) {
    if (random.Chance(50) && PickAccess(Type(EKind::Bool), false, text)) return text;
    return Literal(EKind::Bool);
  }
  const size_t choice = random.Below(100);
  if (choice < 15 && PickAccess(Type(EKind::Bool), false, text)) return text;
  if (choice < 20) return Literal(EKind::Bool);
  if (choice < 70) {
    static const char* const kComparisons[] = {" < ", " <= ", " > ", " >= ", " == ", " != "};
    const EKind operand = random.Chance(75) ? EKind::Float : EKind::Int;
    const std::string right = Expression(Type(operand), depth - 1);
    const char* const comparison = kComparisons[random.Below(6)];
    return "(" + Expression(Type(operand), depth - 1) + comparison + right + ")";
  }
  if (choice < 90) {
    const std::string right = BoolExpression(depth - 1);
    const char* const logical = random.Chance(50) ? " && " : " || ";
    return "(" + BoolExpression(depth - 1) + logical + right + ")";
  }
  if (CallUserFunction(Type(EKind::Bool), depth, text)) return text;
  return Literal(EKind::Bool);
}

std::string CCodeWriter::MatrixExpression(EKind kind, int depth, bool mustBeTracked) {
  const SType type = Type(kind);
  std::string text;
  if (depth <= 0) {
    if (random.Chance(60) && PickAccess(type, false, text, mustBeTracked)) return text;
    return Literal(kind);
  }
  for (int attempt = 0; attempt < 6; ++attempt) {
    const size_t choice = random.Below(100);
    if (choice < 35) {
      if (PickAccess(type, false, text, mustBeTracked)) return text;
    } else if (choice < 55) {
      return Constructor(kind, depth);
    } else if (choice < 68) {
      const auto factor = [&] { return MatrixExpression(kind, depth - 1, true); };
      return Drawn({"(", factor, " * ", factor, ")"});
    } else if (choice < 74) {
      const std::string right = MatrixExpression(kind, depth - 1, mustBeTracked);
      const char* const op = random.Chance(50) ? " + " : " - ";
      return "(" + MatrixExpression(kind, depth - 1, mustBeTracked) + op + right + ")";
    } else if (choice < 80) {
      if (CallUserFunction(type, depth, text)) return text;
    } else if (!mustBeTracked) {
      // Forms the ShaderLab writer does not know as matrices.
      const size_t form = random.Below(4);
      if (form == 0 && Allowed(EFeature::Transpose))
        return "transpose(" + MatrixExpression(kind, depth - 1, false) + ")";
      if (form == 1 && Allowed(EFeature::Inverse)) return "inverse(" + MatrixExpression(kind, depth - 1, false) + ")";
      if (form == 2)
        return Drawn({"(", [&] { return MatrixExpression(kind, depth - 1, false); }, " * ",
                    [&] { return Expression(Type(EKind::Float), depth - 1); }, ")"});
      if (form == 3 && CallEngineFunction(kind, depth, text)) return text;
    } else if (Allowed(EFeature::Transpose) && Allowed(EFeature::UntrackedMatrixProducts)) {
      return "transpose(" + MatrixExpression(kind, depth - 1, false) + ")";
    }
  }
  if (PickAccess(type, false, text, mustBeTracked)) return text;
  return Literal(kind);
}

std::string CCodeWriter::SamplerExpression(EKind kind) {
  std::string text;
  if (PickAccess(Type(kind), false, text)) return text;
  return "";
}

std::string CCodeWriter::StructExpression(const SType& type, int depth) {
  std::string text;
  if (random.Chance(70) && PickAccess(type, false, text)) return text;
  if (depth > 0 && random.Chance(50) && CallUserFunction(type, depth, text)) return text;
  if (Allowed(EFeature::StructConstructors)) {
    const SStruct& record = environment.structs.at(static_cast<size_t>(type.structId));
    std::vector<SType> types;
    for (const SStructMember& member : record.members) types.push_back(member.type);
    return record.name + "(" + Arguments(types, depth) + ")";
  }
  if (PickAccess(type, false, text)) return text;
  return "";
}

std::string CCodeWriter::Expression(const SType& type, int depth) {
  switch (type.kind) {
    case EKind::Float:
    case EKind::Vec2:
    case EKind::Vec3:
    case EKind::Vec4:
      return FloatExpression(type.kind, depth);
    case EKind::Int:
    case EKind::IVec2:
    case EKind::IVec3:
    case EKind::IVec4:
      return IntExpression(type.kind, depth);
    case EKind::Bool:
      return BoolExpression(depth);
    case EKind::Mat2:
    case EKind::Mat3:
    case EKind::Mat4:
      return MatrixExpression(type.kind, depth, false);
    case EKind::Sampler2D:
    case EKind::SamplerCube:
      return SamplerExpression(type.kind);
    case EKind::Struct:
      return StructExpression(type, depth);
    case EKind::Void:
      break;
  }
  return "";
}

std::string CCodeWriter::ConstantExpression(const SType& type) { return Literal(type.kind); }

// -------------------------------------------------------------- statements

std::string CCodeWriter::Line(const std::string& text) const { return Indent() + text + "\n"; }

std::string CCodeWriter::FreshLocalName() {
  if (Allowed(EFeature::ReservedNames) && random.Chance(4)) return names.Reserved("local");
  if (Allowed(EFeature::InterfaceNames) && random.Chance(4)) {
    const std::string& name = random.Pick(PreludeNames());
    // Only once per scope: a second declaration of one name in a scope is an error everywhere.
    bool taken = false;
    for (const SVariable& variable : scopes.back()) taken = taken || variable.name == name;
    for (const auto& scope : scopes) {
      for (const SVariable& variable : scope) taken = taken || variable.name == name;
    }
    if (!taken) return name;
  }
  return names.Fresh("local");
}

std::string CCodeWriter::Declaration() {
  // A local named like a stage input or output (main only).
  if (inMain && Allowed(EFeature::MainLocalsNamedLikeInputs) && random.Chance(10)) {
    std::vector<const SVariable*> interfaceVariables;
    for (const SVariable& variable : environment.inputs) interfaceVariables.push_back(&variable);
    for (const SVariable& variable : environment.outputs) interfaceVariables.push_back(&variable);
    bool declaredAlready = false;
    if (!interfaceVariables.empty()) {
      const SVariable& shadowed = *interfaceVariables[random.Below(interfaceVariables.size())];
      for (const SVariable& variable : scopes.back())
        declaredAlready = declaredAlready || variable.name == shadowed.name;
      if (!declaredAlready && !IsMatrix(shadowed.type.kind) && !IsIntVector(shadowed.type.kind)) {
        const SType type = random.Chance(70) ? shadowed.type : Type(EKind::Float);
        // The initialiser reads the input (a name's scope starts after its initialiser).
        const std::string value = Expression(type, 2);
        Declare(SVariable{shadowed.name, type, 0, EOrigin::Local, true});
        return Line(TypeWord(type, environment.structs) + " " + shadowed.name + " = " + value + ";");
      }
    }
  }
  std::string name = FreshLocalName();
  const size_t form = random.Below(100);
  if (form < 8) {
    // Integer vectors without a constructor in every target: declared, then
    // filled component by component.
    const SType type = Type(random.Chance(50) ? EKind::IVec3 : EKind::IVec4);
    std::string text = Line(TypeWord(type, environment.structs) + " " + name + ";");
    // In scope from its declaration on: the lines that fill it see it, not
    // a stage value of the name that it hides.
    Declare(SVariable{name, type, 0, EOrigin::Local, true});
    for (int i = 0; i < Size(type.kind); ++i) {
      text += Line(name + "." + "xyzw"[i] + " = " + Expression(Type(EKind::Int), 1) + ";");
    }
    return text;
  }
  if (form < 16) {
    // An array, filled element by element (or by an array initialiser).
    SType type = RandomValueType(true, true);
    if (type.kind == EKind::Bool) type = Type(EKind::Float);
    const int count = random.Range(2, 4);
    const std::string typeWord = TypeWord(type, environment.structs);
    std::string text;
    if (Allowed(EFeature::ArrayInitialisers) && random.Chance(35) && type.kind != EKind::Struct) {
      std::vector<std::string> elements;
      for (int i = 0; i < count; ++i) elements.push_back(Expression(type, 1));
      text = Line(typeWord + " " + name + "[" + std::to_string(count) + "] = " + typeWord + "[" +
                  std::to_string(count) + "](" + Join(elements, ", ") + ");");
      Declare(SVariable{name, type, count, EOrigin::Local, true});
    } else {
      text = Line(typeWord + " " + name + "[" + std::to_string(count) + "];");
      // In scope from its declaration on (an initialiser's elements, above,
      // still see what it hides).
      Declare(SVariable{name, type, count, EOrigin::Local, true});
      for (int i = 0; i < count; ++i) {
        if (type.kind == EKind::Struct) {
          text += SetBoolMembers(name + "[" + std::to_string(i) + "]", type, {});
          continue;
        }
        text += Line(name + "[" + std::to_string(i) + "] = " + Expression(type, 1) + ";");
      }
    }
    return text;
  }
  SType type = RandomValueType(true, true);
  if (type.kind == EKind::Struct) {
    const SStruct& record = environment.structs.at(static_cast<size_t>(type.structId));
    std::string text;
    const bool constructed = Allowed(EFeature::StructConstructors) && random.Chance(40);
    if (constructed) {
      text = Line(record.name + " " + name + " = " + StructExpression(type, 2) + ";");
    } else {
      text = Line(record.name + " " + name + ";");
    }
    Declare(SVariable{name, type, 0, EOrigin::Local, true});
    std::vector<bool> assigned(record.members.size(), constructed);
    for (size_t i = 0; i < record.members.size(); ++i) {
      const SStructMember& member = record.members[i];
      if (member.type.kind == EKind::Struct) continue;
      if (random.Chance(70)) {
        text += Line(name + "." + member.name + " = " + Expression(member.type, 2) + ";");
        assigned[i] = true;
      }
    }
    return text + SetBoolMembers(name, type, assigned);
  }
  if (Allowed(EFeature::Shadowing) && scopes.size() > 2 && random.Chance(10)) {
    // Hide a variable of an outer block with one of another type (the
    // parameters and the function's outermost block share one scope).
    for (size_t scope = 0; scope + 1 < scopes.size(); ++scope) {
      for (const SVariable& outer : scopes[scope]) {
        bool inCurrent = false;
        for (const SVariable& variable : scopes.back()) inCurrent = inCurrent || variable.name == outer.name;
        if (outer.type != type && outer.arraySize == 0 && !inCurrent) name = outer.name;
      }
    }
  }
  const std::string value = Expression(type, random.Range(1, 3));
  Declare(SVariable{name, type, 0, EOrigin::Local, true});
  return Line(TypeWord(type, environment.structs) + " " + name + " = " + value + ";");
}

// Chromium's software WebGL (SwiftShader) crashes its GPU process when a
// program that branches on a bool member of an uninitialised local struct
// is deleted. The generated programs therefore give every bool member that
// no line sets (assigned[i] false, or no list: none set) the value false,
// nested structs' members included, without a draw of the random source,
// so that the rest of each program stays as its seed makes it.
std::string CCodeWriter::SetBoolMembers(const std::string& prefix, const SType& type,
                                        const std::vector<bool>& assigned) {
  const SStruct& record = environment.structs.at(static_cast<size_t>(type.structId));
  std::string text;
  for (size_t i = 0; i < record.members.size(); ++i) {
    const SStructMember& member = record.members[i];
    if (i < assigned.size() && assigned[i]) continue;
    if (member.type.kind == EKind::Bool) {
      text += Line(prefix + "." + member.name + " = false;");
    } else if (member.type.kind == EKind::Struct) {
      text += SetBoolMembers(prefix + "." + member.name, member.type, {});
    }
  }
  return text;
}

std::string CCodeWriter::Assignment() {
  std::vector<SAccess> accesses;
  CollectAccesses(accesses, true);
  std::vector<const SAccess*> candidates;
  for (const SAccess& access : accesses) {
    if (IsSampler(access.type.kind)) continue;
    if (access.type.kind == EKind::Struct && !Allowed(EFeature::StructConstructors)) {
      std::string ignored;
      if (!PickAccess(access.type, false, ignored)) continue;
    }
    candidates.push_back(&access);
  }
  if (candidates.empty()) return Declaration();
  const SAccess& target = *candidates[random.Below(candidates.size())];
  const EKind kind = target.type.kind;
  std::string op = " = ";
  const bool numeric = IsFloatGen(kind) || kind == EKind::Int || IsIntVector(kind);
  if ((numeric || IsMatrix(kind)) && random.Chance(35) &&
      (!target.matrixColumn || Allowed(EFeature::MatrixColumnUpdates))) {
    static const char* const kCompound[] = {" += ", " -= ", " *= ", " /= "};
    op = kCompound[random.Below(IsMatrix(kind) ? 2 : 4)];
  }
  std::string value;
  if (op == " /= " && (kind == EKind::Int || IsIntVector(kind))) {
    value = std::to_string(random.Range(1, 3));
  } else if ((op == " *= " || op == " /= ") && IsFloatVector(kind) && random.Chance(40)) {
    value = Expression(Type(EKind::Float), 2);
  } else {
    value = Expression(target.type, random.Range(1, 3));
  }
  if (value.empty()) return Declaration();
  return Line(target.text + op + value + ";");
}

std::string CCodeWriter::IfStatement(int depth) {
  std::string text = Line("if (" + BoolExpression(2) + ")");
  text += Block(depth - 1, random.Range(1, 3));
  const int elseIfs = random.Chance(30) ? random.Range(1, 2) : 0;
  for (int i = 0; i < elseIfs; ++i) {
    text += Line("else if (" + BoolExpression(2) + ")");
    text += Block(depth - 1, random.Range(1, 2));
  }
  if (random.Chance(40)) {
    text += Line("else");
    text += Block(depth - 1, random.Range(1, 2));
  }
  return text;
}

std::string CCodeWriter::ForStatement(int depth) {
  const std::string index = names.Fresh("index");
  const int bound = random.Range(1, 4);
  std::string text =
      Line("for (int " + index + " = 0; " + index + " < " + std::to_string(bound) + "; " + index + "++)");
  // The loop's body block shares the scope of the loop index (GLSL).
  loopIndex = SVariable{index, Type(EKind::Int), 0, EOrigin::LoopIndex, false};
  ++loopDepth;
  text += Block(depth - 1, random.Range(1, 3));
  --loopDepth;
  return text;
}

std::string CCodeWriter::DirectiveStatement(int depth) {
  if (environment.conditionNames.empty()) return Assignment();
  const std::string& condition = random.Pick(environment.conditionNames);
  std::string text = Line("#ifdef " + condition);
  std::string decremented;
  if (Allowed(EFeature::DirectiveBeforeDecrement) && random.Chance(40)) {
    std::string target;
    const EKind kind = random.Chance(50) ? EKind::Int : EKind::Float;
    if (PickAccess(Type(kind), true, target) && target.find('[') == std::string::npos) {
      decremented = target;
    }
  }
  if (!decremented.empty()) {
    text += Line((random.Chance(50) ? "--" : "++") + decremented + ";");
  } else {
    text += Block(depth - 1, random.Range(1, 2));
  }
  if (random.Chance(40)) {
    text += Line("#else");
    text += Block(depth - 1, 1);
  }
  text += Line("#endif");
  return text;
}

std::string CCodeWriter::CallStatement() {
  std::vector<const SFunction*> candidates;
  for (const SFunction& function : environment.functions) {
    if (function.returnType.kind != EKind::Void) continue;
    bool producible = true;
    for (const SVariable& param : function.params) {
      std::string ignored;
      if (IsSampler(param.type.kind) || param.type.kind == EKind::Struct) {
        producible = producible && PickAccess(param.type, false, ignored);
      }
    }
    if (producible) candidates.push_back(&function);
  }
  if (candidates.empty()) return Assignment();
  const SFunction& function = *candidates[random.Below(candidates.size())];
  std::vector<SType> types;
  for (const SVariable& param : function.params) types.push_back(param.type);
  return Line(function.name + "(" + Arguments(types, 2) + ");");
}

std::string CCodeWriter::Statement(int depth) {
  const size_t choice = random.Below(100);
  if (choice < 30) return Declaration();
  if (choice < 62) return Assignment();
  if (choice < 70 && depth > 0) return IfStatement(depth);
  if (choice < 76 && depth > 0 && loopDepth < 2) return ForStatement(depth);
  if (choice < 79 && depth > 0) return Block(depth - 1, random.Range(1, 3));
  if (choice < 84 && depth > 0) return DirectiveStatement(depth);
  if (choice < 89) return CallStatement();
  std::string target;
  const EKind kind = random.Chance(60) ? EKind::Int : EKind::Float;
  if (PickAccess(Type(kind), true, target)) {
    const size_t form = random.Below(4);
    if (form == 0) return Line(target + "++;");
    if (form == 1) return Line(target + "--;");
    if (form == 2) return Line("++" + target + ";");
    return Line("--" + target + ";");
  }
  return Declaration();
}

std::string CCodeWriter::Block(int depth, int count) {
  std::string text = Line("{");
  ++indentLevel;
  scopes.emplace_back();
  if (!loopIndex.name.empty()) {
    scopes.back().push_back(loopIndex);
    loopIndex = SVariable();
  }
  for (int i = 0; i < count; ++i) text += Statement(depth);
  scopes.pop_back();
  --indentLevel;
  text += Line("}");
  return text;
}

std::string CCodeWriter::Function(const SFunction& function, bool isMain) {
  inMain = isMain;
  interfaceVisible = isMain || environment.seesInterface ||
                     (!environment.isLibrary && Allowed(EFeature::InterfaceInHelpers) && random.Chance(30));
  returnType = function.returnType;
  scopes.clear();
  scopes.emplace_back();
  std::vector<std::string> params;
  for (const SVariable& param : function.params) {
    std::string text = TypeWord(param.type, environment.structs) + " " + param.name;
    if (param.arraySize > 0) text += "[" + std::to_string(param.arraySize) + "]";
    params.push_back(text);
    Declare(param);
  }
  std::string text =
      TypeWord(function.returnType, environment.structs) + " " + function.name + "(" + Join(params, ", ") + ")\n";
  indentLevel = 0;
  text += Line("{");
  ++indentLevel;
  scopes.emplace_back();
  const int count = random.Range(1, isMain ? 7 : 4);
  for (int i = 0; i < count; ++i) text += Statement(3);
  if (isMain) {
    // Every output is written last, so that it holds a value in every target.
    for (const SVariable& output : environment.outputs) {
      bool hidden = false;
      for (const SVariable& local : scopes.back()) hidden = hidden || local.name == output.name;
      if (hidden) continue;
      text += Line(output.name + " = " + Expression(output.type, 3) + ";");
    }
  } else if (function.returnType.kind != EKind::Void) {
    std::string value = Expression(function.returnType, 3);
    if (value.empty()) {
      // A struct with no value in sight: make one.
      const std::string local = names.Fresh("result");
      const SStruct& record = environment.structs.at(static_cast<size_t>(function.returnType.structId));
      text += Line(record.name + " " + local + ";");
      Declare(SVariable{local, function.returnType, 0, EOrigin::Local, true});
      for (const SStructMember& member : record.members) {
        if (member.type.kind == EKind::Struct) continue;
        text += Line(local + "." + member.name + " = " + Expression(member.type, 2) + ";");
      }
      text += SetBoolMembers(local, function.returnType, {});
      value = local;
    }
    text += Line("return " + value + ";");
  }
  scopes.clear();
  indentLevel = 0;
  text += "}\n";
  return text;
}

}  // namespace lumovalidity
