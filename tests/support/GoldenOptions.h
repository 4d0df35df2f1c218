// The GLSL options a LUMO test input may give in its leading comment lines
// (golden inputs, kept validity cases):
//   // glsl-variants: NAME NAME ...   the variant selection
//   // glsl-texture-lod: N            the WebGL 1 device's texture-LOD support
//   // glsl-refused: TARGET ...       the GLSL targets (glsl430, glsl120) that
//                                     refuse the input (golden inputs: the
//                                     golden file holds the message chain)
#pragma once

#include <map>
#include <set>
#include <sstream>
#include <string>

namespace lumotest {

inline void ReadGlslOptions(const std::string& source, std::map<std::string, bool>& variants, int& textureLod,
                            std::set<std::string>* refusedBy = nullptr) {
  std::istringstream lines(source);
  std::string line;
  while (std::getline(lines, line) && line.rfind("//", 0) == 0) {
    std::istringstream words(line.substr(2));
    std::string key;
    words >> key;
    std::string word;
    if (key == "glsl-variants:") {
      while (words >> word) variants[word] = true;
    } else if (key == "glsl-texture-lod:") {
      words >> textureLod;
    } else if (key == "glsl-refused:" && refusedBy != nullptr) {
      while (words >> word) refusedBy->insert(word);
    }
  }
}

}  // namespace lumotest
