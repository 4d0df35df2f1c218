// The options of a LUMO test input, one "key: words" line each:
//   glsl-variants: NAME NAME ...   the GLSL variant selection
//   glsl-texture-lod: N            the WebGL 1 device's texture-LOD support
//   glsl-refused: FORM ...         the GLSL forms (glsl430, glsl120) that
//                                  refuse the input (a golden input's lists
//                                  file of that form holds the message chain)
// A golden input gives them in its side file NAME.options; a kept validity
// case in its leading comment lines ("// glsl-variants: ...").
#pragma once

#include <map>
#include <set>
#include <sstream>
#include <string>

namespace lumotest {

struct SInputOptions {
  std::map<std::string, bool> variants;
  int textureLod = 1;
  std::set<std::string> refusedBy;  // GLSL forms
};

enum class EOptionLine { Read, UnknownKey, BadValue };

// Reads one "key: words" line into options.
inline EOptionLine ReadOptionLine(const std::string& line, SInputOptions& options) {
  std::istringstream words(line);
  std::string key;
  words >> key;
  std::string word;
  if (key == "glsl-variants:") {
    while (words >> word) options.variants[word] = true;
  } else if (key == "glsl-texture-lod:") {
    if (!(words >> options.textureLod) || words >> word) return EOptionLine::BadValue;
  } else if (key == "glsl-refused:") {
    while (words >> word) {
      if (word != "glsl430" && word != "glsl120") return EOptionLine::BadValue;
      options.refusedBy.insert(word);
    }
  } else {
    return EOptionLine::UnknownKey;
  }
  return EOptionLine::Read;
}

// The options of a source's leading comment lines; other comments are skipped.
inline void ReadGlslOptions(const std::string& source, std::map<std::string, bool>& variants, int& textureLod) {
  SInputOptions options;
  options.variants = variants;
  options.textureLod = textureLod;
  std::istringstream lines(source);
  std::string line;
  while (std::getline(lines, line) && line.rfind("//", 0) == 0) ReadOptionLine(line.substr(2), options);
  variants = options.variants;
  textureLod = options.textureLod;
}

}  // namespace lumotest
