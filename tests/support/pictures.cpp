/*
 * Helps tests check rendered pictures: a camera with a simple scale, a lookup from a point of the
 * world to its captured pixel, and a colour comparison with tolerance.
 */
#include "support/pictures.h"

#include "engine/core/screen.h"
#include "engine/scene/game_object.h"

namespace support {

using namespace engine;

testing::Matcher<Color> IsColor(Color expected, float tolerance) {
  const auto channel = [&](const char* name, float Color::* field) {
    return testing::Field(name, field, testing::FloatNear(expected.*field, tolerance));
  };
  return AllOf(channel("r", &Color::r), channel("g", &Color::g), channel("b", &Color::b),
               channel("a", &Color::a));
}

Camera& AddFlatCamera() {
  Screen::SetSize(100, 100);
  auto& camera = GameObject::Create("Camera").Add<Camera>();
  camera.Owner().SetPosition({0, 0, -10});
  camera.orthographic = true;
  // This is half the height: 10 units fill 100 pixels.
  camera.orthographicSize = 5;
  return camera;
}

Color SeenAt(const Bitmap& capture, Vec3 point) {
  const Pixels pixel(Camera::Main()->WorldToScreenPoint(point));
  // Screen points count from the bottom and capture rows from the top, so in a capture 100 high, y
  // = 0 is row 99.
  return capture.At({pixel.x, capture.size.y - 1 - pixel.y});
}

}  // namespace support
