// The graphics-device description: its capabilities and shared statics.
#include <gtest/gtest.h>

#include "device/Graph.h"

namespace {

TEST(GraphTest, NewDescriptionHasTheDefaultCapabilities) {
  graphgl::CGraph graph;
  IGraph& device = graph;
  EXPECT_FALSE(device.IsWebGL1());
  EXPECT_EQ(device.GetTextureLodSupport(), 1);
  EXPECT_EQ(device.GetMaxBoneMatrixCount(), 154);
}

TEST(GraphTest, ConstructorArgumentsSetTheTwoValues) {
  graphgl::CGraph webGL1(true, 0);
  EXPECT_TRUE(webGL1.IsWebGL1());
  EXPECT_EQ(webGL1.GetTextureLodSupport(), 0);
  EXPECT_EQ(webGL1.GetMaxBoneMatrixCount(), 154);
}

TEST(GraphTest, StaticsAreSharedAndEmpty) {
  graphgl::CGraph first;
  graphgl::CGraph second(true, 0);
  EXPECT_EQ(&first.GetEmptyList(), &second.GetEmptyList());
  EXPECT_EQ(&first.GetEmptyList(), &first.GetEmptyList());
  EXPECT_TRUE(first.GetEmptyList().empty());
  EXPECT_EQ(&first.GetConstantBufferManager(), &second.GetConstantBufferManager());
  EXPECT_EQ(&first.GetInputLayoutManager(), &second.GetInputLayoutManager());
  EXPECT_EQ(&first.GetVertexBufferManager(), &second.GetVertexBufferManager());
  EXPECT_EQ(&first.GetIndexBufferManager(), &second.GetIndexBufferManager());
  EXPECT_TRUE(first.GetConstantBufferManager().resources.empty());
  EXPECT_TRUE(first.GetInputLayoutManager().resources.empty());
  EXPECT_TRUE(first.GetVertexBufferManager().resources.empty());
  EXPECT_TRUE(first.GetIndexBufferManager().resources.empty());
}

}  // namespace
