// What the program generator knows about the program it is writing: types,
// variables, structs and function signatures, and what one stage may see.
#pragma once

#include <string>
#include <vector>

namespace lumovalidity {

enum class EKind {
  Float,
  Vec2,
  Vec3,
  Vec4,
  Int,
  IVec2,
  IVec3,
  IVec4,
  Bool,
  Mat2,
  Mat3,
  Mat4,
  Sampler2D,
  SamplerCube,
  Struct,
  Void,
};

struct SType {
  EKind kind = EKind::Float;
  int structId = -1;  // index into the program's structs for EKind::Struct

  bool operator==(const SType& other) const { return kind == other.kind && structId == other.structId; }
  bool operator!=(const SType& other) const { return !(*this == other); }
};

inline SType Type(EKind kind) { return SType{kind, -1}; }

inline bool IsFloatVector(EKind kind) { return kind == EKind::Vec2 || kind == EKind::Vec3 || kind == EKind::Vec4; }
inline bool IsIntVector(EKind kind) { return kind == EKind::IVec2 || kind == EKind::IVec3 || kind == EKind::IVec4; }
inline bool IsMatrix(EKind kind) { return kind == EKind::Mat2 || kind == EKind::Mat3 || kind == EKind::Mat4; }
inline bool IsSampler(EKind kind) { return kind == EKind::Sampler2D || kind == EKind::SamplerCube; }
// float, vec2, vec3, vec4: the types every math function takes in all targets.
inline bool IsFloatGen(EKind kind) { return kind == EKind::Float || IsFloatVector(kind); }

// Components of a scalar or vector, columns (and rows) of a matrix.
inline int Size(EKind kind) {
  switch (kind) {
    case EKind::Vec2:
    case EKind::IVec2:
    case EKind::Mat2:
      return 2;
    case EKind::Vec3:
    case EKind::IVec3:
    case EKind::Mat3:
      return 3;
    case EKind::Vec4:
    case EKind::IVec4:
    case EKind::Mat4:
      return 4;
    default:
      return 1;
  }
}

inline EKind FloatVector(int size) {
  return size == 1 ? EKind::Float : size == 2 ? EKind::Vec2 : size == 3 ? EKind::Vec3 : EKind::Vec4;
}
inline EKind IntVector(int size) {
  return size == 1 ? EKind::Int : size == 2 ? EKind::IVec2 : size == 3 ? EKind::IVec3 : EKind::IVec4;
}
inline EKind MatrixOf(int size) { return size == 2 ? EKind::Mat2 : size == 3 ? EKind::Mat3 : EKind::Mat4; }
// The element type of one component of a vector or one column of a matrix.
inline EKind ComponentKind(EKind kind) {
  if (IsIntVector(kind)) return EKind::Int;
  if (IsMatrix(kind)) return FloatVector(Size(kind));
  return EKind::Float;
}

// Where a variable comes from; the targets treat the kinds differently
// (stage inputs are read-only, globals and uniforms live outside functions).
enum class EOrigin {
  Local,
  Parameter,
  LoopIndex,
  Global,
  Uniform,
  BuiltinUniform,
  Input,
  Output,
};

struct SVariable {
  std::string name;
  SType type;
  int arraySize = 0;  // 0: no array
  EOrigin origin = EOrigin::Local;
  bool writable = true;
};

struct SStructMember {
  std::string name;
  SType type;
};

struct SStruct {
  std::string name;
  std::vector<SStructMember> members;
};

struct SFunction {
  std::string name;
  SType returnType;
  std::vector<SVariable> params;
};

enum class EStage { Vertex, Fragment };

}  // namespace lumovalidity
