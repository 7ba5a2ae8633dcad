#include "engine/render/materials/shader.h"

#include <array>
#include <map>
#include <set>
#include <sstream>

#include <GLES3/gl3.h>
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
constexpr Stage kStages[] = {{GL_VERTEX_SHADER, "#define VERTEX\n#define VARYING out\n"},
                             {GL_FRAGMENT_SHADER, "#define FRAGMENT\n#define VARYING in\n"}};

struct LoadedShaders {
  std::map<std::string, std::shared_ptr<Shader>> byName;
};

std::string PathOf(const std::string& name) { return std::string(kFolder) + name + ".glsl"; }

std::string ReadWithIncludes(const std::string& path, std::set<std::string>& included) {
  if (!included.insert(path).second) return "";
  std::istringstream lines(Resources::Read(path));
  std::string source;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(kInclude)) {
      const std::string file = line.substr(kInclude.size(), line.rfind('"') - kInclude.size());
      line = ReadWithIncludes(std::string(kFolder) + file, included);
    }
    source += line + '\n';
  }
  return source;
}

std::string InfoLog(void (*read)(GLuint, GLsizei, GLsizei*, GLchar*), GLuint object) {
  std::array<char, 1024> text{};
  read(object, text.size(), nullptr, text.data());
  return text.data();
}

}  // namespace

std::shared_ptr<Shader> Shader::Load(const std::string& name) {
  auto& shader = AppState<LoadedShaders>().byName[name];
  if (!shader) {
    std::set<std::string> included;
    shader = std::make_shared<Shader>(name, ReadWithIncludes(PathOf(name), included));
  }
  return shader;
}

Shader::Shader(std::string name, std::string source)
    : name_(std::move(name)), source_(std::move(source)) {}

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
    const std::array pieces{kPrelude, stage.definitions, source_.c_str()};
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    log += InfoLog(glGetShaderInfoLog, shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
  }
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    log += InfoLog(glGetProgramInfoLog, program);
    program_.Release();
    throw AssetError(PathOf(name_), log);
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
    uniforms_.push_back({name.data(), glGetUniformLocation(program_.Name(), name.data()), type});
  }
}

// GL ignores location -1.
int Shader::Location(std::string_view name) const {
  for (const Uniform& uniform : uniforms_) {
    if (uniform.name == name) return uniform.location;
  }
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
  glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

void Shader::Set(std::string_view name, const Mat4& value) const {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine
