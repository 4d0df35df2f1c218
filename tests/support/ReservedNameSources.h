// Shaders that declare one chosen name in one role (a local, a parameter, a
// struct member, a uniform, a library function, ...), for the tests of the
// names each back end refuses.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lumotest {

enum class ENameRole {
  LOCAL,
  GLOBAL,
  PARAMETER,
  FUNCTION,
  // A function with a parameter of a struct type.
  FUNCTION_TAKING_STRUCT,
  STRUCT,
  MEMBER,
  VERTEX_UNIFORM,
  ATTRIBUTE,
  VERTEX_OUTPUT,
  FRAGMENT_INPUT,
  FRAGMENT_OUTPUT,
  // A function of a host library that the vertex program includes.
  LIBRARY_FUNCTION,
  // A variant of the pass.
  VARIANT,
  // A #define of one name in the vertex program, which the stage repeats.
  DEFINE,
  // A #define with a value among the statements of the vertex program's
  // main, which the stage writes where it stands.
  BODY_DEFINE,
};

inline const char* RoleName(ENameRole role) {
  switch (role) {
    case ENameRole::LOCAL: return "local";
    case ENameRole::GLOBAL: return "global";
    case ENameRole::PARAMETER: return "parameter";
    case ENameRole::FUNCTION: return "function";
    case ENameRole::FUNCTION_TAKING_STRUCT: return "function taking a struct";
    case ENameRole::STRUCT: return "struct";
    case ENameRole::MEMBER: return "member";
    case ENameRole::VERTEX_UNIFORM: return "vertex uniform";
    case ENameRole::ATTRIBUTE: return "attribute";
    case ENameRole::VERTEX_OUTPUT: return "vertex output";
    case ENameRole::FRAGMENT_INPUT: return "fragment input";
    case ENameRole::FRAGMENT_OUTPUT: return "fragment output";
    case ENameRole::LIBRARY_FUNCTION: return "library function";
    case ENameRole::VARIANT: return "variant";
    case ENameRole::DEFINE: return "define";
    case ENameRole::BODY_DEFINE: return "define in a body";
  }
  return "";
}

struct SNameSource {
  std::string shader;
  // (given name, source) pairs of host libraries.
  std::vector<std::pair<std::string, std::string>> libraries;
};

// One pass whose vertex program (or a block, or a library) declares name in
// the role; everything else in it is a name no target refuses.
inline SNameSource NameSource(ENameRole role, const std::string& name) {
  const auto in = [role](ENameRole wanted, const std::string& text) { return role == wanted ? text : std::string(); };
  SNameSource source;
  source.shader =
      std::string("#version 1\nlumo \"Names\"\n{\n\tpass Geometry_Opaque\n\t{\n") +
      in(ENameRole::VARIANT, "\t\tvariant\n\t\t{\n\t\t\tint " + name + " = 1;\n\t\t}\n") +
      "\t\tattribute\n\t\t{\n\t\t\tvec3 position : VS_POSITION;\n" +
      in(ENameRole::ATTRIBUTE, "\t\t\tvec2 " + name + " : VS_UV;\n") +
      "\t\t}\n\t\toutput vertex\n\t\t{\n\t\t\tvec4 pos : VS_OUT_POSITION;\n" +
      in(ENameRole::VERTEX_OUTPUT, "\t\t\tvec2 " + name + ";\n") + "\t\t}\n" +
      in(ENameRole::VERTEX_UNIFORM, "\t\tuniform vertex\n\t\t{\n\t\t\tfloat " + name + " = 1.0;\n\t\t}\n") +
      "\t\tshader vertex\n\t\t{\n" + in(ENameRole::LIBRARY_FUNCTION, "\t\t\t#include \"User/Names\"\n") +
      in(ENameRole::DEFINE, "\t\t\t#define " + name + "\n") +
      in(ENameRole::GLOBAL, "\t\t\tfloat " + name + " = 1.0;\n") +
      in(ENameRole::STRUCT, "\t\t\tstruct " + name + "\n\t\t\t{\n\t\t\t\tfloat x;\n\t\t\t};\n") +
      in(ENameRole::MEMBER, "\t\t\tstruct Holder\n\t\t\t{\n\t\t\t\tfloat " + name + ";\n\t\t\t};\n") +
      in(ENameRole::FUNCTION, "\t\t\tfloat " + name + "(float a)\n\t\t\t{\n\t\t\t\treturn a;\n\t\t\t}\n") +
      in(ENameRole::FUNCTION_TAKING_STRUCT,
         "\t\t\tstruct Holder\n\t\t\t{\n\t\t\t\tfloat x;\n\t\t\t};\n"
         "\t\t\tfloat " + name + "(Holder h, float a)\n\t\t\t{\n\t\t\t\treturn h.x * a;\n\t\t\t}\n") +
      in(ENameRole::PARAMETER, "\t\t\tfloat twice(float " + name + ")\n\t\t\t{\n\t\t\t\treturn " + name +
                                   " * 2.0;\n\t\t\t}\n") +
      "\t\t\tvoid main()\n\t\t\t{\n" + in(ENameRole::LOCAL, "\t\t\t\tfloat " + name + " = 1.0;\n") +
      in(ENameRole::BODY_DEFINE, "\t\t\t\t#define " + name + " 2.0\n") +
      "\t\t\t\tpos = vec4(position, 1.0);\n\t\t\t}\n\t\t}\n" +
      in(ENameRole::FRAGMENT_INPUT, "\t\tinput fragment\n\t\t{\n\t\t\tvec2 " + name + ";\n\t\t}\n") +
      "\t\toutput fragment\n\t\t{\n\t\t\tvec4 " + (role == ENameRole::FRAGMENT_OUTPUT ? name : "color") +
      " : FS_COLOR;\n\t\t}\n\t\tshader fragment\n\t\t{\n\t\t\tvoid main()\n\t\t\t{\n\t\t\t\t" +
      (role == ENameRole::FRAGMENT_OUTPUT ? name : "color") + " = vec4(1.0);\n\t\t\t}\n\t\t}\n\t}\n}\n";
  if (role == ENameRole::LIBRARY_FUNCTION) {
    source.libraries.emplace_back("names", "#version 1\nlumolib \"User/Names\"\n{\n\tfloat " + name +
                                               "(float a)\n\t{\n\t\treturn a;\n\t}\n}\n");
  }
  return source;
}

}  // namespace lumotest
