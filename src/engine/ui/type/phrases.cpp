#include "engine/ui/type/phrases.h"

#include <algorithm>
#include <span>

#include <unicode/uscript.h>

namespace engine {
namespace {

// A phrase of Japanese is a word and the kana that follow it. ICU's dictionary takes each particle
// and many a kana ending for a word of its own (ユニコーン|が, お|星, 飛びつい|ちゃ), and would
// start lines there. What these lists hold comes from the texts that we ship.

/// The particles that follow a word within a sentence. No line starts with one, and kana may
/// start a line after one (ユニコーンが|ねむってる). A word that merely starts with the same kana
/// is a word of its own to the dictionary (場所が|できた, お部屋は|もう).
constexpr std::u32string_view kParticles[] = {U"が", U"を", U"に", U"は",   U"へ",   U"と",  U"で",
                                              U"も", U"の", U"や", U"でも", U"から", U"まで"};
/// The particles that say how much or how far (できたばかり, これだけ). A word may start a line
/// after one as after any particle, but not the copula that makes it a predicate
/// (ばかり|なんだから): that goes with it.
constexpr std::u32string_view kLimitingParticles[] = {U"ばかり", U"だけ",   U"など",
                                                      U"くらい", U"ぐらい", U"ほど"};
/// How a copula starts: だ, です, じゃない, なんだ, なの.
constexpr char32_t kCopulaStarts[] = {U'だ', U'で', U'じ', U'な'};
/// The particle that makes the word before it a modifier of the noun after it (雪のボール).
constexpr std::u32string_view kModifying = U"の";
/// What ends a sentence before its punctuation, alone or together (わよ, かな), with the
/// endings that our cat and dog give theirs (ニャ, ワン). No line starts with them either; but
/// ね is a word of its own before a letter (ねむってる).
constexpr std::u32string_view kSentenceEnds[] = {U"か", U"な", U"ね",   U"よ",
                                                 U"わ", U"ぞ", U"ニャ", U"ワン"};
/// The polite prefixes, which go with the word after them (お星さま, お試し).
constexpr char32_t kPrefixes[] = {U'お', U'ご'};
constexpr char32_t kLongVowel = U'ー';

enum class Script { kOther, kHiragana, kKatakana, kKanji };

Script ScriptAt(std::u32string_view text, std::size_t character) {
  if (character >= text.size()) return Script::kOther;
  // The long vowel mark belongs to the kana before it.
  while (character > 0 && text[character] == kLongVowel) --character;
  UErrorCode status = U_ZERO_ERROR;
  switch (uscript_getScript(static_cast<UChar32>(text[character]), &status)) {
    case USCRIPT_HIRAGANA:
      return Script::kHiragana;
    case USCRIPT_KATAKANA:
      return Script::kKatakana;
    case USCRIPT_HAN:
      return Script::kKanji;
    default:
      return Script::kOther;
  }
}

bool IsOneOf(std::u32string_view word, std::span<const std::u32string_view> list) {
  return std::ranges::find(list, word) != list.end();
}

bool IsPrefix(char32_t character) {
  return std::ranges::find(kPrefixes, character) != std::end(kPrefixes);
}

bool StartsACopula(char32_t character) {
  return std::ranges::find(kCopulaStarts, character) != std::end(kCopulaStarts);
}

bool IsParticle(std::u32string_view word) {
  return IsOneOf(word, kParticles) || IsOneOf(word, kLimitingParticles);
}

bool IsHiragana(std::u32string_view word) {
  for (std::size_t character = 0; character < word.size(); ++character) {
    if (ScriptAt(word, character) != Script::kHiragana) return false;
  }
  return !word.empty();
}

/// Whether the text from `character` on ends a sentence: endings, then no further letter.
bool EndsASentence(std::u32string_view text, std::size_t character) {
  for (bool found = true; found;) {
    found = false;
    for (const std::u32string_view ending : kSentenceEnds) {
      if (text.substr(character).starts_with(ending)) {
        character += ending.size();
        found = true;
        break;
      }
    }
  }
  return ScriptAt(text, character) == Script::kOther;
}

/// Whether the kana at `character` start a phrase.
bool KanaStartAPhrase(std::u32string_view text, std::size_t character, WordsAround words) {
  // A prefix before kanji or katakana (もう一度|お試し).
  const Script next = ScriptAt(text, character + 1);
  if (IsPrefix(text[character]) && (next == Script::kKanji || next == Script::kKatakana)) {
    return true;
  }
  // A word after a particle that follows a word, when more than one kana is left before the
  // punctuation. Otherwise the dictionary has rather lost its way in a longer word (、は|やく,
  // なぜつぎは|ぎ？).
  const std::size_t particle = character - words.before.size();
  if (IsOneOf(words.before, kLimitingParticles) && StartsACopula(text[character])) return false;
  return IsParticle(words.before) && particle > 0 &&
         ScriptAt(text, particle - 1) != Script::kOther && next != Script::kOther;
}

}  // namespace

bool PartsAPhrase(std::u32string_view text, std::size_t character, WordsAround words) {
  if (character == 0 || character >= text.size()) return false;
  const Script before = ScriptAt(text, character - 1);
  const Script at = ScriptAt(text, character);
  // Beside punctuation and other scripts ICU's rules hold, and between two kanji, as in Chinese,
  // its dictionary.
  if (before == Script::kOther || at == Script::kOther) return false;
  if (before == Script::kKanji && at == Script::kKanji) return false;

  if (IsParticle(words.after) || EndsASentence(text, character)) return true;
  if (IsPrefix(text[character - 1])) return true;
  // Katakana and kanji together make one word: ユニコーン, ラッパズボン, ネット接続.
  if (at != Script::kHiragana) return before != Script::kHiragana;
  return !KanaStartAPhrase(text, character, words);
}

bool PartsAModifier(std::u32string_view text, std::size_t character, WordsAround words) {
  if (character == 0 || character >= text.size()) return false;
  const Script at = ScriptAt(text, character);
  if (ScriptAt(text, character - 1) != Script::kHiragana ||
      (at != Script::kKanji && at != Script::kKatakana)) {
    return false;
  }
  // A word in kana alone before a noun is most often what describes it, or when it happens:
  // いい|夢, また|場所, そんな|ラッパズボン.
  return words.before == kModifying || (IsHiragana(words.before) && !IsParticle(words.before));
}

}  // namespace engine
