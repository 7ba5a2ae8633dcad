/*
 * Checks how Core picks its services, puts them in order, starts them and stops them again. The
 * test services write their letter to a journal, and Start adds Core's own events to the same
 * text, so one comparison covers both. Slow services and the slow handler store their callbacks
 * there, and a test calls them to decide when a step ends. Types are registered through the
 * function given to Start, which has to be in place before Core starts.
 */
#include "engine/core/app.h"
#include "engine/core/app_state.h"
#include "engine/scene/game_object.h"
#include "sdk_core/runtime/builtin/frame_host_service.h"
#include "sdk_core/runtime/services/optional_services.h"
#include "sdk_core/runtime/services/remote_config_handler.h"
#include "sdk_core/runtime/services/service_attributes.h"
#include "sdk_core/runtime/types/reflection_utility.h"
#include "sdk_support/core_test.h"

namespace Halvex {
namespace {

using testing::ElementsAre;
using Types = ReflectionUtility;

// What the test's services did, and the callbacks that they still owe.
struct Journal {
  // A full run reads like "+a+b ok -b-a done ": plus for a start, minus for a stop, words for
  // Core's events.
  std::string steps;
  std::function<void(bool)> finishStart;
  engine::Action finishStop;
  engine::Action finishFetch;
};
Journal& TheJournal() { return engine::AppState<Journal>(); }

// Virtual inheritance gives a service with several such interfaces one ICoreService instead of one
// for each.
struct ILoom : virtual ICoreService {};

// Each letter makes a type of its own, which lets the container tell the services apart.
template <char Letter, class... Interfaces>
struct Service : CoreService, Interfaces... {
  void OnInitialize() override { TheJournal().steps += {'+', Letter}; }
  void OnDeinitialize() override { TheJournal().steps += {'-', Letter}; }
};

// Keeps the callbacks instead of calling them, so Core stays in the middle of starting or stopping
// until the test calls one.
struct SlowService : AsyncCoreService {
  void OnInitialize(std::function<void(bool)> callback) override {
    TheJournal().finishStart = callback;
  }
  void OnDeinitialize(engine::Action callback) override { TheJournal().finishStop = callback; }
};

struct SlowHandler : IRemoteConfigHandler {
  bool WouldTakePatch(Config::Config&, std::string_view) const override { return true; }
  bool IsAwaitable() const override { return true; }
  void Initialize(engine::Action callback) override { TheJournal().finishFetch = callback; }
  // Notes its step before calling back, so "-h" comes before anything that the callback sets off.
  void Deinitialize(engine::Action callback) override { TheJournal().steps += "-h", callback(); }
};

struct PluginsService : Service<'p', Plugins::IPluginsService> {
  bool ArePluginsInitialized() const override { return true; }
  void LogEvent(std::string_view name) override { tracked = name; }
  std::string GetRemoteConfigValue(std::string_view key) const override {
    return key == "CORE_CONFIG_DIFF" ? patch : "";
  }
  std::string tracked;
  // A test can replace this text to change what the next download brings.
  std::string patch = R"({"k":1})";
};

class ContainerTest : public support::CoreTest {
 protected:
  // The letter also makes the registered name, so 'a' becomes "Test.a". The returned type lets the
  // caller add attributes with With.
  template <char Letter, class... Interfaces>
  static Type& Add() {
    return Types::Register<Service<Letter, Interfaces...>, CoreService, Interfaces...>(
        std::string("Test.") + Letter);
  }
  static Type& AddLoom() { return Types::RegisterInterface<ILoom, ICoreService>("Test.ILoom"); }

  // The old Core is shut down before the relaunch, and the event handlers are added before the new
  // one starts, or the outcome of the start would be missed.
  void Start(std::string_view facade, engine::Action registration) {
    ShutDownCore();
    Relaunch();
    log.Clear();
    registration_ = std::move(registration);
    const auto note = [](engine::Event<>& event, const char* step) {
      event.Add(engine::App::Owner(), [step] { TheJournal().steps += step; });
    };
    note(Core::InitializationSucceeded(), " ok ");
    note(Core::InitializationFailed(), " failed ");
    note(Core::Deinitialized(), " done ");
    StartCore(Format(R"({{"servicesFacade":{0}}})", facade));
  }
  // Empties the journal while reading it, so a check covers just what happened since the last one.
  static std::string Steps() { return std::exchange(TheJournal().steps, ""); }

 private:
  // The function is set by Start alone, so these tests have to start Core through it.
  void RegisterTypes() override { registration_(); }
  engine::Action registration_;
};

TEST_F(ContainerTest, ServicesStartInTheDeclaredOrderAndStopInReverse) {
  // With the automatic start off, no service exists until Initialize is called, as the first check
  // shows.
  Start(R"({"initializeCoreAutomatically":false})", [] {
    AddLoom().With(ServiceTypeKeyAttribute{"servicesFacade/loom", "Test.k"});
    Add<'a'>().With(InitializeAfterServicesAttribute{{"Test.b", "Test.Absent"}});
    Add<'b'>().With(RequiredModulesAttribute{{{typeid(Service<'d'>)}}});
    Add<'c'>();  // Declares nothing, so it waits for k.
    Add<'d'>().With(RequiredServicesAttribute{}).With(RequiredModulesAttribute{{{"Test.Absent"}}});
    Add<'k', ILoom>().With(RequiredServicesAttribute{});
    Add<'u', ILoom>();  // Not the configured one.
  });
  EXPECT_FALSE(Core::GetService<ILoom>());
  Core::Initialize();
  Core::Initialize();
  // `b` needs the module `d`, and `a` comes after `b`; "Test.Absent" is ignored in both kinds of
  // declaration. `k` precedes `c`, and `u` is not started. The second Initialize adds nothing.
  EXPECT_EQ(Steps(), "+d+b+a+k+c ok ");
  EXPECT_EQ(Core::GetService<ILoom>(), (Core::GetService<Service<'k', ILoom>>()));
  EXPECT_EQ(Core::FrameHost(), Core::GetService<Engine::FrameHostService>());
  EXPECT_TRUE(Core::FrameHost() && Core::Activity() && Core::Input() && Core::LoggerConfigurator());
  EXPECT_TRUE(engine::GameObject::Find("Event System"));

  // An object added by the test, to show that stopping Core removes what is in its scene and not
  // just its own objects.
  Core::Scene().AddChild("Prop");
  Core::Deinitialize();
  EXPECT_EQ(Steps(), "-c-k-a-b-d done ");
  EXPECT_FALSE(Core::FrameHost() || Core::RemoteConfigHandler() || Core::GetService<ILoom>());
  for (auto name : {"Prop", "Event System", "FrameHost"})
    EXPECT_FALSE(engine::GameObject::Find(name));

  Core::Initialize();
  const ILoom* loom = Core::GetService<ILoom>();
  // Core can be started again after either way of stopping, and here it hands out the same service
  // object as before.
  Core::ShutDown(false);
  Core::Initialize();
  EXPECT_EQ(Steps(), "+d+b+a+k+c ok -c-k-a-b-d done +d+b+a+k+c ok ");
  EXPECT_EQ(Core::GetService<ILoom>(), loom);
  EXPECT_THAT(log.Lines(engine::LogLevel::Warning), testing::IsEmpty());
}

TEST_F(ContainerTest, TheConfigurationChoosesTheImplementation) {
  const auto registration = [] {
    AddLoom().With(ServiceTypeKeyAttribute{"servicesFacade/loom", "Test.a"});
    Add<'a', ILoom>().With(RequiredServicesAttribute{});
    Add<'b', ILoom>().With(RequiredServicesAttribute{}).With(FormerlyKnownAsAttribute{"Old.b"});
  };
  // An empty name takes the default, "Test.a". A former name leads to the type that bears it now.
  // An unknown one is logged and leaves both out, but does not fail the start.
  const std::pair<const char*, const char*> cases[] = {
      {"", "+a ok "}, {"Old.b", "+b ok "}, {"Test.Gone", " ok "}};
  for (const auto& [name, steps] : cases) {
    Start(Format(R"({{"loom":"{0}"}})", name), registration);
    EXPECT_EQ(Steps(), steps);
  }
  EXPECT_TRUE(log.Contains("The reflected type Test.Gone was not found in Assembly."));
  // This type exists but is no ILoom, which is an error and not just a missing service.
  EXPECT_THROW(Start(R"({"loom":"Halvex.Input.InputService"})", registration),
               InvalidOperationException);
}

TEST_F(ContainerTest, BrokenDeclarationsFailStartUpBeforeAnyServiceIsMade) {
  // One broken set for each check: a required service that is absent, two candidates for one
  // required interface, and two services that wait for each other.
  const std::pair<engine::Action, const char*> cases[] = {
      {[] { Add<'a'>().With(RequiredServicesAttribute{{"Test.Absent"}}); },
       "are not set up correctly.\nMissing required services: 'Test.Absent'\nCheck Service Facade"},
      {[] {
         AddLoom().With(ServiceIdentifyingTypeAttribute{});
         Add<'a'>().With(RequiredServicesAttribute{{typeid(ILoom)}});
         Add<'b', ILoom>();
         Add<'c', ILoom>();
       },
       "Redundant implementations found of required service types:\n'Test.ILoom': 'Test.b - "},
      {[] {
         Add<'a'>().With(RequiredServicesAttribute{{"Test.b"}});
         Add<'b'>().With(InitializeAfterServicesAttribute{{"Test.a"}});
       },
       "inner exception:\n'Cyclic dependency found on item 'Test.a - "}};
  for (const auto& [registration, message] : cases) {
    Start("{}", registration);
    // There is no "+" in the journal: the fault is found before the first service starts.
    EXPECT_EQ(Steps(), " failed ");
    EXPECT_THAT(log.Lines(engine::LogLevel::Error), ElementsAre(testing::HasSubstr(message)));
    EXPECT_FALSE(Core::IsInitializing() || Core::FrameHost());
  }
}

TEST_F(ContainerTest, AServiceThatFailsIsFatalOnlyWhenMarkedAndNotExcused) {
  // The columns are whether failure is marked as fatal, which type the configuration excuses, and
  // the steps expected. The start fails in the second case alone, where the service is marked and
  // not excused.
  const std::tuple<bool, const char*, const char*> cases[] = {
      {false, "", "+a ok "}, {true, "", " failed "}, {true, "Test.Slow", "+a ok "}};
  for (const auto& [marked, excused, steps] : cases) {
    Start(Format(R"({{"ignoredInitializationFailureTypes":["{0}"]}})", excused), [marked] {
      Types::Register<SlowService, AsyncCoreService>("Test.Slow")
          .With(ServiceInitializationConfigurationAttribute{marked});
      Add<'a'>();
    });
    EXPECT_TRUE(Core::IsInitializing());
    // Reports a failed start. `a` waits for this answer, so in the fatal case it is never started.
    TheJournal().finishStart(false);
    EXPECT_EQ(Steps(), steps);
  }
  // The slow service did not start, so it is not stopped either; otherwise Core would wait here
  // for its callback.
  Core::Deinitialize();
  EXPECT_EQ(Steps(), "-a done ");
}

TEST_F(ContainerTest, StartingAndStoppingWaitForWhatFinishesLater) {
  Start(R"({"remoteConfigHandlerTypeName":"Test.Handler","waitForRemoteConfig":true})", [] {
    Types::Register<SlowHandler, IRemoteConfigHandler>("Test.Handler");
    Add<'a'>();
    Types::Register<SlowService, AsyncCoreService>("Test.Slow");
  });
  EXPECT_EQ(Steps(), "");
  TheJournal().finishFetch();
  // A handler may call back twice; the services must not be started a second time.
  TheJournal().finishFetch();
  EXPECT_EQ(Steps(), "+a");
  TheJournal().finishStart(true);
  EXPECT_EQ(Steps(), " ok ");

  Core::ShutDown(true);
  EXPECT_TRUE(Core::IsShuttingDown() && Core::IsDeinitializing());
  // `a` started before the slow service, so it stops after it and has to wait for this callback.
  // The handler goes last.
  TheJournal().finishStop();
  EXPECT_EQ(Steps(), "-a-h done ");
  EXPECT_FALSE(Core::IsShuttingDown() || Core::IsInitialized());
}

TEST_F(ContainerTest, APluginsServiceSuppliesPatchesAndHearsOfAChangedConfiguration) {
  Start("{}", [] {
    Types::Register<PluginsService, CoreService, Plugins::IPluginsService>(
        "Halvex.TestPlugins.TestPluginsService")
        .With(RequiredServicesAttribute{});
  });
  PluginsService& plugins = *Core::GetService<PluginsService>();
  // The test's configuration is not the one the build hashed, and the plugins service is told so
  // as an event.
  EXPECT_EQ(plugins.tracked, "core_config_hash_mismatch");
  EXPECT_EQ(Core::Config().GetProperty("k")->Value(), "1");
  // The patch given at start is already in force; raising the event makes Core ask again and
  // replace it while running.
  plugins.patch = R"({"k":2})";
  plugins.RemoteConfigDownloaded.Raise();
  EXPECT_EQ(Core::Config().GetProperty("k")->Value(), "2");
}

}  // namespace
}  // namespace Halvex
