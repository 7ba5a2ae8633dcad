/*
 * Tests calls from C++ into a simulated Java side, and messages that come back from the platform
 * to game objects. Tests define Java classes through the fixture's phone first, and JavaClass then
 * looks them up by name. A failed lookup or call is expected as a JavaError whose text holds the
 * name of the Java exception. Messages go the other way: they are sent by object name from another
 * thread and reach the component once frames run.
 */
#include "platform/java/java.h"

#include "desktop/phone.h"
#include "engine/scene/game_object.h"
#include "platform/java/activity.h"
#include "platform/java/messages.h"
#include "support/engine_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class JavaBridgeTest : public support::EngineTest {
 protected:
  desktop::Phone phone{{.installedApps = {"com.example.kept"}}, desktop::Phone::Mode::Simulated};
};

TEST_F(JavaBridgeTest, PicksTheOverloadByTheArgumentsTypes) {
  phone.Java()
      .Define("Kinds")
      .Method("of", [](bool) { return "boolean"; })
      .Method("of", [](std::int32_t) { return "int"; })
      .Method("of", [](std::int64_t) { return "long"; })
      .Method("of", [](float) { return "float"; })
      .Method("of", [](const std::string&) { return "string"; })
      .Method("of", [](const JavaObject&, double) { return "object and double"; });
  const JavaClass kinds("Kinds");
  // Each overload returns the name of its own parameter types, so the result tells which one was
  // chosen.
  const auto of = [&](auto... given) { return kinds.CallStatic<std::string>("of", given...); };

  // A null JavaValue can't stand for a primitive, so of the overloads with one parameter only the
  // string one fits it. The last call is told apart by its two arguments.
  EXPECT_THAT(
      (std::vector{of(true), of(1), of(std::int64_t{1}), of(1.0f), of("1"), of(JavaValue()),
                   of(JavaObject(), 1.0)}),
      ElementsAre("boolean", "int", "long", "float", "string", "string", "object and double"));
}

TEST_F(JavaBridgeTest, ThrowsForWhatDoesNotExist) {
  // The one method takes a single int. The cases below miss it by name, by count, by type and with
  // a null for a primitive; asking for a float finds it, but fails on its int result.
  phone.Java().Define("Counter").Method("next", [](int last) { return last + 1; });
  const JavaClass counter("Counter");
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[] { JavaClass("Nobody"); }, "ClassNotFoundException: Nobody"},
      {[&] { counter.CallStatic("previous", 1); }, "NoSuchMethodError: Counter.previous"},
      {[&] { counter.CallStatic("next"); }, "NoSuchMethodError"},
      {[&] { counter.CallStatic("next", "1"); }, "NoSuchMethodError"},
      {[&] { counter.CallStatic("next", JavaValue()); }, "NoSuchMethodError"},
      {[&] { counter.New(); }, "NoSuchMethodError"},
      {[&] { counter.GetStatic<int>("last"); }, "NoSuchFieldError: Counter.last"},
      {[&] { counter.CallStatic<float>("next", 1); }, "ClassCastException"},
      {[] { JavaObject().Call("next"); }, "NullPointerException"},
  };
  for (const auto& [call, message] : cases) {
    EXPECT_THAT(call, ThrowsMessage<JavaError>(HasSubstr(message)));
  }
}

TEST_F(JavaBridgeTest, AFailingPackageManagerCountsAsNotInstalled) {
  EXPECT_TRUE(IsPackageInstalled("com.example.kept"));
  EXPECT_FALSE(IsPackageInstalled("com.example.other"));

  // The class now has no methods, so asking it about a package fails. That failure has to come out
  // as false, even for the package found above.
  phone.Java().Define(std::string(kPlayerClass));
  EXPECT_FALSE(IsPackageInstalled("com.example.kept"));
}

struct Mailbox : engine::Component, MessageReceiver {
  bool OnPlatformMessage(std::string_view method, const std::string& argument) override {
    if (method == "Deliver") letters.push_back(argument);
    return method == "Deliver";
  }

  std::vector<std::string> letters;
};

TEST_F(JavaBridgeTest, MessagesReachTheNamedObjectInOrderOnTheNextFrame) {
  const auto& mailbox = engine::GameObject::Create("Mailbox").Add<Mailbox>();
  // The join ensures that all four messages are sent before the mailbox is looked at, so its being
  // empty shows that sending alone delivers nothing.
  std::thread([] {
    SendMessage("Mailbox", "Deliver", "first");
    SendMessage("Elsewhere", "Deliver", "lost");
    SendMessage("Mailbox", "Shred", "refused");
    SendMessage("Mailbox", "Deliver", "second");
  }).join();
  EXPECT_TRUE(mailbox.letters.empty());

  RunFrames();
  EXPECT_THAT(mailbox.letters, ElementsAre("first", "second"));
  // One warning is for the object that doesn't exist, the other for the method that the mailbox
  // refused by returning false.
  EXPECT_EQ(log.Lines(engine::LogLevel::Warning).size(), 2u);
}

}  // namespace
}  // namespace platform
