// What compiling one LUMO source yields: the kind of file and its descriptor.
#pragma once

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "frontend/SyntaxTree.h"

namespace shaderengine {

enum EFileType : uint32 {
  FILE_TYPE_LUMO = 0,
  FILE_TYPE_LUMOLIB = 1,
};

// The result of a "lumo" file.
struct SAstLUMODescriptor {
  int32 version = -1;
  std::string name;
  std::vector<std::tuple<uint32, std::shared_ptr<SASTShaderPassDescriptor>>> passes;
};

// The result of a "lumolib" file.
struct SAstLUMOLibDescriptor {
  int32 version = -1;
  std::string name;
  std::shared_ptr<SASTShaderProgram> program;
};

// The libraries of a request by declared name.
using LibraryMap = std::map<std::string, std::shared_ptr<SAstLUMOLibDescriptor>>;

}  // namespace shaderengine
