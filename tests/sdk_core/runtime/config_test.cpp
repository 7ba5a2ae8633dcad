/*
 * Checks the configuration from its property tree, through the nodes read from it, to the patches
 * laid over it. The fixture starts Core with a small shop section; a patch then changes the live
 * tree and the nodes in use. A permanent patch is also saved as two files, the patch and a
 * counter-patch that undoes it, with its identity in the preferences. Tests damage or interrupt
 * that saved state and relaunch, to see whether the patch is taken up again or the shipped values
 * return.
 */
#include "engine/storage/files.h"
#include "engine/storage/paths.h"
#include "engine/storage/prefs.h"
#include "sdk_core/runtime/base/exceptions.h"
#include "sdk_core/runtime/config/config_tools.h"
#include "sdk_core/runtime/mapping/json.h"
#include "sdk_core/runtime/services/remote_config_handler.h"
#include "sdk_core/runtime/types/reflection_utility.h"
#include "sdk_support/core_test.h"
#include "sdk_support/files.h"

namespace Halvex {
namespace {

namespace fs = std::filesystem;
using Config::ConfigTools;
using engine::LogLevel;
using engine::Prefs;
using testing::ElementsAre;

struct Item {
  void ListFields(FieldList& fields) { fields.Add("price", price); }
  int price = 0;
};

// Has one field of each shape that a patch can meet: a number, an optional text, a list of shared
// objects, an array of fixed size and a map. SerializeToString writes the keys in the order listed
// in ListFields, and tests compare that text.
struct ShopNode : ConfigNode {
  std::string_view Key() const override { return "shop"; }
  // When false, a patch still changes the tree but leaves this node as it is.
  bool WantsExternalUpdates() const override { return wantsUpdates; }
  void ListFields(FieldList& fields) override {
    fields.Add("y", y);
    fields.Add("name", name);
    fields.Add("items", items);
    fields.Add("pair", pair);
    fields.Add("stock", stock);
  }

  // The shipped section says 1, so -1 shows that a node was made without reading any value.
  int y = -1;
  std::optional<std::string> name;
  std::vector<std::shared_ptr<Item>> items;
  std::array<int, 2> pair{};
  std::map<std::string, int> stock;
  bool wantsUpdates = true;
};

// The patches of these tests come from the tests, as a handler would bring them.
struct PatchingHandler : IRemoteConfigHandler {
  bool IsAwaitable() const override { return false; }
  bool WouldTakePatch(Config::Config&, std::string_view) const override { return true; }
  // There is nothing to fetch, so completion is reported within the call.
  void Initialize(engine::Action callback) override {
    if (callback) callback();
  }
  void Deinitialize(engine::Action callback) override {
    if (callback) callback();
  }
};

// Written without spaces and in the serializer's order of keys, because ShopText and the
// counter-patch are compared with it character by character.
constexpr std::string_view kBase = R"({"y":1,"name":"base","items":[{"price":5}]})";

class ConfigTest : public support::CoreTest {
 protected:
  // Core is started in the constructor's body, where a virtual call reaches the overrides of
  // ConfigTest but not those of a class derived from it.
  ConfigTest() {
    StartCore(Format(R"({{"servicesFacade":{{"remoteConfigHandlerTypeName":"Test.Handler"}},
                        "shop":{0}}})",
                     kBase));
  }
  void RegisterTypes() override {
    ReflectionUtility::Register<PatchingHandler, IRemoteConfigHandler>("Test.Handler");
  }

  // Gives the same node as long as somebody holds it; once the last holder lets go, the next call
  // reads a new one from the tree.
  static std::shared_ptr<ShopNode> Shop() {
    return Core::Config().GetDeserializedPropertyTree<ShopNode>("shop");
  }
  // Reads the tree, not the node, so it also shows keys that have no field, such as `k`, and
  // values that do not fit their field.
  static std::string ShopText() {
    return Json::GetJsonFromPropertyTree(*Core::Config().GetPropertyTree("shop"));
  }
  // Wraps the text in the shop section: {"y":2} is applied as {"shop":{"y":2}}. With `permanent`
  // false nothing is written to the disk.
  static void Patch(std::string_view shop, bool permanent = true) {
    ConfigTools::ApplyPatch(Format(R"({{"shop":{0}}})", shop), permanent);
  }
  fs::path PatchFile() const { return dataDir.Path() / "lastPatch.json"; }
  fs::path CounterFile() const { return dataDir.Path() / "lastCounterPatch.json"; }
};

TEST_F(ConfigTest, PathsResolveAndUpdatesAreAnnouncedOnceWhole) {
  const auto tree =
      Json::GetPropertyTreeFromJson(R"({"a/b":"whole","top":1,"a":{"b":"split","c":{"d":1}}})");
  // A key that contains the slash itself wins over the path, so this is not "split".
  EXPECT_EQ(tree->GetProperty("a/b")->Value(), "whole");
  EXPECT_EQ(tree->GetProperty("a/c/d", "unused")->Value(), "1");
  // Asking for a missing path with a fallback creates the trees on the way, and the property with
  // them.
  const auto made = tree->GetProperty("a/new/e", "made");
  EXPECT_EQ(made, tree->GetPropertyTree("a/new")->GetProperty("e"));
  EXPECT_FALSE(tree->ContainsPropertyKey("a/c"));
  // Without a fallback a missing path gives null and the first of the two warnings expected below.
  EXPECT_FALSE(tree->GetPropertyTree("x/y"));
  EXPECT_THROW(tree->AddProperty("top", "2"), ArgumentException);

  const engine::Lifetime owner;
  std::vector<std::string> heard;
  // Reads another property from inside the handler: "two" proves that the whole update is written
  // before anything is announced.
  tree->GetProperty("a/c/d")->ValueChangedFrom().Add(owner, [&](auto& now, auto& before) {
    heard.push_back(before + ">" + now + " top " + tree->GetProperty("top")->Value());
  });
  tree->GetProperty("a/b")->ValueChanged().Add(owner, [&](auto&) { heard.push_back("unchanged"); });
  tree->ObjectChanged().Add(owner, [&] { heard.push_back("tree"); });
  // The equal "a/b" stays silent, `d` goes from 1 to 2, and `new` can't turn from a tree into a
  // value, so it is kept with a warning. The tree's own event comes once, last.
  tree->Update(
      *Json::GetPropertyTreeFromJson(R"({"a/b":"whole","top":"two","a":{"c":{"d":2},"new":5}})"));
  EXPECT_THAT(heard, ElementsAre("1>2 top two", "tree"));
  EXPECT_TRUE(tree->ContainsPropertyTreeKey("a/new"));
  EXPECT_THAT(log.Lines(LogLevel::Warning),
              ElementsAre("Requested path x/y cannot be resolved in property tree ",
                          testing::StartsWith(
                              "The change from PropertyTree to Property is not supported")));

  tree->Update(*Json::GetPropertyTreeFromJson(R"({"a":null})"));
  EXPECT_EQ(Json::GetJsonFromPropertyTree(*tree), R"({"a/b":"whole","top":"two","a":null})");
}

TEST_F(ConfigTest, ANodeIsSharedWhileHeldAndPatchedInPlace) {
  auto shop = Shop();
  const auto firstItem = shop->items.at(0);
  int updates = 0;
  const engine::Lifetime owner;
  shop->UpdatedExternally.Add(owner, [&] { ++updates; });

  // The text "NULL" clears the name. Keys under `items` are indices: 0 changes the existing
  // object, 2 lengthens the list, and 1 is left null between them. `pair` is not named and keeps
  // its zeros, and `odd` has no field, so it is just logged.
  Patch(
      R"({"y":2,"name":"NULL","items":{"0":{"price":6},"2":{"price":8}},"stock":{"wool":3},"odd":1})",
      false);
  EXPECT_EQ(Shop(), shop);
  EXPECT_EQ(
      Json::SerializeToString(*shop),
      R"({"y":2,"name":null,"items":[{"price":6},null,{"price":8}],"pair":[0,0],"stock":{"wool":3}})");
  // The object is changed in place, so whoever held the item before the patch sees the new price.
  EXPECT_EQ(shop->items[0], firstItem);
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(log.Contains("Could not find field `odd` for object of type <"));
  EXPECT_FALSE(fs::exists(PatchFile()));

  // The tree now says 3 while the node stays at 2. The difference ends when `shop` is released and
  // the section is read anew.
  shop->wantsUpdates = false;
  Patch(R"({"y":3})", false);
  EXPECT_EQ(shop->y, 2);
  shop.reset();
  EXPECT_EQ(Shop()->y, 3);

  // A section that does not exist gives a node with its defaults, and a separate one for each
  // call.
  const auto missing = Core::Config().GetDeserializedPropertyTree<ShopNode>("nowhere");
  EXPECT_EQ(missing->y, -1);
  EXPECT_NE(missing, Core::Config().GetDeserializedPropertyTree<ShopNode>("nowhere"));
}

TEST_F(ConfigTest, IndicesThatDoNotFitLeaveTheCollectionAlone) {
  const auto shop = Shop();
  // One bad index refuses the whole collection, so the good entry 0 does not get its price of 9
  // either. Three values do not fit `pair`, which gives the second error.
  Patch(R"({"items":{"0":{"price":9},"2000000000":{}},"pair":[1,2,3]})");
  EXPECT_EQ(shop->items.size(), 1u);
  EXPECT_EQ(shop->items[0]->price, 5);
  EXPECT_THAT(shop->pair, ElementsAre(0, 0));
  EXPECT_EQ(log.Lines(LogLevel::Error).size(), 2u);
  // The patch was saved, so its indices are met again when the section is read after the relaunch.
  // The list must not grow to the size the large index asks for.
  RelaunchCore();
  EXPECT_LE(Shop()->items.size(), 2u);
}

TEST_F(ConfigTest, APatchOutlivesARelaunchAndTheNextOneUndoesIt) {
  Patch(R"({"y":"two","k":7})");
  // The counter-patch holds the old value of what the patch changed, and null for what it added.
  EXPECT_EQ(engine::ReadFile(CounterFile()), R"({"shop":{"y":1,"k":null}})");
  EXPECT_EQ(Prefs::GetString("Core_LastPatchId"),
            ConfigTools::GetChecksum(*engine::ReadFile(PatchFile())));
  RelaunchCore();
  EXPECT_EQ(ShopText(), R"({"y":"two","name":"base","k":7,"items":[{"price":5}]})");
  Patch(R"({"y":"two","k":7})");
  EXPECT_TRUE(log.Contains("New patch is identical to currently applied one"));

  // The patch before is undone first, which is why `k` is null here rather than 7. The new
  // counter-patch holds the three shipped values and no `k`, so it equals the shipped section.
  Patch(R"({"y":3,"name":"new","items":null})");
  EXPECT_EQ(ShopText(), R"({"y":3,"name":"new","k":null,"items":null})");
  EXPECT_EQ(engine::ReadFile(CounterFile()), Format(R"({{"shop":{0}}})", kBase));
  // Undoing leaves an added key behind as null in the running tree. Relaunching first gets rid of
  // `k`, so the text can equal the shipped one.
  RelaunchCore();
  ConfigTools::ApplyPatch("{}", true);
  EXPECT_EQ(ShopText(), kBase);
}

TEST_F(ConfigTest, ASectionThatTwoPatchesAddKeepsNothingOfTheFirst) {
  const auto shop = Shop();
  Patch(R"({"stock":{"wool":3,"silk":4}})");
  Patch(R"({"stock":{"wool":5}})");
  // The map in the held node keeps the key `silk`, but with 0 and not with the 4 of the first
  // patch.
  EXPECT_EQ(Json::SerializeToString(shop->stock), R"({"silk":0,"wool":5})");
  Patch("{}");
  EXPECT_THAT(shop->stock, testing::IsEmpty());
}

TEST_F(ConfigTest, AStoredPatchThatIsDamagedOrForAnotherBuildIsDiscarded) {
  // Each entry spoils one part of what was saved: the hash of the configuration, the patch, or the
  // counter-patch. A failing ASSERT inside a lambda leaves just the lambda, not the test.
  // WriteFileAtomically returns something that tests false when it succeeds.
  const engine::Action mishaps[] = {
      [] { Prefs::SetString("Core_PatchedConfigHash", "another"); },
      [&] { fs::resize_file(PatchFile(), fs::file_size(PatchFile()) - 1); },
      [&] { ASSERT_FALSE(engine::WriteFileAtomically(PatchFile(), "{:")); },
      [&] { fs::remove(CounterFile()); },
      [&] { fs::resize_file(CounterFile(), 0); },
      [&] { fs::resize_file(CounterFile(), fs::file_size(CounterFile()) - 1); },
      [&] { ASSERT_FALSE(engine::WriteFileAtomically(CounterFile(), "[]")); },
      [&] {
        ASSERT_FALSE(
            engine::WriteFileAtomically(CounterFile(), *engine::ReadFile(CounterFile()) + "xx"));
      }};
  for (const engine::Action& mishap : mishaps) {
    Patch(R"({"y":2,"k":7})");
    mishap();
    RelaunchCore();
    EXPECT_EQ(ShopText(), kBase);
    // Both files and both preferences have to go together; joining the two texts checks with one
    // comparison that both are empty.
    EXPECT_THAT(support::FilesBelow(dataDir.Path()), testing::IsEmpty());
    EXPECT_EQ(Prefs::GetString("Core_LastPatchId") + Prefs::GetString("Core_PatchedConfigHash"),
              "");

    // The next patch is taken as a first one, and only its own keys will be undone.
    Patch(R"({"y":3})");
    EXPECT_EQ(Shop()->y, 3);
    EXPECT_EQ(engine::ReadFile(CounterFile()), R"({"shop":{"y":1}})");
  }
  // The test never clears the log between its eight rounds, so this is their sum: one mishap is
  // dealt with without an error.
  EXPECT_EQ(log.Lines(LogLevel::Error).size(), 7u);
}

TEST_F(ConfigTest, APatchOverALargeStoredOneLeavesNothingOfItBehind) {
  constexpr int kSections = 40'000;
  const auto members = [] { return Core::Config().Members().size(); };
  const size_t shipped = members();
  std::string large = R"({"shop":{"y":2})";
  // Yields {"shop":{"y":2},"s0":{},"s1":{} and so on; the closing brace is added when the patch is
  // applied.
  for (int section = 0; section < kSections; ++section) large += Format(R"(,"s{0}":{{}})", section);
  ConfigTools::ApplyPatch(large + "}", true);
  RelaunchCore();
  ASSERT_EQ(members(), shipped + kSections);

  ConfigTools::ApplyPatch(R"({"s7":{"a":1},"shop":{"y":3}})", true);
  const auto expectPatched = [] {
    EXPECT_EQ(Core::Config().GetProperty("s7/a")->Value(), "1");
    EXPECT_EQ(ShopText(), R"({"y":3,"name":"base","items":[{"price":5}]})");
  };
  expectPatched();
  // Until the next launch, what the last patch added is there as nulls.
  for (int section = 0; section < kSections; ++section) {
    const auto property = Core::Config().GetProperty(Format("s{0}", section));
    // A section taken back reads "null". `s7` is a tree in the new patch, so it has no property
    // and gives "none". ASSERT stops at the first mismatch instead of reporting thousands.
    ASSERT_EQ(property ? property->Value() : "none", section == 7 ? "none" : "null") << section;
  }
  // Just the two sections of the new patch are here: the 40,000 of the one before must not be
  // carried along.
  EXPECT_EQ(engine::ReadFile(CounterFile()), R"({"s7":null,"shop":{"y":1}})");
  RelaunchCore();
  expectPatched();
  // After the relaunch the nulls are gone, and of the added sections `s7` alone remains.
  EXPECT_EQ(members(), shipped + 1);
}

TEST_F(ConfigTest, APatchIsRefusedWhenCutOffOrWhenTheLastCannotBeUndone) {
  ConfigTools::ApplyPatch(R"({"shop":{"y":2,"name":"cu)", true);
  EXPECT_TRUE(log.Contains("Unable to apply patch. Invalid json format."));
  EXPECT_EQ(ShopText(), kBase);
  EXPECT_FALSE(fs::exists(PatchFile()));

  Patch(R"({"y":2})");
  // Without its counter-patch the first patch can't be undone, so the next is turned down and `y`
  // stays 2.
  fs::remove(CounterFile());
  Patch(R"({"y":3})");
  EXPECT_TRUE(log.Contains("To prevent data corruption, merge won't happen!"));
  EXPECT_EQ(Shop()->y, 2);
}

TEST_F(ConfigTest, APatchThatIsNotOneWholeObjectIsRefused) {
  for (const char* patch :
       {"[1,2]", R"({"shop":{"y":2}}xx)", R"({"shop":{"y":2}} {"shop":{"y":3}})"}) {
    SCOPED_TRACE(patch);
    ConfigTools::ApplyPatch(patch, true);
    EXPECT_TRUE(log.Contains("Unable to apply patch. Invalid json format."));
    // Each round must log the refusal itself, not find the line of the round before.
    log.Clear();
    EXPECT_EQ(ShopText(), kBase);
    EXPECT_FALSE(fs::exists(PatchFile()));
  }
}

// Undoing through the counter-patch can't bring back a scalar that a patch made an array or an
// object, nor take out what a patch added; going back to the shipped file does.
TEST_F(ConfigTest, ARefusedPatchLeavesTheShippedFileInTheNodesHeldAndIsNotTakenAgain) {
  const auto held = Shop();
  constexpr char kPatch[] = R"({"shop":{"y":[3],"name":{"a":"1"},"items":{"1":{"price":7}},
      "stock":{"wool":2},"pair":{"0":4}},"added":{"k":1}})";
  ConfigTools::ApplyPatch(kPatch, true);
  ASSERT_TRUE(fs::exists(PatchFile()));
  // Shows that the patch had reached the held node, without which the checks after the refusal
  // would prove nothing.
  ASSERT_EQ(held->items.size(), 2);
  ASSERT_TRUE(ConfigTools::IsPatchInForce());

  // Returns true when there was a patch to take back, and false when called again with none in
  // force.
  EXPECT_TRUE(ConfigTools::RefusePatch("It is only a test."));
  EXPECT_FALSE(ConfigTools::IsPatchInForce());
  EXPECT_FALSE(ConfigTools::RefusePatch("There is nothing left to refuse."));
  EXPECT_EQ(Shop(), held);
  EXPECT_EQ(held->y, 1);
  EXPECT_EQ(held->name, "base");
  ASSERT_EQ(held->items.size(), 1);
  EXPECT_EQ(held->items[0]->price, 5);
  EXPECT_THAT(held->stock, testing::IsEmpty());
  EXPECT_EQ(held->pair, (std::array<int, 2>{}));
  EXPECT_EQ(ShopText(), kBase);
  EXPECT_FALSE(Core::Config().ContainsKey("added"));
  EXPECT_FALSE(fs::exists(PatchFile()));
  EXPECT_FALSE(fs::exists(CounterFile()));

  // Nor does a relaunch bring it back, nor the same patch fetched again; another one is taken.
  ConfigTools::ApplyPatch(kPatch, true);
  EXPECT_EQ(held->y, 1);
  EXPECT_FALSE(fs::exists(PatchFile()));
  RelaunchCore();
  EXPECT_EQ(ShopText(), kBase);
  Patch(R"({"y":2})");
  EXPECT_EQ(Shop()->y, 2);
  EXPECT_TRUE(fs::exists(PatchFile()));
}

TEST_F(ConfigTest, APatchIsRefusedOnlyUnderTheShippedConfigurationThatRefusedIt) {
  constexpr char kPatch[] = R"({"shop":{"y":2}})";
  // The stored list refuses the same patch by its checksum in both rounds, first under the hash of
  // this configuration, then under another. The first round leaves the shipped values in place, so
  // the second starts from `y` of 1 and gets 2.
  for (const std::string& build : {ConfigTools::GetConfigHash(), std::string("another")}) {
    SCOPED_TRACE(build);
    ASSERT_FALSE(engine::WriteFileAtomically(
        dataDir.Path() / "patchTrial.json",
        Format(R"({{"build":"{0}","patch":"","stage":"stored","refused":["{1}"]}})", build,
               ConfigTools::GetChecksum(kPatch))));
    ConfigTools::ApplyPatch(kPatch, true);
    const bool taken = build != ConfigTools::GetConfigHash();
    EXPECT_EQ(Shop()->y, taken ? 2 : 1);
    EXPECT_EQ(fs::exists(PatchFile()), taken);
  }
}

TEST_F(ConfigTest, AnInterruptedSaveNeverPairsAPatchWithAnothersCounterPatch) {
  Patch(R"({"y":2})");
  Prefs::SaveAndWait();
  {
    // The counter-patch is small enough to be written, and the patch is not.
    const support::FileSizeLimit limit(100);
    // The name alone takes 100 bytes, so the patch exceeds the limit, while its counter-patch,
    // {"shop":{"name":"base"}}, takes 24.
    Patch(Format(R"({{"name":"{0}"}})", std::string(100, 'x')));
  }
  EXPECT_TRUE(log.Contains("Could not save patch on the disk because of I/O Exception"));
  // The patch applies to this run although it could not be saved; the files still hold the
  // matching pair from before.
  EXPECT_EQ(Shop()->name->size(), 100u);
  EXPECT_EQ(engine::ReadFile(PatchFile()), R"({"shop":{"y":2}})");
  EXPECT_EQ(engine::ReadFile(CounterFile()), R"({"shop":{"y":1}})");

  // A kill before the preferences are saved leaves the identity of the patch before.
  const std::string staleId = Prefs::GetString("Core_LastPatchId");
  Patch(R"({"y":3})");
  Prefs::SetString("Core_LastPatchId", staleId);
  RelaunchCore();
  // If the stale identity were believed, this could pass for the patch already applied and be
  // skipped, leaving `y` at 3.
  Patch(R"({"y":2})");
  EXPECT_EQ(Shop()->y, 2);
}

TEST_F(ConfigTest, ThePackagedTextIsHashedByTheBuildAndMayNotBeCorrupt) {
  // The fixture starts with a configuration of its own, which is not the text the build hashed;
  // the packaged file is.
  EXPECT_FALSE(ConfigTools::IsHashValid());
  EXPECT_TRUE(ConfigTools::ValidateHash(
      *engine::ReadFile(engine::Paths::DefaultAssets() / "Core/config.json")));

  // Cutting the text short makes start-up throw, whereas a missing file, tried next, gives a
  // warning and Core still starts.
  fs::resize_file(assetsDir.Path() / "Core/config.json", 30);
  EXPECT_THROW(RelaunchCore(), InvalidJsonFormatException);
  EXPECT_TRUE(log.Contains("Corrupted config file. Check config.json."));

  fs::remove(assetsDir.Path() / "Core/config.json");
  RelaunchCore();
  EXPECT_TRUE(Core::IsInitialized());
  EXPECT_THAT(log.Lines(LogLevel::Warning), ElementsAre("Local config not found"));
}

TEST_F(ConfigTest, DiagnosticsDecideWhetherMisuseThrows) {
  const InvalidOperationException misuse("misuse");
  EXPECT_THROW(Exceptions::Throw(misuse), InvalidOperationException);

  UseConfig(R"({"diagnostics":{"throwExceptions":false}})");
  RelaunchCore();
  const engine::Lifetime owner;
  std::string heard;
  Exceptions::WouldThrow().Add(owner, [&](const std::exception& error) { heard = error.what(); });
  // With throwing switched off the call returns, and the error goes to the event and the log
  // instead.
  Exceptions::Throw(misuse);
  EXPECT_EQ(heard, "misuse");
  EXPECT_TRUE(log.Contains("Exception has not been thrown! misuse"));

  // The setting can be changed while Core runs, and the text "TRUE" is accepted for the boolean.
  ConfigTools::ApplyPatch(R"({"diagnostics":{"throwExceptions":"TRUE"}})", false);
  EXPECT_THROW(Exceptions::Throw(misuse), InvalidOperationException);
}

}  // namespace
}  // namespace Halvex
