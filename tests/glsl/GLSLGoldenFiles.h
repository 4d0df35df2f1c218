// The golden files of one GLSL form (glsl430, glsl120) of an input:
// NAME.FORM.lists, the output description's pass flags, variants and value
// lists (or the message chain of a refusal), and each stage's code exactly as
// generated in NAME.FORM.passP.vert / NAME.FORM.passP.frag, which
// glslangValidator and the drivers read as they are.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "GLSLTestSupport.h"

namespace glsltest {

// The ending of a stage file, by which glslangValidator knows the stage.
inline std::string StageFileEnding(int32 shaderType, const CCommonCompileParam& param) {
  const std::string name = param.GetShaderTypeName(static_cast<uint32>(shaderType));
  if (name == "vertex") return "vert";
  if (name == "fragment") return "frag";
  return name;
}

inline std::string StageFileName(const std::string& formStem, size_t pass, const std::string& ending) {
  return formStem + ".pass" + std::to_string(pass) + "." + ending;
}

// The stage files of one form of an input as they are on disk, the paths of
// each pass's vertex and fragment stage (empty where a stage has no file),
// in the order of the passes.
struct SPassFiles {
  std::string vertex;
  std::string fragment;
};

inline std::vector<SPassFiles> GoldenPassFiles(const std::string& dir, const std::string& formStem) {
  std::map<size_t, SPassFiles> passes;
  const std::string prefix = formStem + ".pass";
  std::error_code missingDirectory;
  for (const auto& entry : std::filesystem::directory_iterator(dir, missingDirectory)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) != 0) continue;
    const size_t pass = std::strtoul(name.c_str() + prefix.size(), nullptr, 10);
    const std::string ending = entry.path().extension().string();
    if (ending == ".vert") passes[pass].vertex = entry.path().string();
    if (ending == ".frag") passes[pass].fragment = entry.path().string();
  }
  std::vector<SPassFiles> files;
  for (const auto& [pass, stages] : passes) files.push_back(stages);
  return files;
}

// One line per value: name, type word, the name as written where it differs,
// semantic, slot and swizzle where set.
inline std::string DescribeValue(const SCustomShaderValue& value, const CCommonCompileParam& param) {
  std::ostringstream line;
  const std::string typeWord = param.GetTypeName(static_cast<uint32>(value.type));
  line << value.name << " : " << (typeWord.empty() ? std::to_string(value.type) : typeWord);
  if (!value.writtenName.empty() && value.writtenName != value.name) line << " written " << value.writtenName;
  if (value.semantic != -1) {
    line << " " << param.GetSemanticName(static_cast<uint32>(value.semantic));
  }
  if (value.slot != -1) line << " slot " << value.slot << " swizzle \"" << value.swizzle << "\"";
  if (value.isBuiltin) line << " builtin";
  return line.str();
}

inline std::string DescribeValues(const char* kind,
                                  const std::vector<std::shared_ptr<SCustomShaderValue>>& values,
                                  const CCommonCompileParam& param) {
  std::string text;
  for (const auto& value : values) text += std::string("  ") + kind + " " + DescribeValue(*value, param) + "\n";
  return text;
}

// The (file name, text) pairs of a generation: first the lists file
// formStem + ".lists", then the stage files formStem + ".passP.vert" ...,
// which the lists name in their "--- code FILE" lines.
inline std::vector<std::pair<std::string, std::string>> GoldenFiles(const SGeneration& generation,
                                                                    const std::string& formStem) {
  CCommonCompileParam param;
  std::vector<std::pair<std::string, std::string>> files(1, {formStem + ".lists", std::string()});
  std::ostringstream lists;
  if (!generation.succeeded) {
    lists << "generation failed\n";
    for (const std::string& message : generation.messages) lists << "message: " << message << "\n";
    files[0].second = lists.str();
    return files;
  }
  lists << "shader \"" << generation.descriptor->name << "\"\n";
  for (size_t i = 0; i < generation.descriptor->passes.size(); ++i) {
    const SCustomShaderPassState& pass = generation.Pass(i);
    const SRenderState& state = pass.renderState;
    lists << "\n=== pass " << i << ": type " << pass.passType << ", zWrite " << state.zWrite << ", cullMode "
          << state.cullMode << ", depthFunc " << state.depthFunc << ", renderQueueOffset "
          << state.renderQueueOffset << ", colorSpace " << state.colorSpace << "\n";
    for (const auto& [name, enabled] : generation.Variants(i)) {
      lists << "variant " << name << " " << (enabled ? "enabled" : "disabled") << "\n";
    }
    for (const auto& [type, stage] : pass.stages) {
      const std::string stageFile = StageFileName(formStem, i, StageFileEnding(type, param));
      lists << "\n--- stage " << param.GetShaderTypeName(static_cast<uint32>(type)) << "\n";
      lists << DescribeValues("attribute", stage->attributes, param);
      lists << DescribeValues("input", stage->inputs, param);
      lists << DescribeValues("output", stage->outputs, param);
      lists << DescribeValues("uniform", stage->uniforms, param);
      lists << DescribeValues("sampler", stage->samplers, param);
      lists << "--- code " << stageFile << "\n";
      files.emplace_back(stageFile, stage->code);
    }
  }
  files[0].second = lists.str();
  return files;
}

}  // namespace glsltest
