/*
 * Models the spool skins in code and adds them to spools by name. Model functions return a base
 * that stands on the ground and an ornament built about the origin. SharedSkins runs all those in
 * kModels, lifts the ornaments to the top of the peg and merges the two halves into one mesh per
 * name. AddStandSkin then only looks up a mesh and hangs it on an inactive child.
 */
#include "content/spools/stand_skins.h"

#include <map>

#include "engine/core/app_state.h"
#include "engine/core/asset_error.h"
#include "engine/render/geometry/shapes.h"
#include "engine/render/renderers/mesh_renderer.h"

namespace content {

using namespace engine;
using namespace engine::shapes;

namespace {

/// Ornaments are modelled about the origin, and then lifted to the top of the peg.
constexpr Vec3 kTopOfPeg{0, 1.9f, 0};

constexpr Color kCream = Color::Rgb(0xFFF6E6);
constexpr Color kInk = Color::Rgb(0x4A3040);
constexpr Color kGold = Color::Rgb(0xFFC93C);
constexpr Color kRed = Color::Rgb(0xEE4B4B);
constexpr Color kPink = Color::Rgb(0xFF9DBB);
constexpr Color kLeaf = Color::Rgb(0x72BF5E);

// The two halves stay apart until SharedSkins joins them, because only the ornament is lifted to
// the peg's top.
struct Skin {
  MeshBuilder base;
  MeshBuilder ornament;
};

// The profile is open below and stops at radius 0.1 on top; the peg, 0.125 in radius, fills that
// hole.
MeshBuilder Plate(Color color, float radius = 0.58f, int sides = 24) {
  return Lathe({{radius - 0.05f, 0},
                {radius, 0.06f},
                {radius - 0.015f, 0.13f},
                {radius - 0.08f, 0.175f},
                {0.1f, 0.18f}},
               sides)
      .Paint(color);
}

/// The upper half of an egg, for what lies on the ground or on another shape.
MeshBuilder Bump(Vec3 radii, Color color, int sides = 6) {
  // A profile of unit size, so `radii` are the final half widths and the height. It has no
  // underside, so its foot must rest on or sink into something.
  return Lathe({{1, 0}, {0.72f, 0.7f}, {0, 1}}, sides).Scale(radii).Paint(color);
}

/// A dot on a face that looks at the player.
MeshBuilder Dot(float radius, Color color, Vec3 position) {
  // A disc starts out flat, facing up. Turning it by -75 degrees points it towards -z, where the
  // player is, and leaves it tilted 15 degrees upwards. The turn comes before the move because it
  // is made about the origin.
  return Disc(radius, 6).Rotate({-75, 0, 0}).Move(position).Paint(color);
}

/// A cut-out that stands on the peg and leans back to face the player.
MeshBuilder Charm(const std::vector<Vec2>& outline, Color color, float height) {
  return Extrude(outline, 0.2f, 0.06f).Rotate({15, 0, 0}).Move({0, height, -0.04f}).Paint(color);
}

Skin Maple() {
  constexpr Color kWood = Color::Rgb(0xE8B073);
  // The knob starts at radius 0.12 and 0.02 below the lifting point, just inside the peg, so its
  // open underside is not seen.
  return {Plate(kWood), Lathe({{0.12f, -0.02f},
                               {0.21f, 0.03f},
                               {0.235f, 0.11f},
                               {0.2f, 0.19f},
                               {0.11f, 0.235f},
                               {0, 0.245f}})
                            .Paint(kWood)};
}

Skin Daisy() {
  // Moved off the axis first, since AddAround sets copies in a ring about the y axis: 8 petals
  // stand 45 degrees apart. The finished flower is tipped towards the player as a whole.
  const MeshBuilder petal = Bump({0.085f, 0.05f, 0.13f}, kWhite).Move({0, 0, 0.19f});
  return {
      Plate(kLeaf, 0.42f, 10).AddAround(Bump({0.19f, 0.17f, 0.22f}, kLeaf).Move({0, 0, 0.4f}), 8),
      Bump({0.115f, 0.1f, 0.115f}, kGold, 8)
          .AddAround(petal, 8)
          .Rotate({-55, 0, 0})
          .Move({0, 0.14f, -0.1f})};
}

Skin Toadstool() {
  const MeshBuilder spot = Disc(0.05f, 6).Paint(kCream);
  MeshBuilder cap =
      Lathe({{0.1f, 0}, {0.34f, 0.02f}, {0.32f, 0.12f}, {0.2f, 0.25f}, {0, 0.3f}}).Paint(kRed);
  // The spots follow the cap's profile. Its side falls 0.13 over 0.12, a slope of about 47
  // degrees, and its crown falls 0.05 over 0.2, about 14. They float some 0.015 above the surface
  // so that the two do not fight for the same depth. `spot` is copied because these calls change
  // the builder they are made on.
  cap.AddAround(MeshBuilder(spot).Rotate({-47, 0, 0}).Move({0, 0.19f, -0.27f}), 6);
  cap.AddAround(MeshBuilder(spot).Rotate({14, 0, 0}).Move({0, 0.285f, 0.11f}), 3);
  const MeshBuilder stump =
      Lathe({{0.6f, 0}, {0.55f, 0.07f}, {0.54f, 0.17f}}, 11).Paint(Color::Rgb(0x96613C)).Facet();
  // The disc closes the stump's open top, so its radius, height and 11 sides must match the last
  // point of the stump's profile.
  return {Disc(0.54f, 11).Move({0, 0.17f, 0}).Paint(Color::Rgb(0xF3D5A4)).Add(stump), cap};
}

Skin Sweetheart() {
  const MeshBuilder frill = Sphere(0.11f, 6).Scale({1, 0.6f, 1}).Move({0, 0.04f, 0.5f});
  // Paint colours what the builder holds so far, so the pink stays off the frill added after it.
  return {Plate(kPink, 0.53f).AddAround(frill, 14),
          Charm(HeartOutline(0.54f, 16), Color::Rgb(0xFF5C8D), 0.17f)};
}

Skin Kitten() {
  constexpr Color kFur = Color::Rgb(0xB9B4C4);
  MeshBuilder head = Sphere(0.22f, 14).Scale({1.2f, 0.95f, 1}).Paint(kFur);
  // AddPair adds a part and its mirror image across x = 0. The nose lies on that plane and so is
  // added singly.
  head.AddPair(
      Lathe({{0.11f, 0}, {0, 0.2f}}, 5).Rotate({0, 0, -25}).Move({0.14f, 0.11f, 0}).Paint(kFur));
  head.AddPair(Dot(0.04f, kPink, {0.18f, 0.2f, -0.06f}))
      .AddPair(Dot(0.032f, kInk, {0.1f, 0.07f, -0.2f}));
  head.Add(Dot(0.028f, Color::Rgb(0xF2688F), {0, 0.02f, -0.225f}));
  // The head is 0.22 * 0.95 = 0.209 in half height, so raised by 0.14 it still reaches 0.069 below
  // the lifting point and swallows the peg's tip.
  return {
      Plate(kFur, 0.55f).AddPair(Sphere(0.15f, 8).Scale({1, 0.7f, 1}).Move({0.22f, 0.09f, -0.52f})),
      head.Move({0, 0.14f, 0})};
}

Skin Cupcake() {
  constexpr Color kIcing = Color::Rgb(0x9BE3CF);
  // An extrusion stands upright with its depth centred on z. Laid flat and raised by half of 0.17,
  // it rests on the ground.
  const MeshBuilder paperCase = Extrude(StarOutline(12, 0.61f, 0.53f), 0.17f)
                                    .Rotate({90, 0, 0})
                                    .Move({0, 0.085f, 0})
                                    .Paint(kIcing);
  MeshBuilder swirl = Lathe({{0.12f, -0.02f},
                             {0.28f, 0.03f},
                             {0.25f, 0.11f},
                             {0.17f, 0.12f},
                             {0.18f, 0.19f},
                             {0, 0.25f}},
                            10)
                          .Paint(kCream);
  return {paperCase, swirl.Add(Sphere(0.085f, 8).Move({0, 0.3f, 0}).Paint(kRed))};
}

Skin Snowman() {
  constexpr Color kSnow = Color::Rgb(0xF4FAFF);
  MeshBuilder head = Sphere(0.21f).Paint(kSnow);
  // The hat is moved before it is tilted, so it swings about the centre of the head and stays
  // seated on it.
  head.Add(
      Lathe(
          {{0.19f, 0}, {0.11f, 0.02f}, {0.11f, 0.02f}, {0.12f, 0.15f}, {0.12f, 0.15f}, {0, 0.15f}},
          8)
          .Move({0, 0.16f, 0.02f})
          .Rotate({0, 0, -12})
          .Paint(Color::Rgb(0x44507A)));
  head.Add(Lathe({{0.04f, 0}, {0, 0.17f}}, 5)
               .Rotate({-85, -25, 0})
               .Move({0, 0.02f, -0.19f})
               .Paint(Color::Rgb(0xFF8A2B)));
  head.AddPair(Dot(0.026f, kInk, {0.08f, 0.08f, -0.185f}));
  return {Plate(Color::Rgb(0xBFE4FA), 0.63f, 6).Facet(), head.Move({0, 0.12f, 0})};
}

Skin Starlight() {
  // At this height the plate's rim is about 0.571 from the axis, so a foot at 0.555 is sunk just
  // inside it.
  const MeshBuilder stud = Bump(Vec3(0.045f), kGold, 4).Rotate({70, 0, 0}).Move({0, 0.1f, 0.555f});
  return {Plate(Color::Rgb(0x46489B)).AddAround(stud, 12),
          Charm(StarOutline(5, 0.33f, 0.18f), kGold, 0.14f)};
}

Skin Rocket() {
  constexpr Color kHull = Color::Rgb(0xE4E9F2);
  // On the diagonals a fin that is 0.72 long reaches only about 0.51 along x and z, which keeps it
  // within the 0.58 half width of kSpoolSize.
  const MeshBuilder fin = Extrude({{0.4f, 0}, {0.72f, 0}, {0.68f, 0.17f}, {0.46f, 0.38f}}, 0.09f)
                              .Rotate({0, 45, 0})
                              .Paint(kRed);
  MeshBuilder nose = Lathe({{0.12f, -0.03f}, {0.22f, 0}, {0.2f, 0.17f}}, 10).Paint(kHull);
  // A separate piece so that it can be red. It begins at the point where the hull ends, with the
  // same 10 sides, so no gap opens.
  nose.Add(Lathe({{0.2f, 0.17f}, {0.13f, 0.31f}, {0.07f, 0.38f}, {0, 0.42f}}, 10).Paint(kRed));
  return {Plate(kHull, 0.54f).AddAround(fin, 4),
          nose.Add(Dot(0.065f, Color::Rgb(0x3BA7E0), {0, 0.085f, -0.222f}))};
}

Skin Royal() {
  constexpr Color kVelvet = Color::Rgb(0x9A3F8F);
  const MeshBuilder point = Lathe({{0.085f, 0}, {0, 0.2f}}, 4)
                                .Add(Sphere(0.04f, 5).Move({0, 0.19f, 0}))
                                .Rotate({-15, 0, 0})
                                .Move({0, 0.09f, -0.18f});
  MeshBuilder crown =
      Lathe({{0.12f, -0.02f}, {0.22f, 0}, {0.25f, 0.12f}}, 10).AddAround(point, 5).Paint(kGold);
  crown.Add(Bump({0.22f, 0.12f, 0.22f}, kVelvet, 8).Move({0, 0.1f, 0}))
      .Add(Dot(0.04f, kRed, {0, 0.06f, -0.255f}));
  // One corner of the square cushion; quarter turns carry it to the other three.
  const MeshBuilder tassel = Bump({0.07f, 0.12f, 0.07f}, kGold, 5).Move({0.5f, 0.02f, 0.5f});
  return {RoundedBox({1.06f, 0.18f, 1.06f}, 0.09f, 2)
              .Move({0, 0.09f, 0})
              .Paint(kVelvet)
              .AddAround(tassel, 4),
          crown};
}

// The names are the keys that AddStandSkin looks up. They are literals, so the views kept in the
// map never dangle.
constexpr std::pair<std::string_view, Skin (*)()> kModels[] = {
    {"Maple", Maple},   {"Daisy", Daisy},     {"Toadstool", Toadstool}, {"Sweetheart", Sweetheart},
    {"Kitten", Kitten}, {"Cupcake", Cupcake}, {"Snowman", Snowman},     {"Starlight", Starlight},
    {"Rocket", Rocket}, {"Royal", Royal}};

struct SharedSkins {
  SharedSkins() {
    for (const auto& [name, model] : kModels) {
      Skin skin = model();
      // The ornament must be lifted before the base is added, or the base would rise with it.
      meshes[name] = skin.ornament.Move(kTopOfPeg).Add(skin.base).Build();
    }
    // Member initialisers run before the constructor's body, so `varnish` already exists here.
    varnish->SetFloat("_Gloss", 0.4f);
  }

  std::map<std::string_view, std::shared_ptr<Mesh>> meshes;
  std::shared_ptr<Material> varnish = Material::Lit(kWhite);
};

}  // namespace

GameObject& AddStandSkin(GameObject& reelObjects, const std::string& name) {
  const SharedSkins& shared = AppState<SharedSkins>();
  const auto mesh = shared.meshes.find(name);
  // Checked before the child is added, so an unknown name leaves `reelObjects` unchanged.
  if (mesh == shared.meshes.end()) {
    throw AssetError("collection.json", "there is no spool skin called \"" + name + "\"");
  }
  GameObject& skin = reelObjects.AddChild(name);
  skin.SetActive(false);
  AddMesh(skin, mesh->second, shared.varnish);
  return skin;
}

}  // namespace content
