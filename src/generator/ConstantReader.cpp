// The constant-value reader of the generator base: turns one declaration
// statement of a renderparam, variant, attribute, input, output or uniform
// block into an SCustomShaderValue (type, size, name, semantic, value bytes).
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <system_error>

#include "frontend/ShaderParser.h"
#include "generator/ShaderGenerator.h"

namespace shaderengine {

namespace {

// The component table of constructor initialisers: base type and count.
bool FindConstructorComponents(uint32 declaredType, uint32& baseType, size_t& count) {
  switch (declaredType) {
    case TYPE_INT: baseType = TYPE_INT; count = 1; return true;
    case TYPE_IVEC2: baseType = TYPE_INT; count = 2; return true;
    case TYPE_IVEC3: baseType = TYPE_INT; count = 3; return true;
    case TYPE_IVEC4: baseType = TYPE_INT; count = 4; return true;
    case TYPE_FLOAT: baseType = TYPE_FLOAT; count = 1; return true;
    case TYPE_VEC2: baseType = TYPE_FLOAT; count = 2; return true;
    case TYPE_VEC3: baseType = TYPE_FLOAT; count = 3; return true;
    case TYPE_VEC4: baseType = TYPE_FLOAT; count = 4; return true;
    case TYPE_MAT2: baseType = TYPE_FLOAT; count = 4; return true;
    case TYPE_MAT3: baseType = TYPE_FLOAT; count = 9; return true;
    case TYPE_MAT4: baseType = TYPE_FLOAT; count = 16; return true;
    default: return false;
  }
}

template <typename T>
void AppendWord(T word, std::vector<uint8>& bytes) {
  static_assert(sizeof(T) == 4, "value components are 32-bit");
  uint8 raw[sizeof(T)];
  std::memcpy(raw, &word, sizeof raw);
  bytes.insert(bytes.end(), raw, raw + sizeof raw);
}

// Reads the value of a constant text as ConstExprToString writes it:
// numbers (digits and at most one point) joined by "+" and "-", a leading
// "-" for a negation, parentheses around an inner sum. Every number is taken
// in the base type first (an int keeps the digits before the point), then
// the sum is computed; the result must fit a 32-bit int or float.
class CConstTextReader {
 public:
  CConstTextReader(const std::string& text, bool isInt) : text(text), isInt(isInt) {}

  bool Read(double& value) {
    return ReadSum(value, 0) && position == text.size() && Fits(value);
  }

 private:
  // Deeper nesting than any real constant is refused rather than recursed.
  static constexpr int kMaxDepth = 256;

  // ReadSum: ReadTerm { ("+"|"-") ReadTerm }
  bool ReadSum(double& value, int depth) {
    if (!ReadTerm(value, depth)) return false;
    while (position < text.size() && (text[position] == '+' || text[position] == '-')) {
      const bool add = text[position++] == '+';
      double term = 0.0;
      if (!ReadTerm(term, depth)) return false;
      value = add ? value + term : value - term;
      if (!Bounded(value)) return false;
    }
    return true;
  }

  // ReadTerm: "-" ReadTerm | "(" ReadSum ")" | NUMBER
  bool ReadTerm(double& value, int depth) {
    if (depth > kMaxDepth || position >= text.size()) return false;
    if (text[position] == '-') {
      ++position;
      if (!ReadTerm(value, depth + 1)) return false;
      value = -value;
      return true;
    }
    if (text[position] == '(') {
      ++position;
      if (!ReadSum(value, depth + 1)) return false;
      if (position >= text.size() || text[position] != ')') return false;
      ++position;
      return true;
    }
    return ReadNumber(value);
  }

  // NUMBER: DIGIT { DIGIT | "." }, at most one point.
  bool ReadNumber(double& value) {
    const size_t start = position;
    size_t point = std::string::npos;
    while (position < text.size() &&
           ((text[position] >= '0' && text[position] <= '9') || text[position] == '.')) {
      if (text[position] == '.') {
        if (point != std::string::npos) return false;
        point = position;
      }
      ++position;
    }
    if (position == start || text[start] == '.') return false;
    const char* first = text.data() + start;
    if (isInt) {
      // An int keeps the integer part of a number with a fraction.
      const char* last = text.data() + (point == std::string::npos ? position : point);
      long long number = 0;
      const auto [end, error] = std::from_chars(first, last, number);
      if (error != std::errc() || end != last) return false;
      value = static_cast<double>(number);
      return Bounded(value);
    }
    const char* last = text.data() + position;
    float number = 0.0f;
    const auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc() || end != last) return false;
    value = static_cast<double>(number);
    return true;
  }

  // Intermediate sums stay far inside the range where double counts exactly.
  static bool Bounded(double value) { return std::fabs(value) <= 9.0e15; }

  bool Fits(double value) const {
    if (isInt) return value >= -2147483648.0 && value <= 2147483647.0;
    return std::isfinite(value) && std::fabs(value) <= static_cast<double>(FLT_MAX);
  }

  const std::string& text;
  const bool isInt;
  size_t position = 0;
};

}  // namespace

bool CShaderGenerator::ParseConstVariable(std::string& text, const std::shared_ptr<SASTNode>& node,
                                          const std::shared_ptr<SCustomShaderValue>& value) {
  return ReadConstNode(text, node, value, 0);
}

bool CShaderGenerator::ReadConstNode(std::string& text, const std::shared_ptr<SASTNode>& node,
                                     const std::shared_ptr<SCustomShaderValue>& value, int32 depth) {
  text.clear();
  if (!node) return true;

  switch (node->type) {
    case NODE_BLOCK:
    case NODE_IF:
    case NODE_ELSE_IF:
    case NODE_ELSE:
    case NODE_FOR:
      return false;
    case NODE_TYPE:
    case NODE_IDENTIFIER:
      text = node->text;
      return true;
    case NODE_SEMANTIC_NAME: {
      uint32 semantic = SEMANTIC_NONE;
      if (!LookupSemantic(node->text, semantic)) return false;
      value->semantic = static_cast<int32>(semantic);
      return true;
    }
    case NODE_NUMBER:
    case NODE_BOOL:
      return true;
    default:
      break;
  }

  // Every other node reads its children first, so that what they report
  // (an initialiser inside an initialiser names an unknown constant) comes
  // before the node is judged. A parsed tree is never taller than the
  // parser's limit, so the recursion is bounded; a taller one is refused.
  if (depth >= CShaderParser::kMaxTreeHeight) return false;
  std::string leftText;
  std::string rightText;
  const bool leftRead = ReadConstNode(leftText, node->left, value, depth + 1);
  const bool rightRead = ReadConstNode(rightText, node->right, value, depth + 1);

  switch (node->type) {
    case NODE_STATEMENT:
    case NODE_SEMANTIC:
      return leftRead && rightRead;

    case NODE_VAR_DECL: {
      uint32 type = TYPE_UNKNOWN;
      size_t size = 0;
      if (!LookupType(leftText, type, size)) return false;
      value->type = static_cast<int32>(type);
      value->size = size;
      value->name = rightText;
      if (size != 0) value->data.assign(size, 0);
      return leftRead && rightRead;
    }

    case NODE_ASSIGN: {
      // Whether the declaration side was read is judged by its type alone.
      value->data.clear();
      const std::shared_ptr<SASTNode>& initialiser = node->right;
      if (!initialiser) return false;
      const uint32 type = static_cast<uint32>(value->type);
      switch (initialiser->type) {
        case NODE_IDENTIFIER: {
          if (type == TYPE_UNKNOWN) return false;
          if (type == TYPE_INT) {
            uint32 constant = 0;
            if (!commonCompileParam->FindIntConstant(initialiser->text, constant)) {
              return AddError("Invalid const variable: " + initialiser->text);
            }
            AppendWord(constant, value->data);
            return true;
          }
          if (type == TYPE_FLOAT) {
            float constant = 0.0f;
            if (!commonCompileParam->FindFloatConstant(initialiser->text, constant)) {
              return AddError("Invalid const variable: " + initialiser->text);
            }
            AppendWord(constant, value->data);
            return true;
          }
          return AddError("Invalid const variable: " + initialiser->text);
        }
        case NODE_CALL:
          return ParseConstValue(type, initialiser->children, value->data);
        case NODE_ADD:
        case NODE_SUB:
        case NODE_NUMBER: {
          if (type == TYPE_UNKNOWN) return false;
          std::string constText;
          if (!ConstExprToString(constText, initialiser, 0)) return false;
          if (!AppendScalarBytes(type, constText, value->data)) {
            return AddError("Either the type or the value is incorrect. Type: " +
                            commonCompileParam->GetTypeName(type) +
                            ", Value: " + initialiser->text);
          }
          return true;
        }
        case NODE_BOOL:
          if (type == TYPE_UNKNOWN) return false;
          value->boolValue = initialiser->text == "true";
          return true;
        default:
          return false;
      }
    }

    case NODE_CALL:
    case NODE_ARR_CONSTRUCTOR:
    case NODE_PREPROCESSOR:
    case NODE_STRUCT:
    case NODE_STRING:
      return true;

    default:
      // Every kind outside the node types is accepted like a call.
      return node->type < NODE_BLOCK || node->type > NODE_BOOL;
  }
}

// Both look the word up among the keys of the type or semantic table.
bool CShaderGenerator::LookupType(const std::string& typeWord, uint32& type, size_t& size) const {
  return commonCompileParam->FindType(typeWord, type, size);
}

bool CShaderGenerator::LookupSemantic(const std::string& keyword, uint32& semantic) const {
  return commonCompileParam->FindSemantic(keyword, semantic);
}

bool CShaderGenerator::ParseConstValue(uint32 declaredType,
                                       const SASTNodeList& args,
                                       std::vector<uint8>& bytes) {
  uint32 baseType = TYPE_UNKNOWN;
  size_t count = 0;
  if (!FindConstructorComponents(declaredType, baseType, count)) return false;
  return ParseConstComponents(baseType, args, count, bytes);
}

bool CShaderGenerator::ParseConstComponents(uint32 baseType,
                                            const SASTNodeList& args,
                                            size_t count, std::vector<uint8>& bytes) {
  // One argument fills every component; otherwise one argument each.
  if (args.size() != 1 && args.size() != count) return false;
  for (size_t i = 0; i < count; ++i) {
    const std::shared_ptr<SASTNode>& arg = args.size() == 1 ? args[0] : args[i];
    std::string text;
    if (!ConstExprToString(text, arg, 0)) return false;
    if (!AppendScalarBytes(baseType, text, bytes)) {
      // A component that is a number but no value of the base type.
      return AddError("Either the type or the value is incorrect. Type: " +
                      commonCompileParam->GetTypeName(baseType) +
                      ", Value: " + (arg ? arg->text : std::string()));
    }
  }
  return true;
}

bool CShaderGenerator::ConstExprToString(std::string& text, const std::shared_ptr<SASTNode>& node,
                                         uint32 parentType) {
  text.clear();
  if (!node) return true;
  if (node->type == NODE_NUMBER) {
    text = node->text;
    return true;
  }
  if (node->type != NODE_ADD && node->type != NODE_SUB) return false;

  // A sum of many terms is a long chain of left children; walk it in a loop
  // and recurse only into right children, which nest no deeper than the
  // source's parentheses and negations.
  std::vector<const SASTNode*> chain;
  const SASTNode* bottom = node.get();
  while (bottom != nullptr && (bottom->type == NODE_ADD || bottom->type == NODE_SUB)) {
    chain.push_back(bottom);
    bottom = bottom->left.get();
  }
  if (bottom != nullptr) {
    if (bottom->type != NODE_NUMBER) return false;
    text = bottom->text;
  }
  for (size_t i = chain.size(); i-- > 0;) {
    const SASTNode& link = *chain[i];
    std::string rightText;
    if (!ConstExprToString(rightText, link.right, static_cast<uint32>(link.type))) return false;
    text += link.type == NODE_ADD ? "+" : "-";
    text += rightText;
    const uint32 linkParent = i == 0 ? parentType : static_cast<uint32>(chain[i - 1]->type);
    if (link.isParenthesized && linkParent != 0) text = WrapInParentheses(text, linkParent, true);
  }
  return true;
}

bool CShaderGenerator::AppendScalarBytes(uint32 baseType, const std::string& text,
                                         std::vector<uint8>& bytes) {
  if (baseType != TYPE_INT && baseType != TYPE_FLOAT) return false;
  double number = 0.0;
  if (!CConstTextReader(text, baseType == TYPE_INT).Read(number)) return false;
  if (baseType == TYPE_INT) {
    AppendWord(static_cast<int32>(number), bytes);
  } else {
    AppendWord(static_cast<float>(number), bytes);
  }
  return true;
}

}  // namespace shaderengine
