/*
 * Answers device queries from one constant and two values fixed at construction. The empty list
 * and the resource managers are function-local statics instead, shared by all CGraph objects and
 * outliving those on the stack.
 */
#include "device/Graph.h"

namespace graphgl {

namespace {
// The number of bone matrices (three vec4 rows each) of the GLSL skinning array.
constexpr std::int32_t kMaxBoneMatrixCount = 154;
}  // namespace

CGraph::CGraph(bool webGL1, std::int32_t textureLod)
    : isWebGL1(webGL1), textureLodSupport(textureLod) {}

CGraph::~CGraph() = default;

std::int32_t CGraph::GetMaxBoneMatrixCount() { return kMaxBoneMatrixCount; }

// Static because a reference is returned; a local vector would be gone by then.
const std::vector<std::uint32_t>& CGraph::GetEmptyList() {
  static const std::vector<std::uint32_t> emptyList;
  return emptyList;
}

// Gives back the constructor's value unchanged: 1 for a default-made CGraph.
std::int32_t CGraph::GetTextureLodSupport() { return textureLodSupport; }

// Made on first call; a change through the returned reference shows in every other CGraph.
gcommon::CResourceManager<IConstantBuffer>& CGraph::GetConstantBufferManager() {
  static gcommon::CResourceManager<IConstantBuffer> manager;
  return manager;
}

gcommon::CResourceManager<IInputLayout>& CGraph::GetInputLayoutManager() {
  static gcommon::CResourceManager<IInputLayout> manager;
  return manager;
}

gcommon::CResourceManager<IVertexBuffer>& CGraph::GetVertexBufferManager() {
  static gcommon::CResourceManager<IVertexBuffer> manager;
  return manager;
}

gcommon::CResourceManager<IIndexBuffer>& CGraph::GetIndexBufferManager() {
  static gcommon::CResourceManager<IIndexBuffer> manager;
  return manager;
}

bool CGraph::IsWebGL1() const { return isWebGL1; }

}  // namespace graphgl
