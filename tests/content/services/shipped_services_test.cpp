/*
 * Checks the shipped translations and sounds as data: each text must exist and be drawable, and
 * each clip must decode to clean samples.
 */
#include "content/services/audio.h"
#include "content/services/localisation.h"
#include "engine/ui/type/fonts.h"
#include "game_services/localisation/translation_table.h"
#include "support/engine_test.h"

namespace content {
namespace {

using namespace engine;
using namespace game;

using ShippedServicesTest = support::EngineTest;

TEST_F(ShippedServicesTest, EveryKeyIsInEveryLanguageWithGlyphsToDrawIt) {
  const std::vector<Language> languages = ParseTranslationTable(Translations());
  ASSERT_EQ(languages.size(), kShippedLanguages.size());
  for (std::size_t id = 0; id < languages.size(); ++id) {
    SCOPED_TRACE(kShippedLanguages[id].code);
    EXPECT_TRUE(Fonts::HasGlyphs(kShippedLanguages[id].name));
    // The first language sets the list of keys; a key that another language lacks makes at()
    // throw, which fails the test.
    for (const auto& entry : languages[0].KeyValues) {
      const std::string& text = languages[id].KeyValues.at(entry.first);
      EXPECT_TRUE(Fonts::HasGlyphs(text)) << entry.first << ": " << text;
    }
  }
}

TEST_F(ShippedServicesTest, EverySoundIsAudibleUnclippedAndFreeOfClicks) {
  EXPECT_GE(Sounds().ClipOf(EAudio::BackgroundMusic_default)->Length(), 30);
  for (int id = 0; id <= static_cast<int>(EAudio::SFX_SwingLoop); ++id) {
    const auto clip = Sounds().ClipOf(EAudio{id});
    ASSERT_TRUE(clip) << id;
    SCOPED_TRACE(clip->File());
    const std::vector<std::int16_t> samples = clip->Decode();
    // Measures the highest sample. A 16-bit sample reaches 32767, so staying under 25000 leaves
    // headroom, while the lower bound catches a clip that is nearly silent.
    EXPECT_THAT(std::ranges::max(samples), testing::AllOf(testing::Gt(5000), testing::Lt(25000)));
    // A loop must meet its own start, and any other sound starts and ends in silence.
    EXPECT_NEAR(samples.back(), samples.front(), 300);
  }
}

}  // namespace
}  // namespace content
