// The generator base: its messages, tables and output description, the one
// entry point Generate, and the readers of render parameters and variants.
// The constant reader they use is in ConstantReader.cpp.
#include "generator/ShaderGenerator.h"

#include <cstring>

namespace shaderengine {

namespace {

// The first 32-bit word of a value's bytes. A value with fewer than four
// bytes (a true/false initialiser, a sampler, a statement that is no
// declaration) has no word.
bool ReadFirstWord(const SCustomShaderValue& value, uint32& word) {
  if (value.data.size() < sizeof word) return false;
  std::memcpy(&word, value.data.data(), sizeof word);
  return true;
}

}  // namespace

CShaderGenerator::CShaderGenerator()
    : compileStatus(std::make_shared<SCompileStatus>()),
      commonCompileParam(std::make_shared<CCommonCompileParam>()),
      customShaderDescriptor(std::make_shared<SCustomShaderDescriptor>()) {}

CShaderGenerator::~CShaderGenerator() = default;

bool CShaderGenerator::Generate(const std::shared_ptr<SAstLUMODescriptor>& shader,
                                const std::vector<uint32>& primitiveAttributes,
                                const LibraryMap& libraryMap,
                                const std::map<std::string, bool>& variantSelection) {
  return OnGenerate(shader, primitiveAttributes, libraryMap, variantSelection);
}

bool CShaderGenerator::OnGenerate(const std::shared_ptr<SAstLUMODescriptor>&,
                                  const std::vector<uint32>&, const LibraryMap&,
                                  const std::map<std::string, bool>&) {
  return true;
}

bool CShaderGenerator::AddError(const std::string& message) {
  compileStatus->messages.push_back(message);
  return false;
}

bool CShaderGenerator::ReadStatementValue(const std::shared_ptr<SASTNode>& statement,
                                          std::shared_ptr<SCustomShaderValue>& value) {
  value = std::make_shared<SCustomShaderValue>();
  std::string scratch;
  return ParseConstVariable(scratch, statement, value);
}

bool CShaderGenerator::ReadRenderParam(SRenderState& state,
                                       const std::shared_ptr<SASTRenderParam>& block) {
  if (!block) return true;
  for (const std::shared_ptr<SASTNode>& statement : block->statements) {
    std::shared_ptr<SCustomShaderValue> value;
    if (!ReadStatementValue(statement, value)) return false;

    const uint32 type = static_cast<uint32>(value->type);
    if (value->name == "zor_z_write") {
      if (type == TYPE_BOOL) state.zWrite = value->boolValue;
      continue;
    }
    // An int parameter without a word (initialised with true or false)
    // keeps the value it holds.
    uint32 word = 0;
    if (type != TYPE_INT || !ReadFirstWord(*value, word)) continue;
    if (value->name == "zor_depth_func") {
      state.depthFunc = word;
    } else if (value->name == "zor_cull_mode") {
      state.cullMode = word;
    } else if (value->name == "zor_render_queue_offset") {
      state.renderQueueOffset = static_cast<int32>(word);
    } else if (value->name == "zor_color_space") {
      state.colorSpace = word;
    }
  }
  return true;
}

bool CShaderGenerator::ReadShaderVariant(std::map<std::string, bool>& variants,
                                         const std::shared_ptr<SASTShaderVariant>& block) {
  if (!block) return true;
  for (const std::shared_ptr<SASTNode>& statement : block->statements) {
    std::shared_ptr<SCustomShaderValue> value;
    if (!ReadStatementValue(statement, value)) return false;
    // A value with a word is enabled when the word is 1; one without (true
    // or false, a sampler, no declaration) when its flag is set.
    uint32 word = 0;
    const bool enabled = ReadFirstWord(*value, word) ? word == 1 : value->boolValue;
    variants.emplace(value->name, enabled);
  }
  return true;
}

std::string CShaderGenerator::WrapInParentheses(const std::string& text, uint32 parentType,
                                                bool parenthesized) {
  if (parenthesized && parentType != 0) return "(" + text + ")";
  return text;
}

}  // namespace shaderengine
