/*
 * Feeds spoilt JSON to the parser, the object mapping and live configuration objects. Fuzz spoils
 * a sample round by round, skips what the parser rejects with its format error and hands the rest
 * to the test's own check. What is written back must be accepted by a second, independent parser.
 * Rarities adds kinds of field that the configuration nodes lack, including one that nests its own
 * type.
 */
#include "sdk_core/runtime/mapping/json.h"

#include <nlohmann/json.hpp>

#include "monetisation/crosspromo/config/cross_promo_config_node.h"
#include "monetisation/crosspromo/nubo/responses.h"
#include "sdk_core/assets/cache/assets_config_node.h"
#include "sdk_core/privacy/consent_config_node.h"
#include "sdk_core/runtime/config/config.h"
#include "sdk_core/runtime/container/core_config_nodes.h"
#include "sdk_core/runtime/register_types.h"
#include "soak/fuzz/mutator.h"
#include "soak/fuzz/samples.h"
#include "soak/scale.h"
#include "support/engine_test.h"

namespace soak {
namespace {

using namespace Halvex;

/// The kinds of field that no configuration node has.
struct Rarities {
  void ListFields(FieldList& fields) {
    fields.Add("numbers", numbers);
    fields.Add("letter", letter);
    fields.Add("dates", dates);
    fields.Add("spans", spans);
    fields.Add("grid", grid);
    fields.Add("byUnit", byUnit);
    fields.Add("anything", anything);
    fields.Add("next", next);
  }

  std::map<int8_t, float> numbers;
  char16_t letter = 0;
  std::vector<DateTime> dates;
  std::vector<std::optional<TimeSpan>> spans;
  std::array<std::array<uint64_t, 2>, 2> grid{};
  std::map<CrossPromo::AdUnit, bool> byUnit;
  JsonValue anything;
  std::shared_ptr<Rarities> next;
};

// Mixes the notations a field may come in: a number as text with a thousands separator, a letter
// as its code 65, and a map key as an enumerator's name or its number.
constexpr std::string_view kRarities = R"({"rarities": {
  "numbers": {"-3": 1.5e3, "7": "1,000"}, "letter": "\u00e9", "grid": [[1, 2], [3, 4]],
  "dates": ["2024-02-29T10:00:00+01:00", "1999-01-01"], "spans": ["1.02:03:04.5", null, "-7"],
  "byUnit": {"Banner": true, "3": false}, "anything": [{"a": "\ud83e\uddf5\n"}, null, 2],
  "next": {"letter": 65, "next": {"dates": []}}}})";

class JsonFuzz : public support::EngineTest {
 protected:
  JsonFuzz() {
    Halvex::RegisterTypes();
    engine::Debug::SetEnabled(false);
  }

  /// Runs the check on the spoilt samples that can be read. Any other error fails the test.
  void Fuzz(std::string_view sample, int rounds, const std::function<void(PropertyTree&)>& check) {
    // Counts the samples that got past the parser, for the check at the end.
    int read = 0;
    for (int round = 0; round < Scaled(rounds); ++round) {
      const std::string text = mutator.Json(sample);
      std::shared_ptr<PropertyTree> tree;
      try {
        tree = Json::GetPropertyTreeFromJson(text);
      } catch (const InvalidJsonFormatException&) {
        // The one error the parser may give. Any other exception leaves the function and fails the
        // test.
        continue;
      }
      ++read;
      SCOPED_TRACE(Shown(text));
      // Returns from Fuzz at the first failure, while the trace still holds the text that caused
      // it.
      ASSERT_NO_THROW(check(*tree));
    }
    // Guards against a test that passes because nearly everything was rejected: of 10,000 samples
    // more than 5,000 must be readable.
    EXPECT_GT(read, Scaled(rounds) / 2);
  }

  template <class T>
  static void MapThereAndBack(const PropertyTree* tree) {
    std::shared_ptr<T> object;
    try {
      // The tree is null when the damage has removed the key that the caller looked up. A format
      // error leaves object empty, so nothing is written; other errors go on to the check in Fuzz.
      if (tree) object = Json::DeserializeFromPropertyTree<T>(*tree);
    } catch (const InvalidJsonFormatException&) {
    }
    if (object) ExpectWellFormed(Json::SerializeToString(*object, true));
  }

  /// By a strict parser, but for the size of a number.
  static void ExpectWellFormed(const std::string& text) try {
    // A number such as 1e999 is valid JSON but too large for this parser, which reports it as out
    // of range; that is let pass. A syntax error is another exception and gets through to the
    // caller.
    std::ignore = nlohmann::json::parse(text);
  } catch (const nlohmann::json::out_of_range&) {
  }

  Mutator mutator;
};

TEST_F(JsonFuzz, WhateverIsReadIsWrittenAsWellFormedJson) {
  for (const std::string& sample : {FullConfig(), std::string(kRarities)}) {
    Fuzz(sample, 10'000,
         [](const PropertyTree& tree) { ExpectWellFormed(Json::GetJsonFromPropertyTree(tree)); });
  }
}

TEST_F(JsonFuzz, MappingGivesAnObjectOrAFormatError) {
  Fuzz(QueueAnswer("http://localhost"), 5'000, [](const PropertyTree& tree) {
    MapThereAndBack<CrossPromo::Nubo::QueueResponse>(&tree);
    MapThereAndBack<JsonValue::Object>(&tree);
  });
  Fuzz(kRarities, 20'000, [](const PropertyTree& tree) {
    // The temporary pointer that owns the subtree lives until the end of the full expression, so
    // the raw pointer is valid during the call.
    MapThereAndBack<Rarities>(tree.GetPropertyTree("rarities").get());
  });
}

TEST_F(JsonFuzz, PatchesReachLiveObjects) {
  for (const std::string& sample : {FullConfig(), std::string(kRarities)}) {
    const auto sound = Json::GetPropertyTreeFromJson(sample);
    Fuzz(sample, 5'000, [&](const PropertyTree& patch) {
      // Works on a copy, because the updates change the tree and each round must begin from the
      // sound sample.
      Config::Config config{PropertyTree(*sound)};
      // The type appears in no parameter and cannot be deduced, hence the explicit operator()
      // calls below.
      const auto read = [&]<class T>(std::string_view key = T::kKey) {
        return config.GetDeserializedPropertyTree<T>(key);
      };
      // Keeps the mapped objects alive during both updates, so that the patches meet objects in
      // use. Pointers to void let different types share one array and still destroy them
      // correctly.
      const std::shared_ptr<void> live[] = {read.operator()<ServicesFacadeConfigNode>(),
                                            read.operator()<Privacy::ConsentConfigNode>(),
                                            read.operator()<Assets::AssetsConfigNode>(),
                                            read.operator()<CrossPromo::CrossPromoConfigNode>(),
                                            read.operator()<Rarities>("rarities")};
      config.Update(patch);
      // Patches the sound values over whatever state the spoilt patch has left, which must not
      // throw either.
      config.Update(*sound);
    });
  }
}

}  // namespace
}  // namespace soak
