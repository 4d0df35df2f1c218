// lumo_validity: compiles many generated (or kept) shaders for the three
// targets, checks every result with the targets' own compilers, prints how
// many were accepted, refused and faulty, groups the faults by kind, and
// keeps the programs of the faulty seeds.
//
//   lumo_validity --seeds 0-999 [--target all|shaderlab|glsl430|glsl120]...
//                 [--keep DIR] [--features all|suite|none|NAME,...] [--without NAME,...]
//                 [--jobs N] [--print] [--cases DIR] [--no-link]
//
// Accepted glsl430 passes are linked on Mesa (mesa_link) and accepted
// glsl120 passes in headless Chromium's WebGL 1, unless --no-link.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "OutsideFaults.h"
#include "ProgramCheck.h"
#include "ProgramGenerator.h"
#include "RealDrivers.h"
#include "ValidityCases.h"

using namespace lumovalidity;

namespace {

struct SOptions {
  std::vector<uint64_t> seeds;
  std::vector<ETarget> targets;
  std::string keep;
  std::string cases;
  SFeatures features = AllFeatures();
  unsigned jobs = 0;
  bool print = false;
  bool link = true;
};

int Usage(const char* problem) {
  if (problem != nullptr) std::cerr << "lumo_validity: " << problem << "\n";
  std::cerr << "usage: lumo_validity --seeds A-B|A,B,... [--target all|shaderlab|glsl430|glsl120]...\n"
               "                     [--keep DIR] [--features all|suite|none|NAME,...] [--without NAME,...]\n"
               "                     [--jobs N] [--print] [--cases DIR] [--no-link]\n"
               "features:";
  for (size_t i = 0; i < static_cast<size_t>(EFeature::Count); ++i) {
    std::cerr << " " << FeatureName(static_cast<EFeature>(i));
  }
  std::cerr << "\n";
  return 2;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::stringstream stream(text);
  std::string part;
  while (std::getline(stream, part, separator)) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

bool ParseFeatures(const std::string& text, SFeatures& features, bool set) {
  if (text == "all" || text == "none") {
    if ((text == "all") == set)
      features.set();
    else
      features.reset();
    return true;
  }
  if (text == "suite") {
    features = set ? SuiteFeatures() : features & ~SuiteFeatures();
    return true;
  }
  for (const std::string& name : Split(text, ',')) {
    EFeature feature;
    if (!FindFeature(name, feature)) return false;
    features.set(static_cast<size_t>(feature), set);
  }
  return true;
}

bool ParseSeeds(const std::string& text, std::vector<uint64_t>& seeds) {
  for (const std::string& part : Split(text, ',')) {
    const size_t dash = part.find('-');
    char* end = nullptr;
    if (dash == std::string::npos) {
      seeds.push_back(std::strtoull(part.c_str(), &end, 10));
      if (*end != '\0') return false;
      continue;
    }
    const uint64_t first = std::strtoull(part.substr(0, dash).c_str(), &end, 10);
    const uint64_t last = std::strtoull(part.substr(dash + 1).c_str(), &end, 10);
    if (*end != '\0' || last < first) return false;
    for (uint64_t seed = first; seed <= last; ++seed) seeds.push_back(seed);
  }
  return !seeds.empty();
}

struct SFaultGroup {
  size_t count = 0;
  std::vector<std::string> examples;
  std::map<std::string, size_t> features;
};

struct SJob {
  std::string name;
  SProgramInput input;
  std::string features;  // the generated program's features, for the report
};

}  // namespace

int main(int argc, char** argv) {
  SOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto value = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (arg == "--seeds") {
      if (!ParseSeeds(value(), options.seeds)) return Usage("bad --seeds");
    } else if (arg == "--target") {
      const std::string name = value();
      if (name == "all") {
        options.targets = {ETarget::ShaderLab, ETarget::Glsl430, ETarget::Glsl120};
      } else {
        for (const std::string& part : Split(name, ',')) {
          ETarget target;
          if (!FindTarget(part, target)) return Usage("bad --target");
          options.targets.push_back(target);
        }
      }
    } else if (arg == "--keep") {
      options.keep = value();
    } else if (arg == "--cases") {
      options.cases = value();
    } else if (arg == "--features") {
      if (!ParseFeatures(value(), options.features, true)) return Usage("bad --features");
    } else if (arg == "--without") {
      if (!ParseFeatures(value(), options.features, false)) return Usage("bad --without");
    } else if (arg == "--jobs") {
      options.jobs = static_cast<unsigned>(std::strtoul(value().c_str(), nullptr, 10));
    } else if (arg == "--print") {
      options.print = true;
    } else if (arg == "--no-link") {
      options.link = false;
    } else {
      return Usage(("unknown argument " + arg).c_str());
    }
  }
  if (options.seeds.empty() && options.cases.empty()) return Usage("no --seeds and no --cases");
  if (options.targets.empty()) options.targets = {ETarget::ShaderLab, ETarget::Glsl430, ETarget::Glsl120};

  std::vector<SJob> jobs;
  for (uint64_t seed : options.seeds) {
    const SGeneratedProgram program = GenerateProgram(seed, options.features);
    if (options.print) {
      std::cout << program.source;
      for (const auto& [given, source] : program.libraries) std::cout << "// library " << given << "\n" << source;
      continue;
    }
    std::string used;
    for (size_t f = 0; f < static_cast<size_t>(EFeature::Count); ++f) {
      if (program.used.test(f)) used += std::string(used.empty() ? "" : ",") + FeatureName(static_cast<EFeature>(f));
    }
    jobs.push_back(SJob{"seed" + std::to_string(seed), InputOf(program), used});
  }
  if (!options.cases.empty()) {
    for (const std::string& path : CaseFiles(options.cases)) {
      SJob job;
      if (!LoadCase(path, job.input)) {
        std::cerr << "lumo_validity: cannot read " << path << "\n";
        return 2;
      }
      job.name = job.input.name;
      jobs.push_back(job);
    }
  }
  if (options.print) return 0;
  if (!HaveGlslang()) {
    std::cerr << "lumo_validity: built without the glslang front end (install glslang-dev)\n";
    return 2;
  }

  // The targets' compilers, in parallel.
  std::vector<std::vector<STargetVerdict>> verdicts(jobs.size());
  std::atomic<size_t> next{0};
  const auto work = [&]() {
    for (size_t index = next++; index < jobs.size(); index = next++) {
      for (ETarget target : options.targets) verdicts[index].push_back(CheckTarget(jobs[index].input, target));
    }
  };
  unsigned threads = options.jobs != 0 ? options.jobs : std::max(1u, std::thread::hardware_concurrency());
  threads = std::min<unsigned>(threads, static_cast<unsigned>(std::max<size_t>(1, jobs.size())));
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
  for (std::thread& thread : pool) thread.join();

  // The real drivers, a few batches at a time (each batch is one driver start).
  if (options.link) {
    std::vector<STargetVerdict*> all;
    for (auto& row : verdicts) {
      for (STargetVerdict& verdict : row) all.push_back(&verdict);
    }
    const size_t batches = std::min<size_t>(threads, 4);
    std::vector<std::string> problems(batches);
    std::vector<std::thread> linkers;
    for (size_t batch = 0; batch < batches; ++batch) {
      linkers.emplace_back([&, batch]() {
        std::vector<STargetVerdict*> part;
        for (size_t i = batch; i < all.size(); i += batches) part.push_back(all[i]);
        LinkAcceptedPasses(part, true, true, problems[batch]);
      });
    }
    for (std::thread& linker : linkers) linker.join();
    for (const std::string& problem : problems) {
      if (!problem.empty()) std::cerr << "lumo_validity: not linked: " << problem << "\n";
    }
  }

  std::map<ETarget, std::map<EVerdict, size_t>> counts;
  std::map<std::string, SFaultGroup> groups;
  for (size_t index = 0; index < jobs.size(); ++index) {
    const SJob& job = jobs[index];
    std::string report;
    bool faulty = false;
    for (const STargetVerdict& verdict : verdicts[index]) {
      ++counts[verdict.target][verdict.verdict];
      if (!IsFault(verdict.verdict)) continue;
      faulty = true;
      SFaultGroup& group = groups[FaultKey(verdict)];
      ++group.count;
      if (group.examples.size() < 6) group.examples.push_back(job.name);
      for (const std::string& feature : Split(job.features.empty() ? "(none)" : job.features, ',')) {
        ++group.features[feature];
      }
      report += DescribeVerdict(verdict, true);
    }
    if (faulty && !options.keep.empty()) {
      SaveCase(options.keep, job.name, job.input);
      std::FILE* file = std::fopen((options.keep + "/" + job.name + ".log").c_str(), "wb");
      if (file != nullptr) {
        std::fputs(("features: " + job.features + "\n" + report).c_str(), file);
        std::fclose(file);
      }
    }
  }

  size_t faults = 0;
  std::cout << "programs: " << jobs.size() << "\n";
  for (ETarget target : options.targets) {
    auto& count = counts[target];
    std::cout << TargetName(target) << ": accepted " << count[EVerdict::Accepted] << ", refused "
              << count[EVerdict::Refused] << ", rejected by the target " << count[EVerdict::RejectedByTarget]
              << ", refused without an allowed message " << count[EVerdict::RefusedWithoutMessage] << "\n";
    faults += count[EVerdict::RejectedByTarget] + count[EVerdict::RefusedWithoutMessage];
  }
  std::vector<std::pair<std::string, SFaultGroup>> sorted(groups.begin(), groups.end());
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.second.count > b.second.count; });
  for (const auto& [key, group] : sorted) {
    std::cout << "\n" << group.count << "x " << key << "\n   e.g.";
    for (const std::string& example : group.examples) std::cout << " " << example;
    std::cout << "\n   features:";
    for (const auto& [feature, count] : group.features) std::cout << " " << feature << "(" << count << ")";
    std::cout << "\n";
  }
  return faults == 0 ? 0 : 1;
}
