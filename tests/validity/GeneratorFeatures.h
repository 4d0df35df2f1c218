// The constructs the program generator can be told to leave out. Each is a
// valid LUMO construct; the list names those that some target cannot
// express, or that some back end is known to write wrongly, so that a run
// can include or exclude them one by one.
#pragma once

#include <bitset>
#include <string>
#include <vector>

namespace lumovalidity {

enum class EFeature {
  // Names from the words the targets reserve (keywords, type names such as
  // half2 or fixed4, gl_ and __ names, names of target built-in functions).
  ReservedNames,
  // Struct members, locals and parameters named like a stage's interface
  // variables, uniforms or the prelude's parameters.
  InterfaceNames,
  // A local of main named like a stage input or output.
  MainLocalsNamedLikeInputs,
  // One user uniform declared for both stages of a pass.
  SharedUniforms,
  // ZOR_CAMERA_POS as a whole vec4 value.
  CameraPositionValue,
  // The engine uniforms without a ShaderLab counterpart (ZOR_SHADOWMAP ...).
  UnmappedEngineUniforms,
  Transpose,
  Inverse,
  DepthOutput,
  MultipleColorOutputs,
  ArrayInitialisers,
  // zorTextureRaw in a vertex stage.
  RawTextureInVertex,
  // zorTextureCube, zorTextureCubeLOD or LUMOCore/Lighting in a vertex stage.
  FragmentFunctionsInVertex,
  // A directive line with an argument followed by a line that starts with -- or ++.
  DirectiveBeforeDecrement,
  // Helper functions (not main) that read stage inputs or write outputs.
  InterfaceInHelpers,
  // Calls of a struct's name as its constructor.
  StructConstructors,
  // Matrix products whose matrix operand is a struct member, a global, a
  // transpose or inverse call or an engine function's result.
  UntrackedMatrixProducts,
  // m[i] += v and m[i].y = x on a matrix column.
  MatrixColumnUpdates,
  // The engine's matrices (ZOR_MATRIX_V ...) in a fragment stage.
  FragmentEngineMatrices,
  // atan with one argument.
  AtanOfOne,
  // Integer vertex outputs and fragment inputs.
  IntegerVaryings,
  // Function parameters of a sampler type.
  SamplerParameters,
  // A nested declaration that hides an outer variable of another type.
  Shadowing,
  // Assignments to global variables.
  GlobalWrites,
  // Derivatives (dFdx, dFdy) on a WebGL 1 device without the texture-LOD
  // extension (which is the only device that gets the derivatives line).
  DerivativesWithoutExtension,
  // zorTextureCubeLODRaw in a vertex stage.
  RawCubeLodInVertex,
  // A vector constructor with one vector argument (vec3(v4)).
  OneArgumentVectorConstructors,
  // One library included by both stages of a pass.
  LibraryInBothStages,
  // A vertex and a fragment uniform of one name and two types.
  UniformTypeClash,
  // A library of one pass whose functions read the inputs and write the
  // outputs of the stage that includes it.
  InterfaceInLibraries,
  Count,
};

using SFeatures = std::bitset<static_cast<size_t>(EFeature::Count)>;

inline bool Has(const SFeatures& features, EFeature feature) { return features.test(static_cast<size_t>(feature)); }

// The name of a feature on the command line ("reserved-names" ...).
const char* FeatureName(EFeature feature);
// Sets feature for a name; false when the name is unknown.
bool FindFeature(const std::string& name, EFeature& feature);
SFeatures AllFeatures();

}  // namespace lumovalidity
