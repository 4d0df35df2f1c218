#include "ProgramCheck.h"

#include <regex>
#include <sstream>

#include "AllowedFailures.h"
#include "RealDrivers.h"

namespace lumovalidity {

namespace {

void CheckStage(STargetVerdict& verdict, size_t pass, EStageKind stage, const std::string& code) {
  SCheck check;
  std::string checked = code;
  switch (verdict.target) {
    case ETarget::ShaderLab:
      check = CheckCg(code, stage);
      break;
    case ETarget::Glsl430:
      check = CheckGlsl430(code, stage);
      break;
    case ETarget::Glsl120:
      checked = WebGLHostForm(code, stage);
      check = CheckWebGL1(code, stage);
      break;
  }
  if (!check.accepted) verdict.failures.push_back(SStageFailure{pass, stage, false, checked, check.log});
}

std::string FirstLineWith(const std::string& text, const std::string& needle) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.find(needle) != std::string::npos) return line;
  }
  return "";
}

// Replaces what differs between two programs with the same fault: the
// generated names, numbers and source positions.
std::string Normalise(std::string text) {
  text = std::regex_replace(text, std::regex(R"(^ERROR: [^:]*:[0-9]+: )"), "");
  text = std::regex_replace(text, std::regex(R"(^ *[0-9]+:[0-9]+\([0-9]+\): )"), "");
  // The generator's names: a word, the kind's letter, a number.
  static const std::regex generated(
      R"((gl_)?\b(tint|glow|rim|fog|shade|bias|gain|ramp|pulse|band|mask|wave|detail|amount|base|spark|haze|gloss|)"
      R"(ember|tide|blend|warp|drift|flare|veil|grain|crest|dusk|halo|smear)(__)?[A-Za-z]?(__)?[A-Za-z]?[0-9]+\b)");
  text = std::regex_replace(text, generated, "<name>");
  text = std::regex_replace(text, std::regex(R"([0-9]+)"), "N");
  return text;
}

}  // namespace

STargetVerdict CheckTarget(const SProgramInput& input, ETarget target) {
  STargetVerdict verdict;
  verdict.target = target;
  const STargetOutput output = CompileForTarget(input, target);
  verdict.message = output.message;
  if (!output.succeeded) {
    verdict.verdict = output.compiled && FindAllowedFailure(output.message, target) != nullptr
                          ? EVerdict::Refused
                          : EVerdict::RefusedWithoutMessage;
    return verdict;
  }
  for (size_t pass = 0; pass < output.passes.size(); ++pass) {
    CheckStage(verdict, pass, EStageKind::Vertex, output.passes[pass].vertex);
    CheckStage(verdict, pass, EStageKind::Fragment, output.passes[pass].fragment);
  }
  verdict.verdict = verdict.failures.empty() ? EVerdict::Accepted : EVerdict::RejectedByTarget;
  if (verdict.verdict == EVerdict::Accepted) verdict.passes = output.passes;
  return verdict;
}

namespace {

bool LinkBatch(const std::vector<STargetVerdict*>& verdicts, ETarget target, std::string& problem) {
  std::vector<SStagePair> pairs;
  std::vector<std::pair<STargetVerdict*, size_t>> owners;
  for (STargetVerdict* verdict : verdicts) {
    if (verdict->target != target || verdict->verdict != EVerdict::Accepted) continue;
    for (size_t pass = 0; pass < verdict->passes.size(); ++pass) {
      pairs.push_back(SStagePair{verdict->passes[pass].vertex, verdict->passes[pass].fragment});
      owners.emplace_back(verdict, pass);
    }
  }
  const SDriverRun run = target == ETarget::Glsl430 ? LinkOnMesa(pairs) : LinkInWebGL(pairs);
  if (!run.ran) {
    problem = run.problem;
    return false;
  }
  for (size_t i = 0; i < pairs.size(); ++i) {
    if (run.results[i].linked) continue;
    STargetVerdict& verdict = *owners[i].first;
    const size_t pass = owners[i].second;
    const std::string code =
        "-- vertex\n" + verdict.passes[pass].vertex + "-- fragment\n" + verdict.passes[pass].fragment;
    verdict.failures.push_back(SStageFailure{pass, EStageKind::Vertex, true, code, run.results[i].log});
    verdict.verdict = EVerdict::RejectedByTarget;
  }
  return true;
}

}  // namespace

bool LinkAcceptedPasses(const std::vector<STargetVerdict*>& verdicts, bool mesa, bool webGL, std::string& problem) {
  bool ok = true;
  if (mesa) ok = LinkBatch(verdicts, ETarget::Glsl430, problem) && ok;
  if (webGL) ok = LinkBatch(verdicts, ETarget::Glsl120, problem) && ok;
  return ok;
}

std::string FaultKey(const STargetVerdict& verdict) {
  std::string key = TargetName(verdict.target);
  if (verdict.verdict == EVerdict::RejectedByTarget) {
    const SStageFailure& failure = verdict.failures.front();
    std::string line = FirstLineWith(failure.log, "ERROR:");
    if (line.empty()) line = FirstLineWith(failure.log, "rror");
    // A ShaderLab pass is one Cg program, checked once per entry point.
    const bool vertex = failure.stage == EStageKind::Vertex;
    const char* where = failure.link                           ? " link"
                        : verdict.target == ETarget::ShaderLab ? (vertex ? " program (vert)" : " program (frag)")
                        : vertex                               ? " vertex"
                                                               : " fragment";
    key += std::string(where) + " rejected: " + Normalise(line);
  } else if (verdict.verdict == EVerdict::RefusedWithoutMessage) {
    // The innermost message: the first one after the generation prefix, or
    // the compiler's first message.
    std::string text = verdict.message;
    const size_t arrow = text.find("=>");
    if (arrow != std::string::npos) text = text.substr(arrow + 2);
    std::istringstream lines(text);
    std::string line;
    std::string first;
    while (std::getline(lines, line)) {
      if (line.empty() || line.find("Shader parsing error occurred") != std::string::npos || line.rfind("> ", 0) == 0) {
        continue;
      }
      first = line;
      break;
    }
    key += " refused: " + Normalise(first);
  } else {
    key += verdict.verdict == EVerdict::Accepted ? " accepted" : " refused as allowed";
  }
  return key;
}

std::string DescribeVerdict(const STargetVerdict& verdict, bool withCode) {
  std::ostringstream text;
  text << "== " << TargetName(verdict.target) << ": " << FaultKey(verdict) << "\n";
  text << "-- status message\n" << verdict.message << "\n";
  for (const SStageFailure& failure : verdict.failures) {
    text << "-- pass " << failure.pass << " "
         << (failure.link                          ? "link"
             : failure.stage == EStageKind::Vertex ? "vertex"
                                                   : "fragment")
         << " rejected:\n"
         << failure.log << "\n";
    // The line the target's compiler names first.
    std::smatch match;
    if (std::regex_search(failure.log, match, std::regex(R"(ERROR: [^:\n]*:([0-9]+):)"))) {
      const size_t wanted = static_cast<size_t>(std::stoul(match[1].str()));
      std::istringstream lines(failure.code);
      std::string line;
      for (size_t number = 1; std::getline(lines, line); ++number) {
        if (number == wanted) text << "-- line " << number << ": " << line << "\n";
      }
    }
    if (withCode) text << "-- code\n" << failure.code << "\n";
  }
  return text.str();
}

}  // namespace lumovalidity
