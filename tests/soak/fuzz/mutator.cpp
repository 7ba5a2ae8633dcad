/*
 * Turns sound samples into spoilt ones. Json sends a sample either to Bytes, which edits it
 * blindly and may break its syntax, or to Values, which finds the spans of its values through
 * ValuesIn and swaps some of them. New material comes from Hostile and HostileJson, which pick
 * from the tables below. Each choice draws from chance_, so a result depends on the seed and on
 * the calls made before it.
 */
#include "soak/fuzz/mutator.h"

#include <cstdlib>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "support/loopback_server.h"

namespace soak {
namespace {

using namespace std::string_view_literals;

// clang-format off
constexpr std::string_view kNumbers[] = {
    "0", "-0", "1", "-1", "2", "3", "255", "65536", "0.5", "1e-320", "1e-30", "3.5e38", "1.7e308",
    "2147483647", "-2147483648", "2147483648", "4294967295", "9223372036854775807",
    "-9223372036854775808", "18446744073709551616", "1e999"};
constexpr std::string_view kTexts[] = {
    "", " ", "null", "TRUE", "false", "NaN", "-Infinity", "+-1", "0x10", "1,2,,", "\t", "\r\n",
    "..", "../../prefs.json", "/../prefs.json", "/", "a/b//c", "\\", "file:///dev/zero", "market://",
    "http://", "http://[", "//", "%00%", "{0}{9}{", "%s%n", "<value>", "\"", "a\0b"sv,
    "\xff", "\xc0\x80", "\xe2\x82", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\u202e\u200d\u0301", "🧵",
    "ि्र्", "中。", "9999-12-31T23:59:59-23:59", "-10675198.23:59:59.9999999"};
constexpr std::string_view kShapes[] = {
    "null", "true", "false", "{}", "[]", "[null]", "[[],{}]", R"({"":{}})", R"({"0":1,"255":{}})",
    R"({"4294967295":1})", R"({"core_InstanceType":"Halvex.ServicesConfig"})", R"("\ud800\u0000")"};
// clang-format on
constexpr std::string_view kPunctuation = "{}[]\",:\\-./\t\n";
/// Around the depths at which the parsers stop, and far more than a stack would hold.
constexpr size_t kDepths[] = {30, 250, 257, 50'000};
constexpr size_t kLengths[] = {40, 300, 5'000};

std::string Repeated(std::string_view piece, size_t count) {
  std::string text;
  while (count-- > 0) text += piece;
  return text;
}

/// Invalid UTF-8 stays as it is.
std::string Quoted(std::string_view text) {
  std::string json = "\"";
  for (const unsigned char c : text) {
    json += c < ' ' || c == '"' || c == '\\' ? fmt::format("\\u{:04x}", c) : std::string(1, c);
  }
  return json + '"';
}

/// Every value of well-formed JSON, in the order in which they begin.
std::vector<std::string_view> ValuesIn(std::string_view json) {
  std::vector<std::string_view> values;
  // Indexes of the containers still open, innermost last. Pointers would not do, as push_back may
  // move the views.
  std::vector<size_t> open;
  for (size_t at = 0, end = 0; at < json.size(); at = end) {
    end = at + 1;
    if (json[at] == '{' || json[at] == '[') {
      open.push_back(values.size());
      values.push_back(json.substr(at));
    } else if (json[at] == '}' || json[at] == ']') {
      std::string_view& container = values[open.back()];
      // A container is stored as all the rest of the text and cut here. In [1,{}] the brace at 3
      // stores {}] and, with end at 5, loses 6 - 5 = 1 byte.
      container.remove_suffix(json.size() - end);
      open.pop_back();
    } else if (json[at] == '"') {
      while (json[end++] != '"') end += json[end - 1] == '\\';
      if (json[end] != ':') values.push_back(json.substr(at, end - at));
    } else if (" \n,:"sv.find(json[at]) == json.npos) {
      end = json.find_first_of(" \n,]}", at);
      values.push_back(json.substr(at, end - at));
    }
  }
  return values;
}

}  // namespace

// The flag fills the upper half and the seed the lower, so pairs of non-negative numbers never
// collide: flag 1 and seed 2 give 4294967298.
Mutator::Mutator(int seed) : chance_(seed + (std::uint64_t(GTEST_FLAG_GET(random_seed)) << 32)) {
  // Only loopback is exempt from the proxy.
  for (const char* proxy : {"http_proxy", "https_proxy"}) {
    setenv(proxy, support::LoopbackServer::DeadUrl().c_str(), true);
  }
}

std::string Mutator::Hostile() {
  const std::string_view text = OneIn(2) ? AnyOf(kNumbers) : AnyOf(kTexts);
  return Repeated(text, OneIn(10) ? AnyOf(kLengths) : 1);
}

std::string Mutator::HostileJson() {
  if (OneIn(12)) {
    const size_t depth = AnyOf(kDepths);
    return OneIn(2) ? Repeated("[", depth) + Repeated("]", depth)
                    : Repeated(R"({"a":)", depth) + "1" + Repeated("}", depth);
  }
  // Numbers may go in bare, but texts must be quoted, or the JSON around them would no longer
  // parse.
  if (OneIn(3)) return Quoted(Hostile());
  return std::string(OneIn(2) ? AnyOf(kNumbers) : AnyOf(kShapes));
}

std::string Mutator::Bytes(std::string sample) {
  do {
    // The place may be the very end, where an edit appends or does nothing. The + 1 also keeps
    // Below from dividing by zero on an empty sample.
    const size_t at = Below(sample.size() + 1);
    const size_t length = 1 + Below(OneIn(4) ? 200 : 4);
    switch (Below(6)) {
      case 0:
        sample.replace(at, 1, 1, static_cast<char>(Below(256)));
        break;
      case 1:
        sample.replace(at, Below(2), 1, AnyOf(kPunctuation));
        break;
      case 2:
        sample.replace(at, length, length, OneIn(2) ? '\0' : '\xff');
        break;
      case 3:
        sample.erase(at, OneIn(4) ? sample.npos : length);
        break;
      case 4:
        sample.insert(at, sample.substr(Below(sample.size() + 1), length));
        break;
      default:
        sample.insert(at, OneIn(3) ? HostileJson() : Hostile());
    }
  } while (OneIn(2));
  return sample;
}

std::string Mutator::Values(std::string_view json, size_t rarity) {
  const std::vector<std::string_view> values = ValuesIn(json);
  // A reference, since values with the same text are told apart by address. The sample must hold
  // at least one value.
  const std::string_view& surely = AnyOf(values);
  std::string spoilt;
  const char* copied = json.begin();
  for (const std::string_view& value : values) {
    // A container takes all that is in it along, so it goes less often.
    const bool isContainer = value.starts_with('{') || value.starts_with('[');
    // A value that begins before copied went with its container. If that happens to the sure one,
    // a container around it was replaced, so one replacement is still certain. At rarity 12, a
    // container goes once in 48 draws.
    if (value.begin() < copied || (&value != &surely && !OneIn(rarity * (isContainer ? 4 : 1)))) {
      continue;
    }
    spoilt.append(std::exchange(copied, value.end()), value.begin());
    if (value.starts_with('"') && OneIn(3)) {
      spoilt += Quoted(Bytes(std::string(value.substr(1, value.size() - 2))));
    } else {
      spoilt += OneIn(4) ? std::string(AnyOf(values)) : HostileJson();
    }
  }
  return spoilt.append(copied, json.end());
}

std::string Mutator::Json(std::string_view json, size_t rarity) {
  return OneIn(5) ? Bytes(std::string(json)) : Values(json, rarity);
}

std::string Shown(std::string_view text) {
  constexpr size_t kStretch = 80;
  std::string shown;
  for (size_t at = 0; at < text.size(); at += kStretch) {
    const std::string_view stretch = text.substr(at, kStretch);
    const size_t lookBack = std::min(at, kStretch);
    // A stretch is new if it isn't found earlier than itself, looking back 80 bytes at most. Of
    // 300 times the letter a, the first 80 are shown, and the later stretches give a single mark.
    if (text.substr(at - lookBack).find(stretch) == lookBack) {
      shown += stretch;
    } else if (!shown.ends_with("...")) {
      shown += "...";
    }
  }
  return fmt::format("{:?}", shown);
}

}  // namespace soak
