// Stage inputs and outputs that functions other than main use. In LUMO
// they are globals that every function of the stage sees; in Cg they are
// members of main's ZorInput parameter and ZorOutput record, which no other
// function sees. Such a value lives in a static copy of its own name,
// declared before the text of the first program that names it (a library
// or the stage program): main copies an input into it first thing, and
// copies an output from it into ZorOutput last thing, writing the output
// through the copy in between so that main and the other functions share
// it. A function is written after every function it calls, and libraries
// before the stage program, so by the time main is written every value it
// needs is known.
//
// A library is written once per CGPROGRAM block, where the first stage that
// includes it is written; the names its functions leave undeclared are
// kept, so that each stage that includes it shares those of its own values
// among them (a varying that the vertex program writes and the fragment
// program reads through the same library shares one copy).
#include "shaderlab/ShaderLabGenerator.h"

namespace shaderengine {

void CShaderLabGenerator::WriteStageValue(std::string& out, const SShaderLabNodeContext& context,
                                          const std::string& name, bool isInput) {
  if (!context.isMain) {
    (isInput ? sharedInputs : sharedOutputs).insert(name);
    NoteNameRead(name);
    Write(out, {name});
  } else if (isInput) {
    Write(out, {"ZorInput.", name});
  } else if (sharedOutputs.count(name) != 0) {
    NoteNameRead(name);
    Write(out, {name});
  } else {
    Write(out, {"ZorOutput.", name});
  }
}

void CShaderLabGenerator::WriteSharedStageCopies(std::string& out, bool inputs) {
  for (const std::string& name : inputs ? sharedInputs : sharedOutputs) {
    if (inputs) {
      WriteLineOf(out, {name, " = ZorInput.", name, ";"});
    } else {
      WriteLineOf(out, {"ZorOutput.", name, " = ", name, ";"});
    }
  }
}

void CShaderLabGenerator::ShareLibraryStageValues(const std::set<std::string>& includes, const SShaderIO& io) {
  for (const std::string& library : includes) {
    const auto names = libraryFreeNames.find(library);
    if (names == libraryFreeNames.end()) {
      continue;
    }
    for (const std::string& name : names->second) {
      // An input takes precedence, as it does where the name is written.
      if (io.inputs.count(name) != 0) {
        sharedInputs.insert(name);
      } else if (io.outputs.count(name) != 0) {
        sharedOutputs.insert(name);
      }
    }
  }
}

bool CShaderLabGenerator::WriteSharedStageDeclarations(std::string& out, std::size_t programStart,
                                                       const SShaderIO& io) {
  if (sharedInputs.empty() && sharedOutputs.empty()) {
    return true;
  }
  std::string lines;
  for (const bool inputs : {true, false}) {
    const auto& values = inputs ? io.inputs : io.outputs;
    for (const std::string& name : inputs ? sharedInputs : sharedOutputs) {
      // Every shared name is one of the stage's values.
      const auto value = values.find(name);
      if (value == values.end()) {
        continue;
      }
      // Both stages share the CGPROGRAM block: a copy that the vertex
      // program declared serves the fragment program too.
      const uint32 type = static_cast<uint32>(value->second->type);
      const auto declared = declaredStageCopies.emplace(name, type);
      if (!declared.second && declared.first->second != type) {
        const CCommonCompileParam& param = *GetCommonCompileParam();
        return AddError("Stage value " + name + " is used outside main with two types: " +
                        param.GetTypeName(declared.first->second) + " and " + param.GetTypeName(type) +
                        ".\n");
      }
      if (declared.second) {
        if (!DeclareBlockGlobal(name, SExpressionType::Of(type))) {
          return false;
        }
        WriteLineOf(lines, {"static ", CgTypeName(type), " ", name, ";"});
      }
    }
  }
  return WriteAt(out, programStart, lines);
}

}  // namespace shaderengine
