#include "game_services/localisation/hindi_corrector.h"

#include <algorithm>

#include "game_services/localisation/text_rules.h"

namespace game::HindiCorrector {
namespace {

constexpr std::string_view kVowelSignI = "\u093F";

/// The sign is typed after its consonant but drawn before it.
void MoveVowelSignsForward(std::string& text) {
  // The search starts at 1 because a sign at the very start has nothing to move in front of. After
  // a move, sign and consonant together still end where the sign ended, so going on from there
  // neither skips a sign nor meets the same one twice.
  for (std::size_t sign = text.find(kVowelSignI, 1); sign != text.npos;
       sign = text.find(kVowelSignI, sign + kVowelSignI.size())) {
    // Steps back over the bytes of the preceding character to its first one, so that it is moved
    // as a whole.
    std::size_t previous = sign - 1;
    while (previous > 0 && !StartsCharacter(text[previous])) --previous;
    // After a space there is no consonant to go with, and the sign stays where it is.
    if (text[previous] == ' ') continue;
    // With a three-byte consonant at 0 and the sign at 3, bytes 3 to 5 go to the front and the
    // consonant follows at 3. When the sign ends the text, the last address is that of the
    // terminating null, which std::string allows to be indexed.
    std::rotate(&text[previous], &text[sign], &text[sign + kVowelSignI.size()]);
  }
}

}  // namespace

// clang-format off
constexpr std::array<GSUB, 160> gsub = {{
    // Doubled consonants.
    {"ट्ट", "\uF5A2\uF61F"}, {"ठ्ठ", "\uF5A3\uF625"}, {"ड्ड", "\uF5A4\uF62B"},
    {"ढ्ढ", "\uF5A5\uF633"}, {"द्द", "\uF45A"},
    // A consonant before RA.
    {"क्र", "\uF3D1"}, {"ख्र", "\uF364"}, {"ग्र", "\uF365"},
    {"घ्र", "\uF366"}, {"च्र", "\uF367"}, {"ज्र", "\uF368"},
    {"झ्र", "\uF369"}, {"ञ्र", "\uF36B"}, {"ट्र", "ट\uF1B0"},
    {"ठ्र", "ठ\uF1B0"}, {"ड्र", "ड\uF1B0"}, {"ढ्र", "ढ\uF1B0"},
    {"ण्र", "\uF36C"}, {"त्र", "\uF36E"}, {"थ्र", "\uF36F"},
    {"द्र", "\uF370"}, {"ध्र", "\uF371"}, {"न्र", "\uF373"},
    {"प्र", "\uF374"}, {"फ्र", "\uF375"}, {"ब्र", "\uF376"},
    {"भ्र", "\uF377"}, {"म्र", "\uF379"}, {"य्र", "\uF37A"},
    {"ल्र", "\uF37B"}, {"व्र", "\uF37C"}, {"श्र", "\uF37D"},
    {"ष्र", "\uF37E"}, {"स्र", "\uF37F"}, {"ह्र", "\uF380"},
    // RA before a consonant, drawn as a hook above it.
    {"र्क", "क\uF005"}, {"र्ख", "ख\uF306"}, {"र्ग", "ग\uF306"},
    {"र्घ", "घ\uF306"}, {"र्ङ", "ङ\uF003"}, {"र्च", "च\uF306"},
    {"र्छ", "छ\uF001"}, {"र्ज", "ज\uF306"}, {"र्झ", "झ\uF306"},
    {"र्ञ", "ञ\uF306"}, {"र्ट", "ट\uF001"}, {"र्ठ", "ठ\uF001"},
    {"र्ड", "ड\uF001"}, {"र्ढ", "ढ\uF001"}, {"र्ण", "ण\uF306"},
    {"र्त", "त\uF306"}, {"र्थ", "थ\uF306"}, {"र्द", "द\uF000"},
    {"र्ध", "ध\uF306"}, {"र्न", "न\uF306"}, {"र्ऩ", "ऩ\uF306"},
    {"र्प", "प\uF306"}, {"र्फ\u093C", "\u095E\uF306"}, {"र्ब", "ब\uF306"},
    {"र्भ", "भ\uF306"}, {"र्म", "म\uF306"}, {"र्य", "य\uF306"},
    {"र्र", "र\uF000"}, {"र्ऱ", "ऱ\uF000"}, {"र्ल", "ल\uF002"},
    {"र्ळ", "ळ\uF002"}, {"र्ऴ", "ऴ\uF002"}, {"र्व", "व\uF306"},
    {"र्श", "श\uF306"}, {"र्ष", "ष\uF306"}, {"र्स", "स\uF306"},
    {"र्ह", "ह\uF306"},
    // Other conjuncts.
    {"क्ष", "\uF337"}, {"ज्ञ", "\uF339"}, {"त्न", "\uF4F5"},
    {"द्ध", "\uF46A"}, {"द्भ", "\uF01A"}, {"द्म", "\uF3E3"},
    {"द्य", "\uF3E4"}, {"द्व", "\uF493"}, {"ट्ठ", "\uF5A2\uF625"},
    {"स्त", "\uF35Bत"},
    // Half forms.
    {"क्", "\uF33A"}, {"ख्", "\uF33B"}, {"ग्", "\uF33C"},
    {"घ्", "\uF33D"}, {"च्", "\uF33E"}, {"छ्", "\uF334"},
    {"ज्", "\uF33F"}, {"झ्", "\uF340"}, {"ञ्", "\uF343"},
    {"ण्", "\uF344"}, {"त्", "\uF346"}, {"थ्", "\uF347"},
    {"ध्", "\uF348"}, {"न्", "\uF34A"}, {"प्", "\uF34B"},
    {"फ्", "\uF34C"}, {"ब्", "\uF34D"}, {"भ्", "\uF34E"},
    {"म्", "\uF350"}, {"य्", "\uF351"}, {"ऱ्", "\uF352"},
    {"ल्", "\uF353"}, {"ळ्", "\uF355"}, {"व्", "\uF356"},
    {"श्", "\uF357"}, {"ष्", "\uF35A"}, {"स्", "\uF35B"},
    {"ह्", "\uF35C"},
    // Vowel signs and nasal marks that shift over particular letters.
    {"कैं", "कै\uF01B"}, {"लं", "ल\uF01B"}, {"ढ\u093C", "\u095D"},
    {"कु", "क\uF018"}, {"कू", "क\uF019"}, {"रू", "\uF555"},
    {"हु", "\uF564"}, {"हू", "\uF565"}, {"के", "क\uF00D"},
    {"टे", "ट\uF008"}, {"ट\uF1B0\u0947", "ट\uF1B0\uF008"}, {"रे", "र\uF008"},
    {"ले", "ल\uF00A"}, {"ळे", "ळ\uF00A"}, {"\uF375\u0947", "\uF375\uF00D"},
    {"कै", "क\uF015"},
    // The vowel sign I, whose glyph comes first.
    {"\uF33Aलि", "\uF31E\uF33Aल"}, {"\uF35Bटि", "\uF31E\uF35Bट"}, {"\uF353कि", "\uF31E\uF353क"},
    {"कि", "\uF311क"}, {"खि", "\uF31Eख"}, {"गि", "\uF30Cग"},
    {"चि", "\uF314च"}, {"जि", "\uF31Eज"}, {"टि", "\uF310ट"},
    {"ठि", "\uF30Fठ"}, {"डि", "\uF30Fड"}, {"ति", "\uF312त"},
    {"दि", "\uF30Fद"}, {"धि", "\uF312ध"}, {"नि", "\uF312न"},
    {"फि", "\uF311फ"}, {"बि", "\uF311ब"}, {"भि", "\uF314भ"},
    {"मि", "\uF314म"}, {"रि", "\uF30Dर"}, {"लि", "\uF314ल"},
    {"वि", "\uF311व"}, {"शि", "\uF317श"}, {"सि", "\uF319स"},
    {"हि", "\uF311ह"}, {"\uF337\u093F", "\uF319\uF337"}, {"\uF376\u093F", "\uF311\uF376"},
    // The vowel sign II.
    {"\u0940\u0901", "\u0940\uF300"}, {"की", "क\uF32A"}, {"टी", "ट\uF323"},
    {"फी", "फ\uF32A"}, {"री", "र\uF322"}, {"ली", "ल\uF325"},
    {"\uF363\u0940", "\uF363\uF32A"},
}};
// clang-format on

std::string Correct(std::string text) {
  for (const GSUB& record : gsub) text = ReplaceAll(std::move(text), record.source, record.dest);
  MoveVowelSignsForward(text);
  return text;
}

}  // namespace game::HindiCorrector
