// The graphics-device description handed to a generator: whether the target
// is a WebGL 1 class device, whether it has explicit texture levels of
// detail, and how many bone matrices skinning may use.
#pragma once

#include <cstdint>
#include <vector>

class IConstantBuffer;
class IInputLayout;
class IVertexBuffer;
class IIndexBuffer;

namespace gcommon {

// A resource list that nothing fills; it does not own what it points to.
template <typename T>
class CResourceManager {
 public:
  virtual ~CResourceManager() = default;
  std::vector<T*> resources;
};

}  // namespace gcommon

// The device interface, reduced to the operations the shader compilers ask.
class IGraph {
 public:
  virtual std::int32_t GetMaxBoneMatrixCount() = 0;
  virtual const std::vector<std::uint32_t>& GetEmptyList() = 0;
  virtual std::int32_t GetTextureLodSupport() = 0;
  virtual gcommon::CResourceManager<IConstantBuffer>& GetConstantBufferManager() = 0;
  virtual gcommon::CResourceManager<IInputLayout>& GetInputLayoutManager() = 0;
  virtual gcommon::CResourceManager<IVertexBuffer>& GetVertexBufferManager() = 0;
  virtual gcommon::CResourceManager<IIndexBuffer>& GetIndexBufferManager() = 0;
  virtual bool IsWebGL1() const = 0;

 protected:
  // Not deleted through the interface.
  ~IGraph() = default;
};

namespace graphgl {

class CGraph : public IGraph {
 public:
  explicit CGraph(bool webGL1 = false, std::int32_t textureLod = 1);
  virtual ~CGraph();

  std::int32_t GetMaxBoneMatrixCount() override;
  const std::vector<std::uint32_t>& GetEmptyList() override;
  std::int32_t GetTextureLodSupport() override;
  gcommon::CResourceManager<IConstantBuffer>& GetConstantBufferManager() override;
  gcommon::CResourceManager<IInputLayout>& GetInputLayoutManager() override;
  gcommon::CResourceManager<IVertexBuffer>& GetVertexBufferManager() override;
  gcommon::CResourceManager<IIndexBuffer>& GetIndexBufferManager() override;
  bool IsWebGL1() const override;

 private:
  bool isWebGL1;
  std::int32_t textureLodSupport;
};

}  // namespace graphgl
