/*
 * Tests the desktop implementation of a phone: profiles read from JSON, the reported locale, web
 * addresses handed to an external opener, the journal of calls and the platform thread. Profiles
 * and opener scripts are written into the test's data directory. Environment variables steer the
 * phone and belong to the whole process, so the tests put PATH back and unset LC_ALL when done.
 * Output of the opener comes from another process, which is why those checks wait for it.
 */
#include "desktop/phone.h"

#include <cstdlib>
#include <fstream>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "engine/core/main_thread.h"
#include "engine/storage/files.h"
#include "platform/device/url_opener.h"
#include "platform/platform.h"
#include "support/engine_test.h"

namespace desktop {
namespace {

using platform::DeviceLocale;
using testing::HasSubstr;

class PhoneTest : public support::EngineTest {
 protected:
  DeviceProfile Load(std::string_view text) {
    // The temporary stream closes at the end of the statement, so the text is on disk before Load
    // reads it. A second call replaces the earlier text.
    std::ofstream(file) << text;
    return DeviceProfile::Load(file);
  }

  const std::filesystem::path file = dataDir.Path() / "device.json";
};

TEST_F(PhoneTest, ReadsAProfile) {
  const DeviceProfile profile = Load(R"({"network": "carrier", "locale": "de-AT",
      "limitAdTracking": true, "installedApps": ["a.b"], "remoteConfig": {"key": "value"}})");
  EXPECT_EQ(profile.network, platform::NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_EQ(profile.locale, (DeviceLocale{"de", "AT"}));
  EXPECT_TRUE(profile.limitAdTracking);
  EXPECT_THAT(profile.installedApps, testing::ElementsAre("a.b"));
  EXPECT_EQ(profile.remoteConfig, (StringMap{{"key", "value"}}));

  // A missing remoteConfig and a null one differ: the first gives an empty map, the second no map
  // at all.
  EXPECT_EQ(Load("{}").remoteConfig, StringMap{});
  EXPECT_EQ(Load(R"({"remoteConfig": null})").remoteConfig, std::nullopt);
}

TEST_F(PhoneTest, SaysWhatIsWrongWithAProfile) {
  // Nothing has written the file yet, so this is the case of a missing profile. It has to run
  // before the loop below creates one.
  EXPECT_THAT([&] { DeviceProfile::Load(file); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("cannot be read")));
  // Each pair is a profile's text and a part of the message it must cause. The first also shows
  // that the message names the file.
  const std::pair<const char*, const char*> cases[] = {
      {"{", "device.json: is not a JSON object"},
      {"[]", "is not a JSON object"},
      {R"({"netwrok": "lan"})", R"(unknown member "netwrok")"},
      {R"({"network": "wifi"})", R"("network" must be)"},
      {R"({"locale": "7"})", R"("locale" must be)"},
      {R"({"limitAdTracking": 1})", R"("limitAdTracking" must be)"},
      {R"({"installedApps": "a.b"})", R"("installedApps" must be)"},
      {R"({"remoteConfig": {"key": 3}})", R"("remoteConfig" must be)"},
      {R"({"memoryMegabytes": 1e30})", R"("memoryMegabytes" must be)"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { Load(bad.first); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(bad.second)));
  }
}

TEST_F(PhoneTest, OnlyARealPhoneTakesTheMachinesLocale) {
  // Sets the variable before building the phone, so it is in place whenever the phone reads it.
  // The locale is fetched while that phone is still alive.
  const auto localeOf = [](Phone::Mode mode, const char* environment) {
    setenv("LC_ALL", environment, 1);
    const Phone phone({}, mode);
    return platform::Get<platform::Device>().Locale();
  };
  EXPECT_EQ(localeOf(Phone::Mode::Real, "pt_BR.UTF-8"), (DeviceLocale{"pt", "BR"}));
  // The script part is dropped and the country put in capitals. A bare language keeps an empty
  // country, and "C", which names no language, falls back to en-US.
  EXPECT_EQ(localeOf(Phone::Mode::Real, "zh-Hans-cn"), (DeviceLocale{"zh", "CN"}));
  EXPECT_EQ(localeOf(Phone::Mode::Real, "ko"), (DeviceLocale{"ko", ""}));
  EXPECT_EQ(localeOf(Phone::Mode::Real, "C.UTF-8"), (DeviceLocale{"en", "US"}));
  EXPECT_EQ(localeOf(Phone::Mode::Simulated, "pt_BR"), (DeviceLocale{"en", "US"}));
  unsetenv("LC_ALL");
}

TEST_F(PhoneTest, OnlyWebAddressesReachTheBrowserAndNoShellSeesThem) {
  const auto opener = dataDir.Path() / "xdg-open";
  // The script logs its argument count and first argument in a file beside itself, xdg-open.log.
  // It needs only echo, which is built into the shell, so it still runs with PATH cut down to the
  // data directory.
  std::ofstream(opener) << "#!/bin/sh\necho \"$# $1\" >> \"$0.log\"\n";
  permissions(opener, std::filesystem::perms::owner_all);
  const std::string path = std::getenv("PATH");
  setenv("PATH", dataDir.Path().c_str(), 1);

  Phone phone({}, Phone::Mode::Real);
  // The address is full of characters that a shell would act on. Arriving unchanged, as a single
  // argument, shows that none did.
  const std::string address = "https://127.0.0.1/?a=$(false);`false`&b='";
  for (const std::string url : {"file:///etc/passwd", "market://details?id=a", "--help",
                                "http://127.0.0.1/ --flag", address.c_str()}) {
    platform::Get<platform::UrlOpener>().Open(url);
  }
  phone.WaitUntilIdle();
  setenv("PATH", path.c_str(), 1);

  const auto opened = [&] { return engine::ReadFile(opener.string() + ".log").value_or(""); };
  // The script runs as its own process and may write after the phone is idle. Only the last
  // address contains "https", so its arrival means the earlier ones have had their turn.
  ASSERT_TRUE(support::Eventually([&] { return opened().find("https") != std::string::npos; }));
  EXPECT_EQ(opened(), "1 " + address + "\n");
  // The journal holds all five requests, including the four that never reached the opener.
  EXPECT_EQ(phone.Journal().Take().size(), 5u);
}

TEST_F(PhoneTest, ABrowserThatFailsLeavesOneLineNamingTheAddressAndTheReason) {
  // As xdg-open is with no browser installed: a complaint for each that it tries, then status 3.
  const auto opener = dataDir.Path() / "xdg-open";
  // Writes sixteen lines to standard error and one to standard output, then exits with 3. The
  // warning expected below quotes only the last of these.
  std::ofstream(opener)
      << "#!/bin/sh\nn=0\nwhile [ $n -lt 16 ]; do n=$((n + 1)); echo \"no browser $n\" >&2; done\n"
         "echo \"nothing opened $1\"\nexit 3\n";
  permissions(opener, std::filesystem::perms::owner_all);
  const std::string path = std::getenv("PATH");
  setenv("PATH", dataDir.Path().c_str(), 1);
  // The opener would write to the game's standard error, had it the chance.
  const auto errors = dataDir.Path() / "errors";
  // Standard error is pointed at a file for the phone's lifetime, with a duplicate kept for
  // putting it back. Flushing before each switch sends buffered text to the place it was meant
  // for. O_CLOEXEC does not carry over to the copy that dup2 makes, so a child process could still
  // inherit it.
  std::fflush(stderr);
  const int ownErrors = dup(STDERR_FILENO);
  dup2(open(errors.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600), STDERR_FILENO);

  const std::string terms = "http://127.0.0.1:8765/terms";
  {
    Phone phone({}, Phone::Mode::Real);
    platform::Get<platform::UrlOpener>().Open(terms);
    phone.WaitUntilIdle();
    // Waits inside the block, while the phone still exists to report how the opener ended.
    EXPECT_TRUE(support::Eventually([&] { return log.Contains("exited"); }));
  }
  std::fflush(stderr);
  dup2(ownErrors, STDERR_FILENO);
  close(ownErrors);
  setenv("PATH", path.c_str(), 1);

  EXPECT_THAT(
      log.Lines(engine::LogLevel::Warning),
      testing::ElementsAre("No browser opened " + terms +
                           ": xdg-open exited with 3, saying \"nothing opened " + terms + "\""));
  EXPECT_THAT(engine::ReadFile(errors).value_or(""), testing::Not(HasSubstr("no browser")));
}

TEST_F(PhoneTest, TheJournalKeepsTheLatestCallsAsValidJson) {
  CallJournal journal;
  // Fills the journal with 0 to kCapacity - 1. The next record pushes out the 0, so the oldest one
  // left carries 1.
  for (std::size_t i = 0; i < CallJournal::kCapacity; ++i) journal.Record("Counter", "count", {i});
  // Values that JSON cannot hold as they are: the byte 0xff is not UTF-8 and becomes U+FFFD, and
  // NaN becomes null. 0.1f must print as 0.1, not with the extra digits of its widened double.
  journal.Record("Odd", "values", {"a\"\n\xff", 0.1f, NAN, StringMap{{"k", "v"}}});

  const auto calls = nlohmann::json::parse(journal.TakeJson());
  ASSERT_EQ(calls.size(), CallJournal::kCapacity);
  EXPECT_EQ(calls.front()["args"][0], 1);
  EXPECT_EQ(calls.back(), R"({"target": "Odd", "call": "values",
                              "args": ["a\"\n\ufffd", 0.1, null, {"k": "v"}]})"_json);
  EXPECT_EQ(journal.TakeJson(), "[]");
}

TEST_F(PhoneTest, ThePlatformThreadOutlivesAFailingJobAndIsSilentOnceStopped) {
  PlatformThread thread;
  std::vector<bool> onMainThread;
  const auto note = [&] { onMainThread.push_back(engine::MainThread::IsCurrent()); };
  thread.Post([] { throw std::runtime_error("broken"); });
  // The inner job is posted from within a job, so WaitUntilIdle has to cover work that did not
  // exist when the wait began.
  thread.Post([&] { thread.Post(note); });
  thread.WaitUntilIdle();
  thread.Stop();
  thread.Post(note);
  thread.WaitUntilIdle();

  // A single false means that the nested job ran, off the main thread, and that the one posted
  // after Stop did not.
  EXPECT_THAT(onMainThread, testing::ElementsAre(false));
  EXPECT_THAT(log.TakeExceptions(), testing::ElementsAre(HasSubstr("broken")));
}

}  // namespace
}  // namespace desktop
