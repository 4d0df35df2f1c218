// Runs the ShaderLab back end on LUMO sources for the tests: the entry's
// compile road (built-in libraries, host libraries, shader), then a
// CShaderLabGenerator whose text and messages the test inspects.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace lumotest {

struct SShaderLabRun {
  bool compiled = false;          // the compile road passed
  std::string compileMessage;     // its message when it did not
  bool generated = false;         // Generate returned true
  std::string text;               // the generated text (GetResult) on success
  std::vector<std::string> messages;  // the generator's messages
  std::string entryMessage;       // the message the entry composes for a generation failure
};

// (given name, source) pairs of host libraries.
using LibrarySources = std::vector<std::pair<std::string, std::string>>;

// The host libraries of a golden input: NAME.GIVEN.lumolib beside NAME.lumo,
// each given the name GIVEN.
LibrarySources GoldenLibraries(const std::string& input);

SShaderLabRun RunShaderLab(const std::string& source, const LibrarySources& libraries = {},
                           const std::string& shaderName = "test.lumo");

// The blocks of one shader pass, each a complete LUMO block text or empty.
struct SPassText {
  std::string queue = "Geometry_Opaque";
  std::string items;  // renderparam, variant, pragma ... placed first in the pass
  std::string attribute = "attribute\n{\n\tvec3 position : VS_POSITION;\n}\n";
  std::string vertexOutput = "output vertex\n{\n\tvec4 pos : VS_OUT_POSITION;\n}\n";
  std::string fragmentOutput = "output fragment\n{\n\tvec4 color : FS_COLOR;\n}\n";
  std::string vertexUniforms;
  std::string fragmentUniforms;
  std::string fragmentInput;
  // The bodies of the two shader blocks (program items).
  std::string vertexProgram = "void main()\n{\n\tpos = vec4(position, 1.0);\n}\n";
  std::string fragmentProgram = "void main()\n{\n\tcolor = vec4(1.0);\n}\n";
};

// A whole "lumo" source named "Test" with the given passes.
std::string MakeShaderSource(const std::vector<SPassText>& passes, const std::string& name = "Test");

// The lines of text between the line equal to startLine (exclusive) and the
// first following line equal to endLine (exclusive); empty when absent.
std::string ExtractBetween(const std::string& text, const std::string& startLine,
                           const std::string& endLine);

}  // namespace lumotest
