#include "content/scenes/content_check.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "content/data/authored_data.h"
#include "content/embroidery/xml.h"
#include "content/panels/boot_panels.h"
#include "content/panels/popups.h"
#include "content/play/level_template.h"
#include "content/play/spool_template.h"
#include "content/room/room_template.h"
#include "content/scenes/content_check_shaders.h"
#include "content/scenes/main_scene.h"
#include "content/services/audio.h"
#include "content/services/localisation.h"
#include "engine/core/asset_error.h"
#include "engine/storage/paths.h"
#include "engine/storage/resources.h"
#include "engine/ui/type/fonts.h"

namespace content {
namespace {

using namespace engine;
namespace fs = std::filesystem;

void CheckSvg(std::string_view text) {
  if (svg::ReadXml(text).name != "svg") throw std::runtime_error("this is not an SVG picture");
}

void CheckPropertyList(std::string_view text) {
  if (svg::ReadXml(text).name != "plist") throw std::runtime_error("this is not a property list");
}

/// A PNG file: its signature, then chunks of a length, a type, the data and a checksum of the
/// type and the data, up to the chunk of this type.
constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kPngEnd = "IEND";
constexpr std::size_t kPngChunkFrame = 12;

std::uint32_t BigEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const char byte : bytes.substr(0, 4)) {
    value = (value << 8) | static_cast<unsigned char>(byte);
  }
  return value;
}

/// The checksum of a PNG chunk (the reflected form of the Ogg one).
std::uint32_t PngChecksum(std::string_view bytes) {
  constexpr std::uint32_t kPolynomial = 0xedb88320;
  std::uint32_t sum = 0xffffffffu;
  for (const char byte : bytes) {
    sum ^= static_cast<unsigned char>(byte);
    for (int bit = 0; bit < 8; ++bit) sum = (sum & 1) ? (sum >> 1) ^ kPolynomial : sum >> 1;
  }
  return ~sum;
}

/// A picture is decoded only when it is first drawn, and a decoder that meets a damaged one gives
/// up. Every chunk carries a checksum, though.
void CheckPng(std::string_view bytes) {
  const std::runtime_error cutShort("this is not a whole PNG picture");
  if (!bytes.starts_with(kPngSignature)) throw cutShort;
  std::size_t chunk = kPngSignature.size();
  for (;;) {
    if (bytes.size() - chunk < kPngChunkFrame) throw cutShort;
    const std::size_t length = BigEndian(bytes.substr(chunk));
    if (bytes.size() - chunk - kPngChunkFrame < length) throw cutShort;
    const std::string_view typeAndData = bytes.substr(chunk + 4, 4 + length);
    if (PngChecksum(typeAndData) != BigEndian(bytes.substr(chunk + 8 + length))) {
      throw std::runtime_error(fmt::format("the chunk at byte {} is damaged", chunk));
    }
    chunk += kPngChunkFrame + length;
    if (typeAndData.starts_with(kPngEnd)) break;
  }
  if (chunk != bytes.size()) throw cutShort;
}

/// An Ogg page: a header of this size, a table of segment sizes, and the segments.
constexpr std::size_t kOggHeaderSize = 27;
constexpr std::size_t kOggChecksumAt = 22;
constexpr unsigned char kOggLastPage = 0x04;

/// The checksum of an Ogg page, which is taken with its own field as zeros.
std::uint32_t OggChecksum(std::string_view page) {
  constexpr std::uint32_t kPolynomial = 0x04c11db7;
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < page.size(); ++i) {
    const bool isField = i >= kOggChecksumAt && i < kOggChecksumAt + 4;
    sum ^= std::uint32_t{isField ? 0u : static_cast<unsigned char>(page[i])} << 24;
    for (int bit = 0; bit < 8; ++bit) {
      sum = (sum & 0x80000000u) ? (sum << 1) ^ kPolynomial : sum << 1;
    }
  }
  return sum;
}

/// A decoder plays what it can of a damaged sound, and says nothing. But every page of an Ogg file
/// carries a checksum, and the last one says that it is the last.
void CheckOgg(std::string_view bytes) {
  const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes.at(at)); };
  const std::runtime_error cutShort("this is not a whole Ogg file");
  bool ended = false;
  for (std::size_t page = 0; page < bytes.size();) {
    if (bytes.size() - page < kOggHeaderSize || bytes.substr(page, 4) != "OggS") throw cutShort;
    const std::size_t segments = byte(page + kOggHeaderSize - 1);
    std::size_t size = kOggHeaderSize + segments;
    if (bytes.size() - page < size) throw cutShort;
    for (std::size_t i = 0; i < segments; ++i) size += byte(page + kOggHeaderSize + i);
    if (bytes.size() - page < size) throw cutShort;
    std::uint32_t stored = 0;
    for (int i = 3; i >= 0; --i) stored = (stored << 8) | byte(page + kOggChecksumAt + i);
    if (OggChecksum(bytes.substr(page, size)) != stored) {
      throw std::runtime_error(fmt::format("the page at byte {} is damaged", page));
    }
    ended = (byte(page + 5) & kOggLastPage) != 0;
    page += size;
  }
  if (!ended) throw cutShort;
}

/// Only a GL driver can find the finer faults, and reports them when it compiles the shader.
void CheckShader(std::string_view text) {
  if (!text.ends_with('\n') || std::ranges::count(text, '{') != std::ranges::count(text, '}')) {
    throw std::runtime_error("the shader is cut short, or its braces don't match");
  }
}

/// These are decoded only when they are first needed, which may be hours into play.
void CheckFilesThatLoadLate() {
  constexpr std::pair<std::string_view, void (*)(std::string_view)> kChecks[] = {
      {".svg", CheckSvg},
      {".png", CheckPng},
      {".ogg", CheckOgg},
      {".glsl", CheckShader},
      {".plist", CheckPropertyList}};
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Paths::Assets())) {
    for (const auto& [extension, check] : kChecks) {
      if (entry.path().extension() != extension) continue;
      const std::string name = entry.path().lexically_relative(Paths::Assets());
      const std::string bytes = Resources::Read(name);
      try {
        check(bytes);
      } catch (const std::runtime_error& fault) {
        throw AssetError(name, fault.what());
      }
    }
  }
}

/// Builds them where nothing wakes, to find out whether the files that they name exist: every
/// template that play instantiates by name, and a level of each mode, which those only hold.
void CheckTemplates() {
  GameObject& shelf = GameObject::Create("Shelf");
  shelf.SetActive(false);
  for (const std::string& name : Templates::Names("")) Instantiate(Templates::Load(name), &shelf);
  Instantiate(TheAuthoredData().claasic_stages.front()._levels.front().levelPrefab, &shelf);
  Instantiate(ChallengeLevelTemplate(), &shelf);
  Instantiate(SpoolTemplate(), &shelf);
  GameObject::Create("Boot", &shelf, AddLoadingScreen);
  GameObject::Create("Main", &shelf, BuildMainScene);
  shelf.DestroyImmediate();
}

}  // namespace

void CheckContent() {
  Fonts::Load();
  Translations();
  CheckFilesThatLoadLate();
  CheckShaderPrograms();
  TheAuthoredData();
  LoadRoomAssets();
  Sounds();
  StoreAddress();
  CheckTemplates();
}

}  // namespace content
