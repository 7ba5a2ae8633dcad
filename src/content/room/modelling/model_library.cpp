/*
 * Reads the room's palette and model descriptions, and makes meshes of them on demand. The
 * constructor only files each description under its name; Model builds one when it is first asked
 * for and keeps the mesh. Build joins a model's parts, and BuildPart starts each from its first
 * member and applies the others in turn. Parts may use other models, so building can call back
 * into Model.
 */
#include "content/room/modelling/model_library.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include <fmt/format.h>

#include "content/room/modelling/solids.h"
#include "engine/core/asset_error.h"
#include "engine/storage/resources.h"

namespace content {

using namespace engine;

namespace {

namespace fs = std::filesystem;

/// A model is looked up by its name alone, so a missing file is named here, or the room would only
/// miss a model.
constexpr std::string_view kModelFolder = "room/models";
constexpr std::string_view kModelFiles[] = {"decorations", "family", "furniture", "house",
                                            "prizes"};

constexpr int kMostCopies = 64;

// The shader reads a surface's finish from its alpha.
constexpr float kGlowing = 0.5f;
constexpr float kPrinted = 0;

// A solid's uv counts stitches, and the shader leaves it smooth where that stays below this. So a
// solid can keep its own uv, from 0 to 1, for the steps that follow.
constexpr float kFirstStitch = 2;

void PaintBare(MeshBuilder& mesh, Color color) {
  mesh.ForEachVertex([color](Vertex& vertex) {
    // Only vertices that are still white take the colour, so the first paint stays: a group's
    // colour fills in what its parts left bare.
    if (vertex.color.WithAlpha(1) != kWhite) return;
    // The lower alpha wins, so a printed vertex, at 0, stays printed when it is coloured
    // afterwards.
    vertex.color = color.WithAlpha(std::min(color.a, vertex.color.a));
  });
}

void Print(MeshBuilder& mesh, Vec2 size) {
  mesh.ForEachVertex([size](Vertex& vertex) {
    // Centres the print on the origin: at a width of 2, x = -1 gives 0, x = 0.5 gives 0.75 and x =
    // 1 gives 1.
    vertex.uv = Vec2(vertex.position) / size + 0.5f;
    vertex.color.a = kPrinted;
  });
}

}  // namespace

ModelLibrary::ModelLibrary(int detail) : detail_(detail) {
  for (const auto& [name, color] : JsonAsset::Load("room/palette.json").Members()) {
    palette_[name] = color.AsColor();
  }
  // Loading goes by the list of names, so a file that isn't on it would otherwise be passed over
  // in silence.
  for (const std::string& file : Resources::List(kModelFolder, ".json")) {
    if (std::ranges::find(kModelFiles, fs::path(file).stem().string()) == std::end(kModelFiles)) {
      throw AssetError(file, "the room reads no such file of models");
    }
  }
  for (const std::string_view kind : kModelFiles) {
    const std::string file = fmt::format("{}/{}.json", kModelFolder, kind);
    for (const auto& [name, parts] : JsonAsset::Load(file).Members()) {
      // Names are shared by all the files, and emplace leaves the earlier entry in place when one
      // comes twice.
      if (!models_.emplace(name, Entry{parts}).second) parts.Fail("another model has this name");
    }
  }
}

const MeshBuilder& ModelLibrary::Model(const JsonAsset& name) {
  const auto found = models_.find(name.AsString());
  if (found == models_.end()) name.Fail("there is no model \"" + name.AsString() + "\"");
  Entry& model = found->second;
  if (model.state == Entry::Building) name.Fail("a model can't be a part of itself");
  if (model.state == Entry::Unbuilt) {
    // Marked before building, because a part may lead back here. If a uses b and b uses a, the
    // second request for a finds it still Building and fails instead of recursing forever.
    model.state = Entry::Building;
    model.mesh = Build(model.parts);
    model.state = Entry::Built;
  }
  return model.mesh;
}

MeshBuilder ModelLibrary::Build(const JsonAsset& parts) {
  MeshBuilder mesh;
  for (const JsonAsset& part : parts.Items()) mesh.Add(BuildPart(part));
  return mesh;
}

Color ModelLibrary::ReadColor(const JsonAsset& json) const {
  const std::string name = json.AsString();
  if (name.starts_with('#')) return json.AsColor();
  const auto found = palette_.find(name);
  if (found == palette_.end()) json.Fail("there is no colour \"" + name + "\"");
  return found->second;
}

MeshBuilder ModelLibrary::BuildPart(const JsonAsset& part) {
  const auto members = part.Members();
  if (members.empty()) part.Fail("is empty");
  // The first member must be the kind, and the order of the rest matters: a scale after "at"
  // stretches the offset too, a scale before it doesn't.
  MeshBuilder mesh = StartPart(members.front().first, part);
  for (const auto& [step, value] : std::span(members).subspan(1)) {
    // StartPart has handed the whole part to ReadSolid, so a solid's settings are passed over
    // here; Apply would reject them as unknown steps.
    if (!IsSolidSetting(step)) Apply(step, value, mesh);
  }
  return mesh;
}

MeshBuilder ModelLibrary::StartPart(const std::string& kind, const JsonAsset& part) {
  // Returned by value, so the steps that follow change a copy and the stored model stays as built.
  if (kind == "use") return Model(part[kind]);
  if (kind == "group") return Build(part[kind]);
  std::optional<MeshBuilder> solid = ReadSolid(kind, part, detail_);
  if (!solid) part.Fail("there is no solid \"" + kind + "\"");
  return std::move(*solid);
}

void ModelLibrary::Apply(const std::string& step, const JsonAsset& value, MeshBuilder& mesh) const {
  if (step == "at") {
    mesh.Move(value.AsVec3());
  } else if (step == "turn") {
    mesh.Rotate(value.AsVec3());
  } else if (step == "scale") {
    mesh.Scale(ReadFactors(value));
  } else if (step == "color" || step == "glow") {
    // The alpha given here replaces the palette colour's own, since alpha carries the finish.
    PaintBare(mesh, ReadColor(value).WithAlpha(step == "glow" ? kGlowing : 1));
  } else if (step == "gores" || step == "bands") {
    PaintStripes(value, step == "gores" ? 0 : 1, mesh);
  } else if (step == "knit") {
    const Vec2 stitches = value.AsVec2();
    // A uv of 0.5 with 10 stitches becomes 7. Stripes read uv from 0 to 1, so "gores" and "bands"
    // have to come before this step.
    mesh.ForEachVertex([&](Vertex& vertex) { vertex.uv = vertex.uv * stitches + kFirstStitch; });
  } else if (step == "print") {
    Print(mesh, value.AsVec2());
  } else if (step == "pair") {
    // The exchange empties the mesh before the copies are added to it; otherwise the original
    // would remain among them.
    if (value.AsBool()) mesh.AddPair(std::exchange(mesh, {}));
  } else if (step == "around") {
    mesh.AddAround(std::exchange(mesh, {}), value.AsInt(1, kMostCopies));
  } else if (step == "row") {
    const std::vector<JsonAsset> row = value.Items(2);
    mesh.AddRow(std::exchange(mesh, {}), row[0].AsInt(1, kMostCopies), row[1].AsVec3());
  } else {
    value.Fail("there is no such step");
  }
}

// Gives each triangle one colour by where its middle lies along u (axis 0) or v (axis 1). Unlike
// PaintBare, it replaces whatever colour and alpha the vertices had.
void ModelLibrary::PaintStripes(const JsonAsset& value, int axis, MeshBuilder& mesh) const {
  const std::vector<JsonAsset> items = value.Items();
  // Ensures at least one colour, without which the remainder below would divide by zero.
  if (items.size() < 2) value.Fail("should be [count, colour...]");
  const int count = items[0].AsInt(1, kMostCopies);
  std::vector<Color> colors;
  for (const JsonAsset& name : std::span(items).subspan(1)) colors.push_back(ReadColor(name));

  // A vertex on the edge between two stripes is needed once in each colour.
  const Geometry& plain = mesh.GetGeometry();
  Geometry striped;
  // Maps an old vertex and a colour to the new vertex's index, so triangles of one colour go on
  // sharing corners.
  std::map<std::pair<std::uint32_t, size_t>, std::uint32_t> copies;
  for (size_t first = 0; first < plain.indices.size(); first += 3) {
    const auto corners = std::span(plain.indices).subspan(first, 3);
    float middle = 0;
    for (const std::uint32_t corner : corners) middle += plain.vertices[corner].uv[axis] / 3;
    // With 6 stripes in 2 colours, a middle of 0.4 falls in stripe 2 and takes colour 0. A middle
    // of 1 gives 6, which the remainder also brings back into range.
    const size_t color = static_cast<size_t>(Clamp01(middle) * count) % colors.size();
    for (const std::uint32_t corner : corners) {
      // The size before the vertex is added is the index it will get.
      const auto [copy, isNew] = copies.try_emplace({corner, color}, striped.vertices.size());
      if (isNew) striped.vertices.emplace_back(plain.vertices[corner]).color = colors[color];
      striped.indices.push_back(copy->second);
    }
  }
  // Replaced only now, since `plain` refers to the mesh's own geometry and is read throughout the
  // loop.
  mesh = MeshBuilder(std::move(striped));
}

}  // namespace content
