/*
 * Damages a copy of the game's assets, mostly one file at a time, and checks that the launch
 * throws an AssetError whose message starts with the name of the file and holds the expected
 * fault. ExpectRefused carries one case from damage to repair and also checks that the stored
 * progress is unchanged, so the cases of a loop don't build on each other. The tests differ in how
 * they damage: removal, a cut, flipped bytes, or text that is well formed but inconsistent. Two
 * tests end with a changed configuration that must launch, and leave it in place, so nothing may
 * follow it there.
 */
#include <nlohmann/json.hpp>

#include "engine/core/asset_error.h"
#include "engine/storage/files.h"
#include "harness/game_test.h"
#include "sdk_core/runtime/config/config_tools.h"

namespace {

namespace fs = std::filesystem;
using engine::ReadFile;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// The game on a copy of its assets.
class DamagedAssetsTest : public harness::GameTest {
 protected:
  // The options must name the copy before a test launches, since the tests write into whatever
  // folder they name. The stored level gives a refused launch some progress that it could spoil.
  DamagedAssetsTest() {
    fs::copy(fs::canonical(options.engine.assets), assets.Path(), fs::copy_options::recursive);
    options.engine.assets = assets.Path();
    Store({{"PlayerPrebs_currentLevel", 42}});
  }

  /// Launches with the file changed, or removed when there is no content, and puts it back.
  void ExpectRefused(const std::string& name, const std::optional<std::string>& content,
                     const std::string& fault) {
    // The original is read before the damage, so the file must exist. The progress stays an
    // optional: had there been no prefs.json before, there would have to be none afterwards.
    const std::string original = *ReadFile(assets.Path() / name);
    const auto progress = ReadFile(dataDir.Path() / "prefs.json");
    if (content) {
      // The result tests true when the write has failed, so ASSERT_FALSE means that the damage is
      // in place. A failed ASSERT leaves this helper but not the loop that called it.
      ASSERT_FALSE(engine::WriteFileAtomically(assets.Path() / name, *content));
    } else {
      ASSERT_TRUE(fs::remove(assets.Path() / name));
    }
    // An empty fault matches any message, so such a case checks just the type of the exception and
    // the name at the start.
    EXPECT_THAT([this] { Launch(); }, ThrowsMessage<engine::AssetError>(AllOf(
                                          testing::StartsWith(name + ": "), HasSubstr(fault))))
        << name;
    // Quitting comes before the comparison, so that anything stored on the way out would show up
    // as a difference too.
    Quit();
    EXPECT_EQ(ReadFile(dataDir.Path() / "prefs.json"), progress) << name;
    ASSERT_FALSE(engine::WriteFileAtomically(assets.Path() / name, original));
  }

  /// The files of a folder with that extension.
  std::vector<std::string> FilesIn(const std::string& folder, const std::string& extension) {
    // The names are put together by plain concatenation, so the folder must end in a slash:
    // "shaders/" and "ui.glsl" give "shaders/ui.glsl". Subfolders aren't entered, which leaves
    // shaders/include out.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(assets.Path() / folder)) {
      if (entry.path().extension() == extension)
        names.push_back(folder + entry.path().filename().string());
    }
    // With an empty list the caller's loop would check nothing and still pass.
    EXPECT_FALSE(names.empty()) << folder;
    return names;
  }

  support::TempFolder assets;
};

TEST_F(DamagedAssetsTest, AMissingFileThatPlayAsksForIsNamed) {
  // Each is first asked for well into play: a level, its cloth, the room and its stories, or
  // only by drawing: the UI's shader and the copy onto the screen.
  const std::pair<const char*, const char*> cases[] = {
      {"shaders/ui.glsl", "can't be read"},
      {"shaders/copy.glsl", "can't be read"},
      {"shaders/cloth.glsl", "can't be read"},
      {"shaders/knitting.glsl", "can't be read"},
      {"sprites/icons/right.svg", "can't be read"},
      {"stages/05_jester.json", "its story stories/05_jester.json is there"},
      {"stories/05_jester.json", "can't be read"},
      {"room/models/family.json", "can't be read"},
      {"room/models/prizes.json", "can't be read"}};
  // No content means that the file is removed. Without its stage, the jester's story is what
  // remains to be noticed, so that case expects another fault, though the message still begins
  // with the stage's name.
  for (const auto& [file, fault] : cases) ExpectRefused(file, std::nullopt, fault);

  // Nor does a file of models that the room would never read go unnoticed.
  const fs::path unread = assets.Path() / "room/models/pets.json";
  // ExpectRefused reads an original to put back, and this file has none. So it is added, checked
  // and removed by hand.
  ASSERT_FALSE(engine::WriteFileAtomically(unread, "{}"));
  EXPECT_THAT([this] { Launch(); },
              ThrowsMessage<engine::AssetError>(testing::StartsWith("room/models/pets.json: ")));
  fs::remove(unread);
}

TEST_F(DamagedAssetsTest, APictureWithADamagedChunkStopsTheLaunch) {
  for (const std::string& name : FilesIn("sprites/prizes/", ".png")) {
    std::string picture = *ReadFile(assets.Path() / name);
    // Xor with a value other than zero changes a byte whatever it held, so these 16 bytes surely
    // differ, while the length of the picture stays the same.
    for (std::size_t i = picture.size() / 2; i < picture.size() / 2 + 16; ++i) picture[i] ^= 0x5a;
    ExpectRefused(name, picture, "is damaged");
  }
}

TEST_F(DamagedAssetsTest, AShaderThatDoesNotCompileStopsTheLaunch) {
  // Each is whole text, with both stages, and only the compiler finds the fault.
  for (const std::string& name : FilesIn("shaders/", ".glsl")) {
    std::string text = *ReadFile(assets.Path() / name);
    // The word goes in front of the last semicolon: "a = b;" would become "a = b oops;". Braces
    // and directives stay balanced, which leaves the mistake to the compiler.
    text.insert(text.rfind(';'), " oops");
    ExpectRefused(name, text, "line ");
  }
}

TEST_F(DamagedAssetsTest, InconsistentDataIsRefusedWithItsFault) {
  const struct {
    const char *file, *from, *to, *fault;
  } cases[] = {
      {"stages/01_sweater.json", "[\"sweater_red\", \"sweater_red\"]", "[\"sweater_red\"]",
       "3 threads"},
      {"stages/01_sweater.json", "[\"sweater_red\",", "[\"Cap_red\",", "not a colour of the stage"},
      {"stages/01_sweater.json", "\"five\"", "\"three\"", "too few places"},
      {"stages/01_sweater.json", "[0, 1]", "[0, 2]", "tutorial[1]"},
      {"stages/02_socks.json", "embroideries/", "pictures/", "there is no file"},
      {"challenge.json", "\"emptySpools\": 2", "\"emptySpools\": 0", "no empty spool"},
      {"layouts.json", "\"Eight\"", "\"eight\"", "\"Eight\" is missing"},
      {"collection.json", "\"buy\"", "\"steal\"", "unknown state"},
      {"collection.json", "\"Maple\"", "\"Marble\"", "Marble"},
      {"stories/01_sweater.json", "Story_01_2", "Story_Unwritten", "Story_Unwritten"},
      {"stories/01_sweater.json", "\"say\"", "\"bow\"", "expected 2 entries"},
      {"stories/02_socks.json", "\"thing\": \"socks\"", "\"thing\": \"boots\"", "no object"},
      {"room/room.json", "\"kid_sweater\"", "\"jumper\"", "\"kid_sweater\" is missing"},
      {"room/room.json", "\"teddy_bear\", \"reveal\"", "\"bear\", \"reveal\"", "has no place"},
      {"room/models/prizes.json", "\"use\": \"arch\"", "\"use\": \"castle\"", "part of itself"},
      {"room/models/family.json", "\"color\"", "\"colour\"", "no such step"},
      {"prizes.json", "Prize_RockingHorse", "Prize_Unheard", "Prize_Unheard"},
  };
  for (const auto& [file, from, to, fault] : cases) {
    std::string text = *ReadFile(assets.Path() / file);
    // Just the first match is replaced. If the text to replace is no longer in the asset, find
    // returns npos and replace throws std::out_of_range, so a stale case fails instead of
    // launching on undamaged data.
    ExpectRefused(file, text.replace(text.find(from), std::strlen(from), to), fault);
  }
}

TEST_F(DamagedAssetsTest, AnSdkConfigurationOfTheWrongShapeIsRefused) {
  using nlohmann::ordered_json;
  const std::string file = "Core/config.json";
  // The ordered kind keeps the members in the order of the file, so a case differs from what is
  // shipped in its damage and its spacing, not in the order of its keys.
  const ordered_json shipped = ordered_json::parse(*ReadFile(assets.Path() / file));
  const std::pair<std::function<void(ordered_json&)>, const char*> cases[] = {
      {[](ordered_json& config) { config = ordered_json::array({1}); }, "expected an object"},
      {[](ordered_json& config) { config["consent"] = 5; }, "consent: expected an object"},
      {[](ordered_json& config) { config["servicesFacade"] = "on"; },
       "servicesFacade: expected an object"},
      {[](ordered_json& config) { config.erase("consent"); }, "\"consent\" is missing"},
      {[](ordered_json& config) { config["consent"].erase("consentTypeViewConfigurations"); },
       "privacy-policy consent"},
      {[](ordered_json& config) {
         for (auto& row : config["consent"]["consentTypeViewConfigurations"]) {
           row["askForConsentAutomatically"] = false;
         }
       },
       "privacy-policy consent"},
      {[](ordered_json& config) {
         config["consent"]["consentTypeViewConfigurations"][0]["consentViewTypeName"] = "";
       },
       "privacy-policy consent"},
      // What passes is what can open the game, as it is for a patch.
      {[](ordered_json& config) {
         for (auto& row : config["consent"]["consentTypeViewConfigurations"]) {
           // The rows of type 8 keep their view, so the misspelt name is found in the other rows.
           if (row["consentType"] != 8)
             row["consentViewTypeName"] = "Halvex.Privacy.PrivacyPolicyVeiw";
         }
       },
       "no consent view 'Halvex.Privacy.PrivacyPolicyVeiw'"},
      {[](ordered_json& config) {
         config["consent"]["consentTypeViewConfigurations"].push_back(
             {{"consentType", 16},
              {"consentViewTypeName", ""},
              {"askForConsentAutomatically", true}});
       },
       "no view shows the consent types 'Over16YearsOld'"},
      {[](ordered_json& config) {
         // 24 is 16 + 8. The fault names the same type as the case above, which adds a row of type
         // 16, though this time a row with a view asks for it.
         config["consent"]["consentTypeViewConfigurations"][2]["consentType"] = 24;
         config["consent"]["consentTypeViewConfigurations"][2]["askForConsentAutomatically"] = true;
       },
       "can't show the consent types 'Over16YearsOld'"},
      {[](ordered_json& config) {
         config["consent"]["consentStatusDataTypeName"] = "Halvex.Privacy.Unheard";
       },
       "no consent storage 'Halvex.Privacy.Unheard'"},
      {[](ordered_json& config) {
         config["servicesFacade"]["servicesConfig"]["assetsServiceType"] = "No.Such";
       },
       "servicesFacade/servicesConfig/assetsServiceType: no such service as 'No.Such'"},
      {[](ordered_json& config) {
         config["servicesFacade"]["servicesConfig"]["frameHostServiceType"] =
             "Halvex.Assets.AssetsService";
       },
       "frameHostServiceType: no such service as 'Halvex.Assets.AssetsService'"},
      {[](ordered_json& config) {
         config["servicesFacade"]["initializeCoreAutomatically"] = false;
       },
       "initializeCoreAutomatically is off"},
      {[](ordered_json& config) {
         config["servicesFacade"]["remoteConfigHandlerTypeName"] = "Halvex.Firebase.Unheard";
       },
       "no remote-config handler 'Halvex.Firebase.Unheard'"},
      {[](ordered_json& config) {
         config["servicesFacade"]["waitForRemoteConfig"] = true;
         config["core_firebaseRemoteConfig"]["coreDiffKey"] = "";
       },
       "would take no patch"},
  };
  for (const auto& [damage, fault] : cases) {
    // A fresh copy for each case, so that the damage of one doesn't add to that of the next.
    ordered_json config = shipped;
    damage(config);
    // dump(2) also lays the whole file out anew. That is not what gets refused, since the launch
    // at the end of this test passes on a dump as well.
    ExpectRefused(file, config.dump(2), fault);
  }

  // The view that asks for the analytics consent asks for the privacy policy with it.
  ordered_json config = shipped;
  // Turning this flag off in every row is refused above. Turned off in the first row alone, it
  // must not stop the launch.
  config["consent"]["consentTypeViewConfigurations"][0]["askForConsentAutomatically"] = false;
  ASSERT_FALSE(engine::WriteFileAtomically(assets.Path() / file, config.dump(2)));
  EXPECT_NO_THROW(Launch());
}

TEST_F(DamagedAssetsTest, AnSdkConfigurationIsCheckedAsTheSdkReadsIt) {
  using Halvex::Config::ConfigTools;
  const std::string file = "Core/config.json";
  const std::string shipped = *ReadFile(assets.Path() / file);
  // A stored patch of this build, which a launch that failed in the SDK would refuse.
  Store({{"Core_PatchedConfigHash", ConfigTools::GetChecksum(shipped)},
         {"Core_LastPatchId", ConfigTools::GetChecksum("{}")}});
  for (const char* patch : {"lastPatch.json", "lastCounterPatch.json"}) {
    ASSERT_FALSE(engine::WriteFileAtomically(dataDir.Path() / patch, "{}"));
  }
  // Just past the opening brace, so that the second case can put another "consent" in as the first
  // member while the shipped one still follows it.
  const std::size_t first = shipped.find('{') + 1;
  const std::pair<std::string, const char*> cases[] = {
      {"\xEF\xBB\xBF" + shipped, "JSON error"},
      {shipped.substr(0, first) + R"("consent": {},)" + shipped.substr(first), "same key"}};
  // nlohmann's parser by itself would accept both texts: it skips a byte order mark and takes a
  // repeated key.
  for (const auto& [text, fault] : cases) {
    ExpectRefused(file, text, fault);
    // The stored patch must outlive the refusal, which shows that the launch stopped before
    // anything could throw the patch away.
    EXPECT_TRUE(fs::exists(dataDir.Path() / "lastPatch.json")) << fault;
  }

  // What the SDK reads, the check passes.
  std::string text = shipped;
  const std::string number = R"("consentType": 1,)";
  // Makes sure that there is something to replace, and so that the launch below really meets a
  // number written as a string.
  ASSERT_NE(text.find(number), std::string::npos);
  text.replace(text.find(number), number.size(), R"("consentType": "1",)");
  ASSERT_FALSE(engine::WriteFileAtomically(assets.Path() / file, text));
  EXPECT_NO_THROW(Launch());
}

TEST_F(DamagedAssetsTest, AFileOfAnyKindThatIsCutShortStopsTheLaunch) {
  // The last file of each kind in each folder stands for its neighbours.
  std::map<fs::path, fs::path> samples;
  for (const auto& entry : fs::recursive_directory_iterator(assets.Path())) {
    const fs::path name = entry.path().lexically_relative(assets.Path());
    // "stages/01_sweater.json" gets the key "stages/.json" and shares it with the other stages,
    // while a file at the top, such as "prizes.json", is its own key and so is always tried.
    // Folders make a key too, but leave its sample empty.
    fs::path& sample =
        samples[name.has_parent_path() ? name.parent_path() / name.extension() : name];
    // The order of a directory walk is unspecified. Taking the greatest name makes the choice the
    // same on every run.
    if (entry.is_regular_file()) sample = std::max(sample, name);
  }
  for (const auto& [kind, name] : samples) {
    // Keys that came from folders alone have an empty sample and are skipped. The fault is left
    // open, since 20 bytes of a picture, a sound or a JSON file fail in different ways.
    if (!name.empty()) ExpectRefused(name, ReadFile(assets.Path() / name)->substr(0, 20), "");
  }
}

TEST_F(DamagedAssetsTest, ASoundThatIsCutShortOrChangedStopsTheLaunch) {
  // A decoder would play the first half of each, and the rest of the changed one.
  for (const char* name : {"audio/music.ogg", "audio/sewing_loop.ogg"}) {
    const std::string sound = *ReadFile(assets.Path() / name);
    ExpectRefused(name, sound.substr(0, sound.size() / 2), "not a whole Ogg file");
    std::string changed = sound;
    // One flipped bit leaves the length as it was, so this case can't be caught in the way the cut
    // one above is.
    changed[changed.size() / 2] ^= 0x10;
    ExpectRefused(name, changed, "is damaged");
  }
}

TEST_F(DamagedAssetsTest, AShaderThatCouldNotBeBuiltStopsTheLaunchNamingTheFileAtFault) {
  // Cut at a line end, the include is whole text, but the four shaders that use it lose a stage.
  const std::string screen = *ReadFile(assets.Path() / "shaders/include/screen.glsl");
  // The message must name the include itself and not one of the shaders that pull it in.
  ExpectRefused("shaders/include/screen.glsl", screen.substr(0, screen.size() / 2),
                "vertex stage has no main()");
  const struct {
    const char *file, *from, *to, *fault;
  } cases[] = {{"shaders/copy.glsl", "void main()", "void copy()", "fragment stage has no main()"},
               {"shaders/ui.glsl", "#endif", "", "#if and #endif"}};
  // Taking out the first #endif of ui.glsl leaves an #if open, and renaming the first main() of
  // copy.glsl leaves a stage without an entry point.
  for (const auto& [file, from, to, fault] : cases) {
    std::string text = *ReadFile(assets.Path() / file);
    ExpectRefused(file, text.replace(text.find(from), std::strlen(from), to), fault);
  }
}

}  // namespace
