#include "content/scenes/content_check_shaders.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/asset_error.h"
#include "engine/render/gpu/gl_context.h"
#include "engine/render/gpu/gpu.h"
#include "engine/render/materials/shader.h"
#include "engine/storage/paths.h"
#include "engine/storage/resources.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using engine::AssetError;
using engine::Resources;

constexpr std::string_view kFolder = "shaders/";
constexpr std::string_view kInclude = "#include \"";

struct Program {
  std::string file;
  /// The file itself and all that it includes.
  std::set<std::string> files;
  /// What is wrong with it, or nothing.
  std::string fault;
};

/// Pastes includes in as the engine does: each file once, where it is first named.
void Paste(const std::string& file, std::vector<std::string>& lines, std::set<std::string>& files) {
  if (!files.insert(file).second) return;
  std::istringstream text(Resources::Read(file));
  for (std::string line; std::getline(text, line);) {
    if (line.starts_with(kInclude)) {
      const std::string name = line.substr(kInclude.size(), line.rfind('"') - kInclude.size());
      Paste(std::string(kFolder) + name, lines, files);
    } else {
      lines.push_back(line);
    }
  }
}

/// The next word of a line, and the rest after it.
std::string_view NextWord(std::string_view& rest) {
  rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
  const std::size_t end = std::min(rest.find_first_of(" \t"), rest.size());
  const std::string_view word = rest.substr(0, end);
  rest.remove_prefix(end);
  return word;
}

/// Whether the code, with the other stage's parts left out, defines main. Empty when its `#if`
/// and `#endif` lines don't pair up.
std::optional<bool> StageHasMain(const std::vector<std::string>& lines, std::string_view stage) {
  // Only `#ifdef` and `#ifndef` choose a stage. Both sides of any other condition count.
  struct Condition {
    bool active;
    bool byStage;
  };
  std::vector<Condition> open{{true, false}};
  bool hasMain = false;
  for (const std::string& line : lines) {
    std::string_view rest = line;
    const std::string_view first = NextWord(rest);
    if (first.starts_with('#')) {
      const std::string_view keyword = first == "#" ? NextWord(rest) : first.substr(1);
      const bool outer = open.back().active;
      if (keyword == "ifdef" || keyword == "ifndef") {
        open.push_back({outer && (NextWord(rest) == stage) == (keyword == "ifdef"), true});
      } else if (keyword == "if") {
        open.push_back({outer, false});
      } else if (keyword == "else" || keyword == "elif" || keyword == "endif") {
        if (open.size() == 1) return std::nullopt;
        const Condition closed = open.back();
        open.pop_back();
        if (keyword != "endif") {
          const bool otherSide = open.back().active && !(closed.byStage && closed.active);
          open.push_back({otherSide, closed.byStage});
        }
      }
      continue;
    }
    if (!open.back().active) continue;
    std::string code = line.substr(0, line.find("//"));
    std::erase_if(code, [](char c) { return c == ' ' || c == '\t'; });
    const std::size_t main = code.find("voidmain(");
    const auto isNamePart = [](char c) {
      return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    };
    hasMain = hasMain || (main != std::string::npos && (main == 0 || !isNamePart(code[main - 1])));
  }
  if (open.size() != 1) return std::nullopt;
  return hasMain;
}

Program Check(const std::string& file) {
  Program program{.file = file};
  std::vector<std::string> lines;
  Paste(file, lines, program.files);
  constexpr std::pair<std::string_view, std::string_view> kStages[] = {{"VERTEX", "vertex"},
                                                                       {"FRAGMENT", "fragment"}};
  for (const auto& [definition, stage] : kStages) {
    const std::optional<bool> hasMain = StageHasMain(lines, definition);
    if (!hasMain) {
      program.fault = "its #if and #endif lines don't pair up";
    } else if (!*hasMain) {
      program.fault = fmt::format("its {} stage has no main()", stage);
    }
    if (!program.fault.empty()) break;
  }
  return program;
}

/// Only a GL driver finds the finer faults, and a shader is otherwise compiled when it is first
/// drawn with, which may be hours into play. The programs stay compiled for that draw. The driver
/// needs GL only for a shot, so a machine without any skips this.
void Compile(const std::vector<Program>& programs) {
  try {
    engine::Gpu::Require();
  } catch (const engine::NoGlError&) {
    return;
  }
  for (const Program& program : programs) {
    const fs::path name = fs::path(program.file).lexically_relative(kFolder).replace_extension();
    engine::Shader::Load(name)->Use();
  }
}

}  // namespace

void CheckShaderPrograms() {
  // No template asks for these, so only drawing would find one missing.
  for (const char* name : engine::Shader::kEngineOwn) engine::Shader::Load(name);
  std::vector<Program> broken;
  std::vector<Program> sound;
  for (const fs::directory_entry& entry :
       fs::directory_iterator(engine::Paths::Assets() / kFolder)) {
    if (entry.path().extension() != ".glsl") continue;
    Program program = Check(entry.path().lexically_relative(engine::Paths::Assets()));
    (program.fault.empty() ? sound : broken).push_back(std::move(program));
  }
  if (broken.empty()) return Compile(sound);
  std::ranges::sort(broken, {}, &Program::file);

  // An include is to blame when every broken shader has it and no sound one does.
  std::set<std::string> suspects = broken.front().files;
  for (const Program& program : broken) {
    std::erase_if(suspects, [&](const std::string& file) { return !program.files.contains(file); });
  }
  for (const Program& program : sound) {
    std::erase_if(suspects, [&](const std::string& file) { return program.files.contains(file); });
  }
  const std::string& culprit = suspects.size() == 1 ? *suspects.begin() : broken.front().file;
  if (culprit == broken.front().file && broken.size() == 1) {
    throw AssetError(culprit, broken.front().fault);
  }
  std::vector<std::string> names;
  for (const Program& program : broken) names.push_back(fs::path(program.file).filename());
  throw AssetError(culprit, fmt::format("in {}, {}", fmt::join(names, ", "), broken.front().fault));
}

}  // namespace content
