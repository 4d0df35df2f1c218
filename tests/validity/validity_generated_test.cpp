// Generated programs, a fixed range of seeds per run, checked for each
// target by its own compiler and real driver. The seeds are split into
// shards (one test each) so that ctest -j runs them in parallel; a fault
// names its seed, and `lumo_validity --features suite --seeds N --keep DIR` writes that
// program with the whole report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProgramGenerator.h"
#include "ValidityCases.h"
#include "ValidityTestSupport.h"

namespace {

using namespace validitytest;

constexpr int kShards = 12;
constexpr int kProgramsPerShard = 25;

struct SShard {
  ETarget target;
  int index;
};

void PrintTo(const SShard& shard, std::ostream* out) { *out << TargetName(shard.target) << " shard " << shard.index; }

std::vector<SShard> Shards(ETarget target) {
  std::vector<SShard> shards;
  for (int i = 0; i < kShards; ++i) shards.push_back(SShard{target, i});
  return shards;
}

std::string ShardName(const ::testing::TestParamInfo<SShard>& info) {
  return "seeds" + std::to_string(info.param.index * kProgramsPerShard) + "to" +
         std::to_string((info.param.index + 1) * kProgramsPerShard - 1);
}

class GeneratedPrograms : public ::testing::TestWithParam<SShard> {};

TEST_P(GeneratedPrograms, AreSound) {
  VALIDITY_REQUIRE_GLSLANG();
  const SShard shard = GetParam();
  std::string problem;
  VALIDITY_REQUIRE(DriverAvailable(shard.target, problem), problem);
  std::vector<uint64_t> seeds;
  std::vector<STargetVerdict> verdicts;
  for (int i = 0; i < kProgramsPerShard; ++i) {
    const uint64_t seed = static_cast<uint64_t>(shard.index * kProgramsPerShard + i);
    const SGeneratedProgram program = GenerateProgram(seed, SuiteFeatures());
    seeds.push_back(seed);
    verdicts.push_back(CheckTarget(InputOf(program), shard.target));
  }
  std::vector<STargetVerdict*> pointers;
  for (STargetVerdict& verdict : verdicts) pointers.push_back(&verdict);
  const bool mesa = shard.target == ETarget::Glsl430;
  const bool webGL = shard.target == ETarget::Glsl120;
  ASSERT_TRUE(LinkAcceptedPasses(pointers, mesa, webGL, problem)) << problem;
  for (size_t i = 0; i < verdicts.size(); ++i) {
    EXPECT_FALSE(IsFault(verdicts[i].verdict))
        << "seed " << seeds[i] << " (lumo_validity --features suite --seeds " << seeds[i] << " --target "
        << TargetName(shard.target) << " --keep DIR)\n"
        << DescribeVerdict(verdicts[i], false);
  }
}

INSTANTIATE_TEST_SUITE_P(ShaderLab, GeneratedPrograms, ::testing::ValuesIn(Shards(ETarget::ShaderLab)), ShardName);
INSTANTIATE_TEST_SUITE_P(Glsl430, GeneratedPrograms, ::testing::ValuesIn(Shards(ETarget::Glsl430)), ShardName);
INSTANTIATE_TEST_SUITE_P(Glsl120, GeneratedPrograms, ::testing::ValuesIn(Shards(ETarget::Glsl120)), ShardName);

}  // namespace
