/*
 * Builds each scene as a string of SVG shapes for a given moment, keeping no state between calls,
 * so equal moments give equal text. Small parts drawn around their own origin are put in place by
 * Placed(), wobble on landing by Squash(), and are joined in painting order, the later over the
 * earlier. Tower() and Pond() work out all that moves from seconds, while Comet() is a still.
 * Games() hands out the table that pairs each scene with its game.
 */
#include "ad_creatives/scenes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <fmt/format.h>

namespace ad_creatives {
namespace {

using engine::Color;
using engine::Vec2;

constexpr float kPi = std::numbers::pi_v<float>;

std::string Placed(Vec2 at, const std::string& shapes, Vec2 scale = Vec2(1), float degrees = 0) {
  // SVG applies the list from the right: the shapes are scaled about their own origin, then
  // turned, then moved. The blocks and the frog have their origin at the foot, so squashing them
  // leaves the foot in place.
  return fmt::format(R"svg(<g transform="translate({} {}) rotate({}) scale({} {})">{}</g>)svg",
                     at.x, at.y, degrees, scale.x, scale.y, shapes);
}

/// The wobble of something soft, `age` seconds after it has landed.
Vec2 Squash(float age) {
  // At landing the shape is 1.25 wide and 0.75 high; by 0.16 seconds the cosine has swung it the
  // other way, to about 0.90 by 1.10, and the exponential lets it settle. A negative age, still in
  // the air, gives 1 by 1.
  const float amount = age < 0 ? 0 : 0.25f * std::exp(-6 * age) * std::cos(20 * age);
  return {1 + amount, 1 - amount};
}

std::string Star(Vec2 at, float size) {
  return Placed(at, R"(<path d="M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10" fill="#fff3b0"/>)",
                Vec2(size));
}

const std::string kFace = R"(
    <circle cx="-17" cy="-3" r="5" fill="#33294a"/><circle cx="17" cy="-3" r="5" fill="#33294a"/>
    <circle cx="-15.5" cy="-5" r="1.7" fill="#fff"/><circle cx="18.5" cy="-5" r="1.7" fill="#fff"/>
    <ellipse cx="-28" cy="7" rx="7" ry="4" fill="#ff6f91" opacity=".55"/>
    <ellipse cx="28" cy="7" rx="7" ry="4" fill="#ff6f91" opacity=".55"/>
    <path d="M-8 5Q0 14 8 5" fill="none" stroke="#33294a" stroke-width="3" stroke-linecap="round"/>)";

std::string Tower(float seconds) {
  struct Block {
    float x, width;
    const char *fill, *shade;
  };
  constexpr Block kBlocks[] = {{0, 170, "#ff8a5c", "#e0663a"},
                               {-12, 146, "#ffd24a", "#e5ab1f"},
                               {10, 126, "#7ddc7a", "#4fb55a"},
                               {-6, 106, "#ff9ec4", "#e673a4"},
                               {5, 86, "#b79bff", "#8e6fe6"}};
  const std::string cloud =
      R"(<path d="M-38 14a15 15 0 0 1 4-29a23 23 0 0 1 43-6a18 18 0 0 1 28 35z"
                                     fill="#fff" opacity=".9"/>)";
  std::string svg = Placed({48 + 5 * seconds, 120}, cloud) +
                    Placed({350 - 4 * seconds, 60}, cloud) +
                    Placed({358 - 3 * seconds, 230}, cloud, Vec2(0.7f));
  svg += R"(<path d="M60 352Q200 448 340 352z" fill="#a8744f"/>
            <rect x="48" y="332" width="304" height="30" rx="15" fill="#4cba62"/>
            <rect x="48" y="330" width="304" height="20" rx="10" fill="#74d97c"/>)";
  float floor = 336;
  // age is the time since this block landed, negative while it falls. The first has landed before
  // the video starts, and the others follow every 0.8 seconds, at 0.6, 1.4, 2.2 and 3.0.
  float age = seconds + 0.2f;
  for (const Block& block : kBlocks) {
    const std::string body = fmt::format(
        R"(<rect x="{0}" y="-60" width="{1}" height="60" rx="18" fill="{3}"/>
           <rect x="{0}" y="-60" width="{1}" height="52" rx="18" fill="{2}"/>)",
        -block.width / 2, block.width, block.fill, block.shade);
    const float height = age < 0 ? 420 * age * age - 120 * age : 0;
    const float opacity = std::clamp((age + 0.32f) * 8, 0.0f, 1.0f);
    const Vec2 squash = Squash(age);
    // The drop shrinks with floor / 336: the fifth block, with its floor near 100, comes into view
    // about 24 units above it instead of 81, which keeps it inside the box.
    svg += fmt::format(R"(<g opacity="{}">{}</g>)", opacity,
                       Placed({200 + block.x, floor - height * floor / 336},
                              body + Placed({0, -35}, kFace), squash));
    // The next floor is the squashed height, so the wobble lifts and lowers the blocks above.
    // Taking 59 of the 60 units leaves a small overlap in place of a gap.
    floor -= 59 * squash.y;
    age -= 0.8f;
  }
  // age now belongs to a sixth block that doesn't exist, and equals seconds - 3.8, so the stars
  // open from about 3.2 seconds, just after the last landing.
  const float cheer = std::clamp((age + 0.6f) * 3, 0.01f, 1.0f);
  for (const Vec2 at : {Vec2(120, 50), Vec2(290, 120), Vec2(90, 200), Vec2(270, 24)}) {
    svg += Star(at, cheer * (1.6f + 0.4f * std::sin(seconds * 9 + at.x)));
  }
  return svg;
}

std::string Pond(float seconds) {
  constexpr Vec2 kPads[] = {{105, 290}, {290, 305}, {295, 175}, {120, 165}};
  // Four hops of 1.25 seconds fill the video and bring the frog back to the first pad, so its end
  // meets its start.
  constexpr float kHopSeconds = kVideoSeconds / std::size(kPads);
  const std::string pad = R"(<ellipse cy="6" rx="62" ry="30" fill="#1b8fa6"/>
      <path d="M0 0L52 16A62 30 0 1 1 61 4z" fill="#3fae55"/>
      <ellipse cx="-8" cy="-3" rx="40" ry="17" fill="#5cc86a"/>)";
  const std::string lily =
      R"(<path d="M0 0Q-30 0-28-18Q-8-18 0 0Q8-18 28-18Q30 0 0 0" fill="#ff9ec4"/>
      <path d="M0 0Q-18-14 0-32Q18-14 0 0" fill="#ffd3e4"/><circle cy="-3" r="5" fill="#ffd24a"/>)";
  const std::string frog = R"(
      <ellipse cx="-38" cy="-12" rx="20" ry="14" fill="#8fc92e"/>
      <ellipse cx="38" cy="-12" rx="20" ry="14" fill="#8fc92e"/>
      <ellipse cy="-38" rx="48" ry="38" fill="#b4e33d"/>
      <ellipse cy="-16" rx="27" ry="15" fill="#f1fbc4"/>
      <circle cx="-22" cy="-72" r="18" fill="#b4e33d"/><circle cx="22" cy="-72" r="18" fill="#b4e33d"/>
      <circle cx="-22" cy="-72" r="12" fill="#fff"/><circle cx="22" cy="-72" r="12" fill="#fff"/>
      <circle cx="-20" cy="-71" r="7" fill="#33294a"/><circle cx="20" cy="-71" r="7" fill="#33294a"/>
      <ellipse cx="-33" cy="-44" rx="7" ry="5" fill="#ff8fa3"/>
      <ellipse cx="33" cy="-44" rx="7" ry="5" fill="#ff8fa3"/>
      <path d="M-18-49Q0-32 18-49" fill="none" stroke="#33294a" stroke-width="4" stroke-linecap="round"/>)";

  const auto hop = static_cast<size_t>(seconds / kHopSeconds);
  const float age = std::fmod(seconds, kHopSeconds);
  const Vec2 from = kPads[hop % std::size(kPads)];
  const Vec2 to = kPads[(hop + 1) % std::size(kPads)];
  // The frog sits for the first half of a hop and flies in the second: 0 up to 0.625 seconds, 0.5
  // at 0.9375, and close to 1 as the hop ends.
  const float flight = std::max(0.0f, 2 * age / kHopSeconds - 1);

  std::string svg = R"(<rect x="6" y="100" width="388" height="270" rx="120" fill="#8be0c8"/>
                       <rect x="16" y="108" width="368" height="252" rx="112" fill="#27b0c9"/>)";
  svg += Placed(from,
                fmt::format(R"(<ellipse rx="64" ry="32" fill="none" stroke="#fff" stroke-width="3"
                                        opacity="{}"/>)",
                            std::max(0.0f, 1 - age * 1.2f)),
                Vec2(1 + age * 0.5f));
  for (const Vec2 at : kPads) svg += Placed(at, pad);
  svg += Placed({200, 246 + 2 * std::sin(seconds * 2 * kPi / 2.5f)}, lily) +
         Placed({52, 232}, lily, Vec2(0.7f));
  svg += Star(to - Vec2(0, 34), (1 - flight * flight) * std::min(age * 8, 2.2f) + 0.01f);
  // The arc is 62 high, and the 6 sets the frog's foot a little below the pad's middle at both
  // ends, so one hop joins the next without a jump.
  const Vec2 at = glm::mix(from, to, flight) - Vec2(0, 62 * std::sin(kPi * flight) - 6);
  return svg + Placed(at, frog, flight > 0 ? Vec2(0.93f, 1.1f) : Squash(age));
}

std::string Comet(float) {
  std::string svg;
  for (const Vec2 at : {Vec2(30, 40), Vec2(170, 24), Vec2(376, 220), Vec2(24, 220), Vec2(200, 372),
                        Vec2(370, 30), Vec2(150, 130)}) {
    svg += Star(at, 0.8f + std::fmod(at.x, 7.0f) / 7);
  }
  // The whole ring is drawn first, then the planet, then the ring's front half again, so that the
  // ring seems to pass behind.
  svg += Placed({305, 315}, R"(
      <ellipse rx="86" ry="22" fill="none" stroke="#ffd9a0" stroke-width="9"/>
      <circle r="54" fill="#ff7a8a"/><circle cx="-18" cy="-20" r="11" fill="#ff9eaa"/>
      <circle cx="22" cy="-8" r="7" fill="#e85c74"/>
      <path d="M-86 0A86 22 0 0 0 86 0" fill="none" stroke="#ffd9a0" stroke-width="9"/>)",
                Vec2(1), -18);
  svg +=
      R"(<circle cx="84" cy="100" r="32" fill="#5fd3dc"/><circle cx="74" cy="92" r="8" fill="#3cb1c4"/>
            <circle cx="96" cy="112" r="5" fill="#3cb1c4"/>)";
  svg += Placed({262, 140}, R"(<path d="M0-70Q-140-66-290 0Q-140 66 0 70z" fill="#7b5cf0"/>
      <path d="M0-60Q-110-50-220 0Q-110 50 0 60z" fill="#ff7ab0"/>
      <path d="M0-50Q-80-40-150 0Q-80 40 0 50z" fill="#ffb14a"/>
      <circle r="70" fill="#ffb14a"/><circle r="62" fill="#ffe066"/>)",
                Vec2(1), -40);
  return svg + Placed({266, 140}, kFace, Vec2(1.35f), -10);
}

constexpr Game kGames[] = {{"tumbloo", "Tumbloo Tower", "Stack them sky high!",
                            Color::Rgb(0x6cc6ff), Color::Rgb(0x1f5fae), true, Tower},
                           {"plinket", "Plinket Pond", "Hop to every star!", Color::Rgb(0x1f8a86),
                            Color::Rgb(0x0d4a52), true, Pond},
                           {"orbeny", "Orbeny Comet", "Swing round the planets!",
                            Color::Rgb(0x2a2160), Color::Rgb(0x5b3fd0), false, Comet}};

}  // namespace

// The table lives as long as the program, so the span stays valid.
std::span<const Game> Games() { return kGames; }

}  // namespace ad_creatives
