// The memory of syntax trees and of the language tables: a parse's nodes
// live in an arena that the descriptors' records keep alive, and an instance's
// tables are built when first read, also when several threads read them at
// once.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "frontend/CommonCompileParam.h"
#include "frontend/NodeArena.h"
#include "frontend/ParserTestSupport.h"

namespace {

using namespace shaderengine;

TEST(NodeArena, GivesAlignedDistinctMemoryAlsoBeyondOneBlock) {
  CNodeArena arena;
  std::vector<unsigned char*> pieces;
  // 1 MiB in pieces of odd sizes, then one request larger than any block.
  for (int i = 0; i < 4096; ++i) {
    auto* piece = static_cast<unsigned char*>(arena.Allocate(static_cast<std::size_t>(200 + i % 57), 8));
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(piece) % 8, 0u);
    piece[0] = static_cast<unsigned char>(i);
    pieces.push_back(piece);
  }
  auto* large = static_cast<unsigned char*>(arena.Allocate(std::size_t{3} << 20, 16));
  ASSERT_EQ(reinterpret_cast<std::uintptr_t>(large) % 16, 0u);
  large[(std::size_t{3} << 20) - 1] = 1;
  for (int i = 0; i < 4096; ++i) {
    EXPECT_EQ(pieces[static_cast<std::size_t>(i)][0], static_cast<unsigned char>(i));
  }
}

// Objects made in the arena are destroyed with it, newest first, however
// many blocks they fill.
struct SCountedObject {
  static std::vector<int>* destroyed;
  int id = -1;
  std::string text = std::string(40, 'x');  // owns heap memory of its own
  ~SCountedObject() { destroyed->push_back(id); }
};
std::vector<int>* SCountedObject::destroyed = nullptr;

TEST(NodeArena, DestroysWhatItMadeNewestFirst) {
  std::vector<int> destroyed;
  SCountedObject::destroyed = &destroyed;
  {
    CNodeArena arena;
    for (int i = 0; i < 3000; ++i) arena.Make<SCountedObject>()->id = i;
    EXPECT_TRUE(destroyed.empty());
  }
  ASSERT_EQ(destroyed.size(), 3000u);
  for (int i = 0; i < 3000; ++i) EXPECT_EQ(destroyed[static_cast<std::size_t>(i)], 2999 - i);
}

// Dense objects (the nodes) sit in blocks of their own: blocks change with
// the type, a constructor that throws leaves nothing behind, and an object
// that holds nothing is left as it is.
struct SDenseObject {
  static std::vector<int>* destroyed;
  explicit SDenseObject(int objectId, bool fail = false) : id(objectId) {
    if (fail) throw std::runtime_error("refused");
  }
  ~SDenseObject() { destroyed->push_back(id); }
  int id;
};
std::vector<int>* SDenseObject::destroyed = nullptr;
// Objects with a negative id hold nothing.
bool ArenaObjectHoldsResources(const SDenseObject& object) { return object.id >= 0; }

struct SOtherDenseObject {
  std::string text = std::string(40, 'y');
};

TEST(NodeArena, DenseObjectsAreDestroyedOnceUnlessTheyHoldNothing) {
  std::vector<int> destroyed;
  SDenseObject::destroyed = &destroyed;
  SCountedObject::destroyed = &destroyed;
  std::vector<std::string*> others;
  {
    CNodeArena arena;
    for (int i = 0; i < 1000; ++i) {
      arena.MakeDense<SDenseObject>(i % 10 == 9 ? -i : i);
      if (i % 300 == 0) {
        others.push_back(&arena.MakeDense<SOtherDenseObject>()->text);
        arena.Make<SCountedObject>()->id = 5000 + i;
      }
    }
    EXPECT_THROW(arena.MakeDense<SDenseObject>(7777, true), std::runtime_error);
    for (const std::string* text : others) EXPECT_EQ(*text, std::string(40, 'y'));
    EXPECT_TRUE(destroyed.empty());
  }
  // The entries first, newest first; then the dense objects, newest first.
  std::vector<int> expected = {5900, 5600, 5300, 5000};
  for (int i = 999; i >= 0; --i) {
    if (i % 10 != 9) expected.push_back(i);
  }
  EXPECT_EQ(destroyed, expected);
}

// The descriptor's trees outlive the compiler and its parser: a pointer
// taken from a record keeps the whole tree, and every node reached through
// it, alive; the arena goes with the last such pointer (the sanitizer build
// sees any early release, and any tree never released).
TEST(NodeArena, TreesOutliveTheCompiler) {
  std::shared_ptr<SASTNode> body;
  {
    lumotest::SCompileRun run =
        lumotest::CompileSource("#version 1\nlumolib \"L\"\n{\nfloat f(float x) { return x * 2.0 + 1.0; }\n}\n");
    ASSERT_TRUE(run.ok) << ::testing::PrintToString(run.messages);
    body = run.compiler->GetLUMOLibDescriptor()->program->functions.at(0)->body;
  }
  ASSERT_NE(body, nullptr);
  ASSERT_EQ(body->type, NODE_BLOCK);
  const std::shared_ptr<SASTNode> statement = body->children.at(0);
  ASSERT_EQ(statement->type, NODE_RETURN);
  ASSERT_NE(statement->left, nullptr);
  EXPECT_EQ(statement->left->type, NODE_ADD);
  EXPECT_EQ(statement->left->right->text, "1.0");
}

// A define's arguments live as long as the define set, also in a library
// that holds nothing else.
TEST(NodeArena, DefinesKeepTheirArguments) {
  std::shared_ptr<SASTShaderProgram> program;
  {
    lumotest::SCompileRun run = lumotest::CompileSource("#version 1\nlumolib \"L\"\n{\n#define K 1.0 + 2.0\n}\n");
    ASSERT_TRUE(run.ok) << ::testing::PrintToString(run.messages);
    program = run.compiler->GetLUMOLibDescriptor()->program;
  }
  ASSERT_EQ(program->defines.size(), 1u);
  const auto& directive = *program->defines.begin();
  ASSERT_EQ(directive->args.size(), 2u);
  EXPECT_EQ(directive->args[0]->text, "K");
  EXPECT_EQ(directive->args[1]->type, NODE_ADD);
  EXPECT_EQ(directive->args[1]->right->text, "2.0");
}

// Every thread sees complete tables, whichever group it reads first.
TEST(CompileParamConcurrency, ThreadsReadingOneInstanceSeeCompleteTables) {
  for (int round = 0; round < 20; ++round) {
    const auto param = std::make_shared<CCommonCompileParam>();
    std::vector<std::thread> threads;
    std::vector<int> good(8, 0);
    for (int t = 0; t < 8; ++t) {
      threads.emplace_back([&, t] {
        uint32 pass = 0;
        uint32 value = 0;
        uint32 uniformType = 0;
        good[static_cast<std::size_t>(t)] =
            param->GetTypeTable().size() == 16 && param->GetTypeId("samplerCube") == TYPE_SAMPLERCUBE &&
            param->GetSemanticTable().size() == 31 && param->GetSemanticInfoTable().size() == 19 &&
            param->FindShaderPassType(pass, "Foreground_AlphaBlending") && pass == Foreground_AlphaBlending &&
            param->GetShaderType("fragment") == SHADER_TYPE_FRAGMENT &&
            param->FindIntConstant("ZOR_DEPTH_FUNC_ALWAYS", value) && value == ZOR_DEPTH_FUNC_ALWAYS &&
            param->GetBuiltinUniforms().size() == 24 &&
            param->FindBuiltinUniformType("ZOR_TIME", uniformType) && uniformType == TYPE_FLOAT;
      });
    }
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < 8; ++t) EXPECT_EQ(good[static_cast<std::size_t>(t)], 1) << "round " << round << " thread " << t;
  }
}

}  // namespace
