/*
 * Builds GL programs from single source files that hold both the vertex and the fragment stage.
 * Load splices in the includes and keeps one Shader per name; compiling waits until the first Use,
 * which also lists the active uniforms. The Set overloads look names up in that list and write to
 * the current program, so Use must come before them. The list of files read is kept so that a
 * compiler message can be traced to its file.
 */
#include "engine/render/materials/shader.h"

#include <algorithm>
#include <array>
#include <map>
#include <regex>
#include <sstream>

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/app_state.h"
#include "engine/core/asset_error.h"
#include "engine/storage/resources.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "shaders/";
constexpr std::string_view kInclude = "#include \"";
constexpr const char* kPrelude = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

struct Stage {
  GLenum type;
  const char* definitions;
};
// The same source is compiled once for each entry. VARYING turns one declaration into an output of
// the vertex stage and an input of the fragment stage.
constexpr Stage kStages[] = {{GL_VERTEX_SHADER, "#define VERTEX\n#define VARYING out\n"},
                             {GL_FRAGMENT_SHADER, "#define FRAGMENT\n#define VARYING in\n"}};

struct LoadedShaders {
  std::map<std::string, std::shared_ptr<Shader>> byName;
};

std::string PathOf(const std::string& name) { return std::string(kFolder) + name + ".glsl"; }

/// Each file is a source string of its own, numbered by `#line`, so that the compiler's messages
/// say in which file and on which line a fault lies.
std::string ReadWithIncludes(const std::string& path, std::vector<std::string>& files) {
  // A file goes in once per shader, however often it is included. Since it is listed before its
  // lines are read, files that include each other come to an end too.
  if (std::ranges::find(files, path) != files.end()) return "";
  // The index in `files` doubles as the number in `#line`, which FirstError uses to find the file
  // again.
  const std::size_t number = files.size();
  files.push_back(path);
  std::istringstream lines(Resources::Read(path));
  std::string source = fmt::format("#line 1 {}\n", number);
  int lineNumber = 0;
  for (std::string line; std::getline(lines, line);) {
    ++lineNumber;
    if (line.starts_with(kInclude)) {
      // `#include "noise.glsl"` has its last quote at 20 and the prefix is 10 long, so 10
      // characters are taken.
      const std::string file = line.substr(kInclude.size(), line.rfind('"') - kInclude.size());
      line = ReadWithIncludes(std::string(kFolder) + file, files) +
             fmt::format("#line {} {}", lineNumber + 1, number);
    }
    source += line + '\n';
  }
  return source;
}

std::string InfoLog(void (*read)(GLuint, GLsizei, GLsizei*, GLchar*), GLuint object) {
  // A longer log is cut to fit; with nothing written, the zeros make an empty string.
  std::array<char, 1024> text{};
  read(object, text.size(), nullptr, text.data());
  return text.data();
}

/// The first error of a compiler's or linker's log, in one line with the file that it lies in.
/// Drivers write "0:12(5): error: ...", "ERROR: 0:12: ..." or "0(12) : error ...".
AssetError FirstError(const std::string& log, const std::vector<std::string>& files) {
  static const std::regex kError("error", std::regex::icase);
  static const std::regex kPlace(R"((\d+)[:(](\d+)\)?(?:\(\d+\))?\s*:\s*)");
  std::vector<std::string> errors;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    if (std::regex_search(line, kError)) errors.push_back(line);
  }
  // A log in which no line says "error" is reported whole.
  if (errors.empty()) errors.push_back(log.empty() ? "it does not compile" : log);
  std::string message = errors.front();
  std::string file = files.front();
  if (std::smatch place; std::regex_search(message, place, kPlace)) {
    const std::size_t number = std::stoul(place[1]);
    // A number that belongs to no file leaves the message as the driver wrote it, under the
    // shader's main file.
    if (number < files.size()) {
      file = files[number];
      message = fmt::format("line {}: {}", place[2].str(), place.suffix().str());
    }
  }
  std::ranges::replace(message, '\n', ' ');
  if (errors.size() > 1) message += fmt::format(" (and {} more)", errors.size() - 1);
  return AssetError(file, message);
}

}  // namespace

std::shared_ptr<Shader> Shader::Load(const std::string& name) {
  // If reading throws, the entry stays null and the next Load tries again.
  auto& shader = AppState<LoadedShaders>().byName[name];
  if (!shader) {
    std::vector<std::string> files;
    const std::string source = ReadWithIncludes(PathOf(name), files);
    shader = std::make_shared<Shader>(name, source, std::move(files));
  }
  return shader;
}

Shader::Shader(std::string name, std::string source, std::vector<std::string> files)
    : name_(std::move(name)), source_(std::move(source)), files_(std::move(files)) {
  // FirstError takes the front of this list, so it must not be empty.
  if (files_.empty()) files_.push_back(PathOf(name_));
}

void Shader::Use() const {
  if (program_.Create()) {
    Link();
    FindUniforms();
  }
  glUseProgram(program_.Name());
}

void Shader::Link() const {
  const GLuint program = program_.Name();
  std::string log;
  for (const Stage& stage : kStages) {
    const GLuint shader = glCreateShader(stage.type);
    // GL joins the pieces in order. The prelude leads because `#version` has to come before
    // everything else.
    const std::array pieces{kPrelude, stage.definitions, source_.c_str()};
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    // Does not throw yet, so that the faults of both stages are gathered. The link below fails
    // when either did not compile.
    if (!compiled) log += InfoLog(glGetShaderInfoLog, shader) + '\n';
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    // A stage that did not compile explains the failed link better than the linker does.
    if (log.empty()) log = InfoLog(glGetProgramInfoLog, program);
    // Given up before throwing, so that a later Use does not take it for a linked program.
    program_.Release();
    throw FirstError(log, files_);
  }
}

void Shader::FindUniforms() const {
  GLint count = 0;
  glGetProgramiv(program_.Name(), GL_ACTIVE_UNIFORMS, &count);
  uniforms_.clear();
  for (GLint i = 0; i < count; ++i) {
    std::array<char, 128> name{};
    GLint length = 0;
    GLenum type = 0;
    glGetActiveUniform(program_.Name(), i, name.size(), nullptr, &length, &type, name.data());
    // The index among active uniforms is not the location, so that is asked for by name. GL lists
    // an array as "name[0]", and it must be looked up that way.
    uniforms_.push_back({name.data(), glGetUniformLocation(program_.Name(), name.data()), type});
  }
}

// GL ignores location -1.
int Shader::Location(std::string_view name) const {
  for (const Uniform& uniform : uniforms_) {
    if (uniform.name == name) return uniform.location;
  }
  // A normal case: compilers drop uniforms that do not affect the result.
  return -1;
}

void Shader::Set(std::string_view name, int value) const { glUniform1i(Location(name), value); }

void Shader::Set(std::string_view name, float value) const { glUniform1f(Location(name), value); }

void Shader::Set(std::string_view name, Vec2 value) const {
  glUniform2fv(Location(name), 1, glm::value_ptr(value));
}

void Shader::Set(std::string_view name, Vec3 value) const {
  glUniform3fv(Location(name), 1, glm::value_ptr(value));
}

void Shader::Set(std::string_view name, Vec4 value) const {
  glUniform4fv(Location(name), 1, glm::value_ptr(value));
}

void Shader::Set(std::string_view name, const glm::mat3& value) const {
  // GL_FALSE means not transposed: glm stores matrices by column, as GL expects.
  glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

void Shader::Set(std::string_view name, const Mat4& value) const {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine
