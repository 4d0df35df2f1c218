/*
 * Hands vertex and fragment shader pairs to real OpenGL and WebGL implementations, run as separate
 * processes, and collects a link result and log for each pair. Both routes write their input into
 * a scratch directory, start a shell command with its output redirected to a file, and turn that
 * text into results through ParseResults. The Mesa route sends the whole list to one driver run,
 * while the WebGL route starts another browser after each crash until the passes are used up. When
 * a driver is unavailable or its answer is incomplete, the reason goes into the run's problem
 * text.
 */
#include "RealDrivers.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace lumovalidity {

namespace {

namespace fs = std::filesystem;

// A fresh directory under the system's temporary directory, removed with the object.
class CScratchDirectory {
 public:
  // The process id separates concurrent processes, the atomic counter separates objects and
  // threads within one process, and the random number avoids directories left behind by an earlier
  // process with the same id.
  CScratchDirectory() {
    static std::atomic<unsigned> counter{0};
    std::random_device device;
    path = fs::temp_directory_path() / ("lumo_validity_" + std::to_string(::getpid()) + "_" +
                                        std::to_string(counter++) + "_" + std::to_string(device()));
    fs::create_directories(path);
  }
  ~CScratchDirectory() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor,
    // which would end the program.
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  // A copy would name the same directory, and the first of the two to be destroyed would delete it
  // under the other.
  CScratchDirectory(const CScratchDirectory&) = delete;
  CScratchDirectory& operator=(const CScratchDirectory&) = delete;

  std::string File(const std::string& name) const { return (path / name).string(); }

 private:
  fs::path path;
};

bool WriteText(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
  return static_cast<bool>(file);
}

// A file that cannot be opened reads as an empty string, so callers notice a missing output only
// by finding no results in it.
std::string ReadText(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Makes one shell word. Nothing is special inside single quotes except the quote itself, so each
// one closes the string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// The "ok N" / "fail N" lines of both drivers, with the indented logs.
// The driver's lines ("ok N", "fail N" with the logs indented below,
// "crash N") into run.results. A crash line ends the answer: *crashed is
// set to its pass (count when none crashed), which is marked as not linked
// and the passes after it are left to another run.
bool ParseResults(const std::string& output, size_t count, SDriverRun& run, size_t* crashed = nullptr) {
  run.results.assign(count, SLinkResult());
  std::vector<bool> seen(count, false);
  size_t end = count;
  size_t crashIndex = count;
  std::istringstream lines(output);
  std::string line;
  // Points into run.results, which must not be resized while lines are being read. It is null when
  // no result line owns the indented text that follows.
  SLinkResult* current = nullptr;
  while (std::getline(lines, line)) {
    // Tested before the prefixes, so a log line that itself begins with "ok " or "fail " after its
    // indent stays log text.
    if (line.rfind("  ", 0) == 0) {
      if (current != nullptr) current->log += line.substr(2) + "\n";
      continue;
    }
    current = nullptr;
    const bool ok = line.rfind("ok ", 0) == 0;
    const bool fail = line.rfind("fail ", 0) == 0;
    const bool crash = crashed != nullptr && line.rfind("crash ", 0) == 0;
    if (!ok && !fail && !crash) continue;
    const size_t index = std::strtoul(line.c_str() + (ok ? 3 : crash ? 6 : 5), nullptr, 10);
    // The index comes from another program's output, so it is checked before it is used on the two
    // vectors.
    if (index >= count) continue;
    seen[index] = true;
    run.results[index].linked = ok;
    if (crash) {
      run.results[index].log =
          "the browser's GPU process stopped while this pass was compiled, linked or deleted "
          "(a trivial stage no longer compiled after it)\n";
      crashIndex = index;
      end = index + 1;
      break;
    }
    current = &run.results[index];
  }
  if (crashed != nullptr) *crashed = crashIndex;
  // Without a crash each pair must have been answered. With one, only the pairs up to it count:
  // for 5 pairs and "crash 2", end is 3 and pairs 3 and 4 may be missing.
  for (size_t i = 0; i < end; ++i) {
    if (!seen[i]) {
      run.problem = "the driver gave no result for pair " + std::to_string(i);
      return false;
    }
  }
  return true;
}

bool OnPath(const std::string& program) {
  // As in a shell, a name with a slash is a path and is not searched for in PATH.
  if (program.find('/') != std::string::npos) return ::access(program.c_str(), X_OK) == 0;
  const char* path = std::getenv("PATH");
  if (path == nullptr) return false;
  std::istringstream directories(path);
  std::string directory;
  while (std::getline(directories, directory, ':')) {
    if (!directory.empty() && ::access((directory + "/" + program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

std::string JavaScriptString(const std::string& text) {
  std::string quoted = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      quoted += '\\';
      quoted += static_cast<char>(c);
    } else if (c == '\n') {
      quoted += "\\n";
    } else if (c < 0x20 || c >= 0x7f) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      quoted += escaped;
    } else {
      quoted += static_cast<char>(c);
    }
  }
  return quoted + "\"";
}

// Decodes in a single pass and never rereads its own output, so "&amp;lt;" gives "&lt;" and not
// "<". An ampersand that starts none of the listed entities is kept.
std::string UnescapeHtml(const std::string& text) {
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '&') {
      static const std::pair<const char*, char> kEntities[] = {
          {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&#39;", '\''}};
      bool replaced = false;
      for (const auto& [entity, character] : kEntities) {
        const size_t length = std::char_traits<char>::length(entity);
        if (text.compare(i, length, entity) == 0) {
          result += character;
          // The loop's own increment steps over the entity's last character.
          i += length - 1;
          replaced = true;
          break;
        }
      }
      if (replaced) continue;
    }
    result += text[i];
  }
  return result;
}

}  // namespace

bool MesaAvailable(std::string& problem) {
#ifdef LUMO_MESA_LINK_PROGRAM
  // The trial link runs once per process and its outcome is kept, while the problem text is set
  // again on each call that fails.
  static const bool runs = [] {
    CScratchDirectory directory;
    const std::string vertex = directory.File("a.vert");
    const std::string fragment = directory.File("a.frag");
    WriteText(vertex, "#version 430 core\nvoid main() { gl_Position = vec4(0.0); }\n");
    WriteText(fragment, "#version 430 core\nout vec4 c;\nvoid main() { c = vec4(1.0); }\n");
    const std::string command =
        Quote(LUMO_MESA_LINK_PROGRAM) + " " + Quote(vertex) + " " + Quote(fragment) + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
  }();
  if (!runs) problem = "mesa_link cannot make an OpenGL 4.3 core context (libgl1-mesa-dri, libegl-mesa0)";
  return runs;
#else
  problem = "mesa_link was not built (libegl-dev, libgl-dev or libopengl-dev was not found)";
  return false;
#endif
}

SDriverRun LinkOnMesa(const std::vector<SStagePair>& pairs) {
  SDriverRun run;
  if (!MesaAvailable(run.problem)) return run;
#ifdef LUMO_MESA_LINK_PROGRAM
  if (pairs.empty()) {
    run.ran = true;
    return run;
  }
  CScratchDirectory directory;
  std::string list;
  // The position in the list is the number by which ParseResults files the driver's answer, so
  // lines must follow the order of pairs.
  for (size_t i = 0; i < pairs.size(); ++i) {
    const std::string vertex = directory.File("p" + std::to_string(i) + ".vert");
    const std::string fragment = directory.File("p" + std::to_string(i) + ".frag");
    WriteText(vertex, pairs[i].vertex);
    WriteText(fragment, pairs[i].fragment);
    list += vertex + " " + fragment + "\n";
  }
  WriteText(directory.File("list"), list);
  const std::string output = directory.File("output");
  const std::string command =
      Quote(LUMO_MESA_LINK_PROGRAM) + " --list " + Quote(directory.File("list")) + " >" + Quote(output) + " 2>&1";
  const int status = std::system(command.c_str());
  const std::string text = ReadText(output);
  // The result lines decide whether the run counts; the exit status only goes into the problem
  // text.
  run.ran = ParseResults(text, pairs.size(), run);
  if (!run.ran) run.problem += " (status " + std::to_string(status) + "):\n" + text;
#endif
  return run;
}

std::string FindChromium() {
  const char* setting = std::getenv("LUMO_CHROMIUM");
  // A non-empty LUMO_CHROMIUM is final: if it cannot be executed the answer is empty, with no
  // fallback to the names below.
  if (setting != nullptr && *setting != '\0') return OnPath(setting) ? setting : "";
  for (const char* name : {"chromium", "chromium-browser", "google-chrome", "google-chrome-stable"}) {
    if (OnPath(name)) return name;
  }
  return "";
}

bool ChromiumAvailable(std::string& problem) {
  if (FindChromium().empty()) {
    problem = "no chromium (Debian package chromium, or set LUMO_CHROMIUM)";
    return false;
  }
  return true;
}

namespace {

// One browser start over the pairs; see ParseResults for *crashed.
SDriverRun LinkInOneBrowser(const std::vector<SStagePair>& pairs, size_t* crashed) {
  SDriverRun run;
  CScratchDirectory directory;
  std::string script = "var LUMO_PASSES = [\n";
  for (const SStagePair& pair : pairs) {
    script += "{vertex: " + JavaScriptString(pair.vertex) + ",\n fragment: " + JavaScriptString(pair.fragment) + "},\n";
  }
  script += "];\n";
  WriteText(directory.File("passes.js"), script);
  WriteText(directory.File("webgl_link.html"), ReadText(std::string(LUMO_TESTS_DIR) + "/drivers/webgl_link.html"));
  // A new empty profile, nothing from the network; the sandbox cannot start
  // as root.
  std::string flags =
      " --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking"
      " --disable-component-update --disable-sync --enable-unsafe-swiftshader --user-data-dir=" +
      Quote(directory.File("profile"));
  if (::geteuid() == 0) flags += " --no-sandbox";
  // The limit applies to each attempt, so a browser that hangs twice holds the caller for about
  // 600 seconds.
  const std::string timeout = OnPath("timeout") ? "timeout 300 " : "";
  const std::string output = directory.File("dom.html");
  const std::string command = timeout + Quote(FindChromium()) + flags + " --dump-dom " +
                              Quote("file://" + directory.File("webgl_link.html")) + " >" + Quote(output) + " 2>" +
                              Quote(directory.File("stderr"));
  const std::string open = "<pre id=\"results\">";
  int status = 0;
  std::string dom;
  size_t start = std::string::npos;
  size_t end = std::string::npos;
  // A browser that starts badly now and then (a busy machine) gets a second chance.
  for (int attempt = 0; attempt < 2 && end == std::string::npos; ++attempt) {
    status = std::system(command.c_str());
    dom = ReadText(output);
    start = dom.find(open);
    // The dumped DOM has "<" in text escaped, so a "</pre>" inside a shader log cannot be mistaken
    // for the end of the results. This is also why they are unescaped only after being cut out.
    end = start == std::string::npos ? std::string::npos : dom.find("</pre>", start);
  }
  if (end == std::string::npos) {
    run.problem =
        "chromium gave no results (status " + std::to_string(status) + "):\n" + ReadText(directory.File("stderr"));
    return run;
  }
  const std::string results = UnescapeHtml(dom.substr(start + open.size(), end - start - open.size()));
  if (results.find("no webgl") != std::string::npos) {
    run.problem = "chromium has no WebGL context";
    return run;
  }
  run.ran = ParseResults(results, pairs.size(), run, crashed);
  return run;
}

}  // namespace

SDriverRun LinkInWebGL(const std::vector<SStagePair>& pairs) {
  SDriverRun run;
  if (!ChromiumAvailable(run.problem)) return run;
  run.ran = true;
  // A pass that crashes the browser's WebGL ends that browser's answer; the
  // passes after it get a new browser, so that one crash fails one pass.
  size_t first = 0;
  while (first < pairs.size()) {
    const std::vector<SStagePair> rest(pairs.begin() + static_cast<std::ptrdiff_t>(first), pairs.end());
    size_t crashed = rest.size();
    SDriverRun part = LinkInOneBrowser(rest, &crashed);
    // A browser that gives no usable answer fails the whole call, and results gathered from
    // earlier browsers are dropped.
    if (!part.ran) return part;
    // Counts the crashed pass as answered, so each round advances by at least one. With 5 passes
    // and a crash at 2, three results are kept and the next browser gets passes 3 and 4, numbered
    // 0 and 1 there.
    const size_t answered = crashed < rest.size() ? crashed + 1 : rest.size();
    run.results.insert(run.results.end(), part.results.begin(),
                       part.results.begin() + static_cast<std::ptrdiff_t>(answered));
    first += answered;
  }
  return run;
}

}  // namespace lumovalidity
