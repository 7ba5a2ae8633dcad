/*
 * Reads JSON text into a property tree, writes it out again and compares the result with the
 * expected text. The reader is lenient: it logs bare words and keeps them, and lets an unfinished
 * end pass, while broken structure throws InvalidJsonFormatException. ParseCompleteJson is the
 * strict counterpart, used to show that cut text is refused and that the writer's output is whole.
 * Several tests also compare the log, since for bare words that is where the reader reports.
 */
#include <random>

#include "sdk_core/runtime/json/json_utility.h"
#include "sdk_core/runtime/mapping/json.h"
#include "support/engine_test.h"

namespace Halvex {
namespace {

using Serialization::Json::JsonParser;
using testing::HasSubstr;
using testing::ThrowsMessage;
using JsonTextTest = support::EngineTest;

// Exceptions of the reader pass through, so the tests for failures can use this as well.
std::string Rewritten(std::string_view json) {
  return Json::GetJsonFromPropertyTree(*Json::GetPropertyTreeFromJson(json));
}

TEST_F(JsonTextTest, TextComesBackCompactWithScalarsFirstAndArraysInOrder) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "{}"},
      {" [ 1, 2 ,\n3 ] ", "[1,2,3]"},
      {R"({"a":{},"b":[ ],"c":-1.5e3})", R"({"c":-1.5e3,"a":{},"b":[]})"},
      {R"([{"a":1},2,[3],"x",4,5,6,7,8,9,{},null])", R"([{"a":1},2,[3],"x",4,5,6,7,8,9,{},null])"},
      {R"({"a":"null","b":null,"c":true,"":" , } "})",
       R"({"a":"null","b":null,"c":true,"":" , } "})"},
      {R"(["\/\u0041\u 42 \"\\\n"])", R"(["/AB\"\\\n"])"},
      {R"(["\ud83e\uddf5", "\ud83e\u0041", "\uddf5"])", R"(["🧵","\ufffdA","\ufffd"])"},
      // Leniency.
      {R"({"a":word,"b":01})", R"({"a":"word","b":"01"})"},
      {R"({"a":1,"b":2)", R"({"a":1})"},
      {R"({"a":1,"b":{"c":"unfinis)", R"({"a":1,"b":{}})"},
      {R"({"a":1 2,}trailing)", R"({"a":1})"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Rewritten(text), expected) << text;
  EXPECT_TRUE(log.Contains("The value word is not a proper unescaped value in JSON."));
}

// Lists long enough to be looked up by their keys' numbers rather than by a table of the keys.
TEST_F(JsonTextTest, MembersOfLongListsAreFoundByTheirKeysAlone) {
  std::string numbers = "[0", mixed = "[0";
  for (int i = 1; i < 40; ++i) {
    numbers += "," + std::to_string(i);
    // The tree at 20 is no plain value, so from there on a key no longer equals its place among
    // the plain values: "21" is at place 20.
    mixed += i == 20 ? ",{}" : "," + std::to_string(i);
  }
  const auto list = Json::GetPropertyTreeFromJson(numbers + "]");
  const auto withTree = Json::GetPropertyTreeFromJson(mixed + "]");
  for (auto key : {"0", "9", "19", "21", "39"}) {
    EXPECT_EQ(list->GetProperty(key)->Value(), key);
    EXPECT_EQ(withTree->GetProperty(key)->Value(), key);
  }
  // "01", "+1" and " 1" would read as the number 1, but a key is its exact text. The last one is
  // too large for 64 bits.
  for (auto missing : {"40", "01", "-1", "+1", "1a", " 1", "", "99999999999999999999"}) {
    EXPECT_FALSE(list->GetProperty(missing)) << missing;
  }
  EXPECT_FALSE(withTree->GetProperty("20"));
  EXPECT_TRUE(withTree->GetPropertyTree("20"));

  // Taking the last member away and adding it again keeps the numbering unbroken. Removing "5"
  // then leaves a gap, and "key" is no number, yet the remaining members must still be found.
  EXPECT_TRUE(list->RemoveProperty("39"));
  list->AddProperty("39", "again");
  EXPECT_TRUE(list->RemoveProperty("5"));
  list->AddProperty("key", "word");
  EXPECT_FALSE(list->GetProperty("5"));
  EXPECT_EQ(list->GetProperty("6")->Value(), "6");
  EXPECT_EQ(list->GetProperty("39")->Value(), "again");
  EXPECT_EQ(list->GetProperty("key")->Value(), "word");

  std::string object = "{";
  // The keys run 0, 1, 2 and so on like those of an array, but the second "7" must still be
  // noticed.
  for (int i = 0; i < 20; ++i) object += Format(R"("{0}":{0},)", i);
  EXPECT_THAT([&] { Rewritten(object + R"("7":1})"); },
              ThrowsMessage<InvalidJsonFormatException>(
                  HasSubstr("A property with the same key '7' already exists")));
}

TEST_F(JsonTextTest, OneTextNamesAFewBareWordsAndCountsTheRest) {
  using testing::ElementsAre;
  // Each comma ends an empty value, which makes 10,000 of them; the closing bracket adds no
  // further one. Three are named and the other 9,997 counted.
  const std::string commas = "[" + std::string(10'000, ',') + "]";
  EXPECT_EQ(Json::GetPropertyTreeFromJson(commas)->Properties().size(), 10'000u);
  const auto named = HasSubstr("The value  is not a proper unescaped value in JSON.");
  EXPECT_THAT(log.Lines(engine::LogLevel::Error),
              ElementsAre(named, named, named,
                          "... and 9997 more values that are not proper unescaped values in JSON"));

  // The count belongs to each text, and is given as well when the text cannot be read to its end.
  log.Clear();
  EXPECT_EQ(Rewritten(R"({"a":one,"b":two})"), R"({"a":"one","b":"two"})");
  // The quote inside "f" ends the reading, so five words were complete: three are named and two
  // counted, even though the text is refused.
  EXPECT_THROW(Rewritten(R"([a,b,c,d,e,f"g"])"), InvalidJsonFormatException);
  EXPECT_THAT(log.Lines(engine::LogLevel::Error),
              ElementsAre(HasSubstr("The value one is"), HasSubstr("The value two is"),
                          HasSubstr("The value a is"), HasSubstr("The value b is"),
                          HasSubstr("The value c is"), HasSubstr("... and 2 more values")));
}

TEST_F(JsonTextTest, WhatCannotBeReadIsNamed) {
  // Positions in the messages count from 0, so the ':' of "{:1}" is at 1. The last two cases go
  // past the depth limit, and a million levels must be refused by counting and not by using up the
  // stack.
  const std::pair<std::string, std::string> cases[] = {
      {"{:1}", "JSON error at '1' '{:1}': Read a ':' character, but there is no key before it."},
      {R"({"a":1"})", "Read a '\"' character, but currently parsing unenquoted value"},
      {"{a}", "JSON error at '1' '{a}': Read a 'a' character, but because currently not parsing"},
      {R"(["\q"])", "The incoming character 'q' (113) is not a valid escaped character!"},
      {R"(["\u12zz"])", "The incoming unicode sequence '0x12zz' can not be parsed to an integer!"},
      {R"(["\u12)", "'0x12' can not be parsed"},
      {R"({"a":1,"a":2})", "A property with the same key 'a' already exists"},
      {std::string(257, '['), "nested too deeply"},
      {std::string(1'000'000, '{'), "nested too deeply"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { Rewritten(text); },
                ThrowsMessage<InvalidJsonFormatException>(HasSubstr(message)));
  }
  // Exactly 256 levels are still allowed, one fewer than the case refused above.
  const std::string deepest = std::string(256, '[') + std::string(256, ']');
  EXPECT_EQ(Rewritten(deepest), deepest);
}

TEST_F(JsonTextTest, NoCutIsCompleteAndNoDamageCrashes) {
  const std::string text = R"({"a":[1,{"b":"\ud83e\uddf5}"},[]],"c":{"d":null},"e":-2.5})";
  // The text ends with the brace that closes its outermost object, so no shorter beginning of it
  // is complete.
  for (size_t size = 0; size < text.size(); ++size) {
    EXPECT_THROW(JsonParser::ParseCompleteJson(text.substr(0, size)), InvalidJsonFormatException)
        << size;
  }

  engine::Debug::SetEnabled(false);
  // The fixed seed gives the same damage in each run, so a failing round can be repeated.
  std::mt19937 random(7);
  for (int round = 0; round < 5000; ++round) {
    std::string damaged = text;
    for (int i = 0; i < 3; ++i) {
      // Three times in four the new character comes from the text itself, which yields misplaced
      // brackets and quotes more often than random bytes would.
      damaged[random() % text.size()] =
          random() % 4 ? text[random() % text.size()] : char(random());
    }
    std::string written;
    try {
      // Only the format exception is caught; another type would fail the test.
      written = Rewritten(damaged);
    } catch (const InvalidJsonFormatException&) {
      continue;
    }
    // Whatever the lenient reader lets through must come out as JSON that the strict parser
    // accepts.
    EXPECT_NO_THROW(JsonParser::ParseCompleteJson(written)) << damaged;
  }
}

TEST_F(JsonTextTest, EscapingNumbersAndPrettyPrinting) {
  using namespace Serialization::Json::JsonUtility;
  // The length covers the null at the end, which would otherwise cut the string short: 15 bytes,
  // with three for U+2028 and two each for U+00AD and "é". The slash and "é" stay as they are.
  EXPECT_EQ(Escape(std::string("\"\\/\v\t\u2028\u00ad\x7f é\0", 15)),
            R"(\"\\/\u000b\t\u2028\u00ad\u007f é\u0000)");
  for (auto valid : {"0", "-0", "10", "1.5e-3", "0E+1"})
    EXPECT_TRUE(IsValidJsonNumber(valid)) << valid;
  // The whole text has to be a number, so even the space after "1 " is refused.
  for (auto invalid : {"", "01", "1.", ".5", "1e", "1e+", "-", "+1", "1e+-1", "1 "}) {
    EXPECT_FALSE(IsValidJsonNumber(invalid)) << invalid;
  }
  EXPECT_EQ(PrettyPrintJson("{}"), "{\n\t\n}");
  // The key ends with an escaped backslash, so the quote after it closes the string, while the
  // quote in the value is escaped and doesn't. The ",:{" is then still text and must not start a
  // new line.
  EXPECT_EQ(PrettyPrintJson(R"({"a\\":"\",:{","b":[1]})"),
            "{\n\t\"a\\\\\": \"\\\",:{\",\n\t\"b\": [\n\t\t1\n\t]\n}");
}

}  // namespace
}  // namespace Halvex
