/*
 * Checks which log messages reach the output and how the filter works out who is logging. The
 * functions at the top either log a fixed word or return their own signature, and their shapes
 * (templates, lambdas, operators, unnamed namespaces) make that signature hard to take apart. The
 * tests add outputs through AddOutput, call these functions and compare the captured lines by
 * level. The last test alone starts Core, to try the shipped configuration and a patch to it.
 */
#include "sdk_core/runtime/logging/log.h"

#include <source_location>
#include <thread>

#include "engine/storage/paths.h"
#include "sdk_core/runtime/config/config_tools.h"
#include "sdk_core/runtime/logging/categories.h"
#include "sdk_support/core_test.h"

// The default argument is evaluated where Here is called, so the result is the signature of the
// calling function, not of Here itself.
std::string Here(std::source_location caller = std::source_location::current()) {
  return caller.function_name();
}

namespace Halvex {

void Knot() { Log::Info("knot"); }
void Tie() { Log::Info("tie"); }
// The call sits inside a lambda, yet the category expected further down is that of the enclosing
// function, "Halvex.Loop".
std::string Loop() {
  return [] { return Here(); }();
}

namespace Sewing {

template <class T>
struct Machine {
  // The return type puts template text ahead of the function's name in the signature, and logging
  // from a lambda adds a nested scope behind it. The filter must still arrive at
  // Halvex.Sewing.Machine.Hum.
  static std::vector<int>* Hum(unsigned priority) {
    [&] { Log::InfoFormat(priority, "hum {0}", priority); }();
    return nullptr;
  }
  static void Whir() { Log::Info("whir"); }
  explicit operator bool() const {
    Log::Info("ready");
    return true;
  }
  using Stitch = int (*)(int);
  // Returning a function pointer wraps the signature's name and parameters in further parentheses.
  // The signature goes out through the argument, as the return value is taken up by that pointer
  // type.
  static Stitch Tool(std::string& where) {
    where = Here();
    return nullptr;
  }
};

struct Needle {
  operator std::string() const { return Here(); }
  std::string operator<<(int) const { return Here(); }
  std::string operator()(const std::pair<int, int>&) const {
    return [] { return Here(); }();
  }
};

std::string operator+(Needle, Needle) { return Here(); }

namespace {
std::string Hem() { return Here(); }
}  // namespace

}  // namespace Sewing
}  // namespace Halvex

namespace {
// Lies in an unnamed namespace outside Halvex, so its categories have no namespace part.
struct Loose {
  static void Rattle() { Halvex::Log::Info("rattle"); }
  std::string Shake() const { return Here(); }
};
}  // namespace

namespace Halvex {
namespace {

using namespace FilteredLogger;
using engine::LogLevel;
using FilteredLogger::Config::CategoryConfig;
using testing::ElementsAre;
using Machine = Sewing::Machine<std::pair<int, int>>;
using LogTest = support::CoreTest;

struct TestConfig : DefaultOutputConfig {
  std::vector<CategoryConfig> Categories() const override { return categories; }
  Severity TypeFilter() const override { return mask; }
  bool DisableBuiltInOutput() const override { return replacesBuiltIn; }

  std::vector<CategoryConfig> categories;
  Severity mask = Severity::All;
  // One output with this set is enough to silence the built-in one, even if another output leaves
  // it unset.
  bool replacesBuiltIn = true;
};

std::shared_ptr<TestConfig> AddOutput(Severity mask, std::vector<CategoryConfig> categories = {},
                                      bool replacesBuiltIn = true) {
  // The output is registered here already. The returned pointer lets a test remove it later or
  // offer it a second time.
  const auto config = std::make_shared<TestConfig>();
  std::tie(config->mask, config->categories, config->replacesBuiltIn) =
      std::tie(mask, categories, replacesBuiltIn);
  Log::AddConfig(config);
  return config;
}

TEST_F(LogTest, TheDeepestMatchingCategoryDecides) {
  // Categories match by whole parts: "Halvex.Sew" does not cover Halvex.Sewing, so Whir falls back
  // to "Halvex" and its Info is dropped. Hum has its own entry with priority 3, so "hum 2" is
  // dropped and "hum 3" passes. The entry "Loose.Rattle" matches nothing, because a method of that
  // type yields just "Loose".
  AddOutput(Severity::All, {{"Halvex", Severity::Error},
                            {"Halvex.Sew", Severity::All},
                            {"Halvex.Sewing.Machine.Hum", Severity::Info, 3},
                            {"Loose.Rattle", Severity::None}});
  Machine::Hum(2);
  Machine::Hum(3);
  Machine::Whir();
  Loose::Rattle();
  // The question is answered for the caller too: this test body lies in Halvex, where errors alone
  // may pass.
  EXPECT_FALSE(Log::CanDisplayLog(Severity::Warning));
  EXPECT_TRUE(Log::CanDisplayLog(Severity::Error));
  // Without generated categories the entries above no longer apply, so even priority 1 gets
  // through.
  Log::SetAutogenerateCategories(false);
  Machine::Hum(1);
  EXPECT_THAT(log.Lines(LogLevel::Info), ElementsAre("hum 3", "rattle", "hum 1"));
}

TEST_F(LogTest, ConversionsAndFreeFunctionsAreFilteredByWhereTheyAre) {
  AddOutput(Severity::All, {{"Halvex.Knot", Severity::None}, {"Halvex.Sewing", Severity::Error}});
  Knot();
  // The conversion to bool logs "ready" from inside Halvex.Sewing, where Info is filtered out. Tie
  // has no matching entry and is left to the type filter, which accepts everything.
  EXPECT_TRUE(Machine());
  Tie();
  EXPECT_THAT(log.Lines(LogLevel::Info), ElementsAre("tie"));
}

TEST_F(LogTest, CategoriesNameTheNamespaceTypeAndMethodOfAnyFunction) {
  std::string tool;
  Machine::Tool(tool);
  const Sewing::Needle needle;
  // The first case converts needle to a string implicitly, so its signature is that of the
  // conversion operator. The last shows that for a type outside any named namespace the category
  // stops at the type.
  const std::pair<std::string, std::string_view> cases[] = {
      {needle, "Halvex.Sewing.Needle.operator std::string"},
      {needle << 1, "Halvex.Sewing.Needle.operator<<"},
      {needle({1, 2}), "Halvex.Sewing.Needle.operator()"},
      {needle + needle, "Halvex.Sewing.operator+"},
      {tool, "Halvex.Sewing.Machine.Tool"},
      {Loop(), "Halvex.Loop"},
      {Sewing::Hem(), "Halvex.Sewing.Hem"},
      {Loose().Shake(), "Loose"},
  };
  for (const auto& [signature, deepest] : cases) {
    EXPECT_EQ(CallerCategories(signature).Deepest(), deepest) << signature;
  }
  // This signature contains "std::string" as part of the operator's name, which must not be
  // mistaken for a namespace.
  CallerCategories categories(cases[0].first);
  EXPECT_TRUE(categories.Contains("Halvex.Sewing.Needle"));
  EXPECT_FALSE(categories.Contains("std"));
  EXPECT_FALSE(categories.Contains("Halvex.Sew"));
}

TEST_F(LogTest, AMessageIsBuiltOnceForEachOutputThatAcceptsIt) {
  const auto quiet = AddOutput(Severity::Error);
  AddOutput(Severity::Error | Severity::Warning, {}, false);
  int built = 0;
  const auto builder = [&] { return ++built; };
  // Neither output accepts Info, so the builder is not called and the count stays 0. The warning
  // is accepted once and prints 1; the error is accepted by both, which build it separately as 2
  // and 3.
  Log::InfoFormat("{0}", builder);
  Log::Warning(builder);
  // "{{{0}}}" is an escaped brace around argument 0, hence "{2}". There is no argument 3, so "{3}"
  // stays in the text as it is.
  Log::ErrorFormat("{1} {{{0}}} {2} {3}", builder, true, Severity::Info | Severity::Error);
  EXPECT_THAT(log.Lines(LogLevel::Warning), ElementsAre("1"));
  EXPECT_THAT(log.Lines(LogLevel::Error),
              ElementsAre("True {2} Info, Error {3}", "True {3} Info, Error {3}"));

  // With quiet gone, the remaining output does not replace the built-in one, which now prints the
  // Info line. Without arguments the text is not treated as a format, so the doubled braces stay.
  Log::RemoveConfig(quiet);
  Log::InfoFormat("built-in {{again}}");
  EXPECT_THAT(log.Lines(LogLevel::Info), ElementsAre("built-in {{again}}"));
}

TEST_F(LogTest, RepeatsAreWarnedOfAndTheFirstHolds) {
  const CategoryConfig second{"Halvex.Sewing", Severity::All};
  // AddOutput has already registered the config, so this second registration gives the second
  // warning. The category occurs three times but is reported once, and its first entry, None,
  // keeps "whir" out.
  Log::AddConfig(AddOutput(Severity::All, {{"Halvex.Sewing", Severity::None}, second, second}));
  Machine::Whir();
  EXPECT_FALSE(log.Contains("whir"));
  EXPECT_THAT(log.Lines(LogLevel::Warning),
              ElementsAre(testing::HasSubstr("categories:\nHalvex.Sewing\nFirst found category"),
                          "You are trying to load already loaded config."));
}

TEST_F(LogTest, TheShippedNodeHidesInfoUntilAPatchSaysOtherwise) {
  options.assets = engine::Paths::DefaultAssets();
  RelaunchCore();
  // Drops whatever starting Core has logged, since the whole list of lines is compared below.
  log.Clear();
  Machine::Hum(1);
  Log::Warning("shown");

  // Logs without pause while the patch is applied. Whir is hidden by the shipped settings before
  // it and by the custom category after it, so a single "whir" would mean that a half-applied
  // filter was visible. The thread is stopped and joined when the test ends, after the lines have
  // been compared.
  const std::jthread worker([](std::stop_token stop) {
    while (!stop.stop_requested()) Machine::Whir();
  });
  Halvex::Config::ConfigTools::ApplyPatch(
      R"({"Halvex.FilteredLoggerConfigurator.LoggerConfiguratorConfigNode, Halvex": {
        "releaseBuildFilterSettings": {"typeFilter": 7},
        "customCategories": [{"category": "Halvex.Sewing.Machine.Whir", "logTypeFilter": 0}]}})",
      false);
  Machine::Hum(2);
  EXPECT_THAT(log.Lines(LogLevel::Info), ElementsAre("hum 2"));
  EXPECT_THAT(log.Lines(LogLevel::Warning), ElementsAre("shown"));
}

}  // namespace
}  // namespace Halvex
