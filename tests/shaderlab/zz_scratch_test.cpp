#include <gtest/gtest.h>
#include <iostream>
#include "support/ShaderLabTestSupport.h"
TEST(Scratch, Minimal) {
  lumotest::SPassText pass;
  auto run = lumotest::RunShaderLab(lumotest::MakeShaderSource({pass}));
  std::cout << run.compileMessage << "\n";
  for (auto& m : run.messages) std::cout << m;
  std::cout << run.text;
}
