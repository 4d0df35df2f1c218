#include "drawing/EngineUniforms.h"

#include <cstring>

namespace drawing {

namespace {

SUniformValue Numbers(const Vec4& v, size_t count = 4) {
  SUniformValue value;
  value.numbers.assign(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(count));
  return value;
}

SUniformValue Number(float x) {
  SUniformValue value;
  value.numbers = {x};
  return value;
}

SUniformValue Matrix(const SMatrix& m) {
  SUniformValue value;
  value.numbers.assign(m.element.begin(), m.element.end());
  return value;
}

SUniformValue Texture(ETextureKind kind, const std::string& key) {
  SUniformValue value;
  value.texture = kind;
  value.textureKey = key;
  return value;
}

// A pair whose two sides receive the same value.
SEngineUniformPair Same(const char* lumoName, const char* engineName, const SUniformValue& value) {
  return {lumoName, engineName, value, value};
}

std::vector<SEngineUniformPair> MakePairs() {
  const SScene& s = TheScene();
  // The ShaderLab text negates the engine's value; its w is -0, so that the
  // negation gives the language's +0 (a division by w keeps its sign).
  const Vec4 towardsLight = {-s.lightDirection[0], -s.lightDirection[1], -s.lightDirection[2], -0.0f};
  const SUniformValue environment = Texture(ETextureKind::TEXTURE_CUBE, "engine environment");
  const SUniformValue shadowParameter = Numbers({0.002f, 0.1f, 0.2f, 0.3f});
  const SUniformValue instanceParameter = Numbers({4.0f, 4.0f, 0.0f, 0.0f});
  return {
      // Both sides read matrices with column vectors: mul(m, v) and m * v.
      Same("ZOR_MATRIX_W", "unity_ObjectToWorld", Matrix(s.world)),
      // The text's UNITY_MATRIX_V and UNITY_MATRIX_P are the stub's macros
      // for these globals.
      Same("ZOR_MATRIX_V", "unity_MatrixV", Matrix(s.view)),
      Same("ZOR_MATRIX_P", "unity_MatrixP", Matrix(s.projection)),
      Same("ZOR_MATRIX_INV_W", "unity_WorldToObject", Matrix(Inverse(s.world))),
      Same("ZOR_MATRIX_INV_V", "unity_CameraToWorld", Matrix(Inverse(s.view))),
      Same("ZOR_MATRIX_INV_P", "unity_CameraInvProjection", Matrix(Inverse(s.projection))),
      Same("ZOR_MATRIX_SHADOW_VP", "unity_WorldToShadow", Matrix(s.shadowViewProjection)),
      // The engine's camera position has three components.
      {"ZOR_CAMERA_POS", "_WorldSpaceCameraPos", Numbers(s.cameraPosition), Numbers(s.cameraPosition, 3)},
      Same("ZOR_LIGHT_COLOR", "_LightColor0", Numbers(s.lightColor)),
      // The engine gives the direction towards a directional light, the
      // language the direction the light travels; the ShaderLab text negates.
      {"ZOR_LIGHT_DIR", "_WorldSpaceLightPos0", Numbers(s.lightDirection), Numbers(towardsLight)},
      // The engine's time vector holds t / 20, t, 2t and 3t; the text reads .y.
      {"ZOR_TIME", "_Time", Number(s.time), Numbers({s.time / 20.0f, s.time, 2.0f * s.time, 3.0f * s.time})},
      Same("ZOR_REFLECTION_CUBE", "unity_SpecCube0", environment),
      // A constant of the engine (the stub's value) in the ShaderLab text.
      Same("ZOR_REFLECTIONCUBE_MIPCOUNT", "UNITY_SPECCUBE_LOD_STEPS", Number(s.reflectionMipSteps)),
      Same("ZOR_LIGHTMAP", "unity_Lightmap", Texture(ETextureKind::TEXTURE_2D, "engine lightmap")),
      Same("ZOR_LIGHTMAP_ST", "unity_LightmapST", Numbers(s.lightmapScaleOffset)),
      // Shadow maps and instance data: the engine has no such uniforms.
      Same("ZOR_SHADOWMAP", "", Texture(ETextureKind::TEXTURE_2D, "engine shadow map")),
      Same("ZOR_SHADOW_PARAM_0", "", shadowParameter),
      Same("ZOR_SHADOW_PARAM_1", "", Numbers({2.0f, 0.5f, 0.0f, 0.0f})),
      Same("ZOR_INSTANCE_DATA_MAP", "", Texture(ETextureKind::TEXTURE_2D, "engine instance data")),
      Same("ZOR_INSTANCE_DATA_PARAM_0", "", instanceParameter),
      Same("ZOR_INSTANCE_DATA_PARAM_1", "", Numbers({0.0f, 1.0f, -1.0f, -1.0f})),
      // The engine has one environment cube for all three.
      Same("ZOR_IBL_DIFFUSE_MAP", "unity_SpecCube0", environment),
      Same("ZOR_IBL_SPECULAR_MAP", "unity_SpecCube0", environment),
      Same("ZOR_IBL_SPECULAR_MIPCOUNT", "UNITY_SPECCUBE_LOD_STEPS", Number(s.reflectionMipSteps)),
  };
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

const std::vector<SEngineUniformPair>& EngineUniformPairs() {
  static const std::vector<SEngineUniformPair> pairs = MakePairs();
  return pairs;
}

SUniformValue UserUniformValue(const std::string& name, int components, ETextureKind texture) {
  if (texture != ETextureKind::NONE) return Texture(texture, "user " + name);
  SUniformValue value;
  for (int i = 0; i < components; ++i) value.numbers.push_back(0.2f + 0.6f * KeyedFraction(name, i));
  return value;
}

bool LookUpGlslStageUniform(const std::string& name, const std::set<std::string>& userUniforms, int components,
                            ETextureKind texture, SUniformValue& value) {
  if (userUniforms.count(name) != 0) {
    value = UserUniformValue(name, components, texture);
    return true;
  }
  if (name.rfind("ZOR_PADDING", 0) == 0) {
    value = SUniformValue();
    value.numbers.assign(static_cast<size_t>(components), 0.0f);
    return true;
  }
  for (const char* suffix : {"_vertex", "_fragment"}) {
    if (!EndsWith(name, suffix)) continue;
    const std::string lumoName = name.substr(0, name.size() - std::strlen(suffix));
    if (userUniforms.count(lumoName) != 0) {
      value = UserUniformValue(lumoName, components, texture);
      return true;
    }
    for (const SEngineUniformPair& pair : EngineUniformPairs()) {
      if (pair.lumoName == lumoName) {
        value = pair.lumoValue;
        return true;
      }
    }
    if (lumoName.rfind("ZOR_", 0) == 0) return false;
  }
  value = UserUniformValue(name, components, texture);
  return true;
}

bool LookUpCgProgramUniform(const std::string& name, int components, ETextureKind texture,
                            SUniformValue& value) {
  for (const SEngineUniformPair& pair : EngineUniformPairs()) {
    if (!pair.engineName.empty() && pair.engineName == name) {
      value = pair.engineValue;
      return true;
    }
  }
  value = UserUniformValue(name, components, texture);
  return true;
}

}  // namespace drawing
