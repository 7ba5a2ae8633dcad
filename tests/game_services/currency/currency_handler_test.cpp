/*
 * Checks how the wallet stores, reads, limits and shows a balance. A balance is saved in Prefs as
 * a fraction and a power of ten joined by a hyphen, so "0.5-2" is 0.5 * 100 = 50. Tests write such
 * strings themselves or read them back after a change, and use Relaunch to prove that the saved
 * text alone is enough.
 */
#include "game_services/currency/currency_handler.h"

#include "engine/scene/scenes.h"
#include "engine/storage/prefs.h"
#include "engine/ui/graphics/text.h"
#include "support/engine_test.h"

namespace game {
namespace {

using namespace engine;

class WalletTest : public support::EngineTest {
 protected:
  static CurrencyHandler& Wallet() { return CurrencyHandler::Instance(); }
  static std::string Stored() { return Prefs::GetString("Currency"); }
};

TEST_F(WalletTest, StoresEveryChangeAndNeverADebt) {
  Wallet().AddCurrency(50);
  EXPECT_EQ(Stored(), "0.5-2");
  Wallet().AddCurrency(250);
  EXPECT_EQ(Stored(), "0.3-3");
  Relaunch();
  EXPECT_TRUE(Wallet().Currency() == 300);
  // Taking more than there is leaves zero and not a negative balance.
  Wallet().SubCurrency(10000);
  EXPECT_EQ(Stored(), "0-0");
}

TEST_F(WalletTest, ABalanceBuysExactlyWhatItShows) {
  for (int coins = 50; coins <= 20000; coins += 50) {
    Wallet().AddCurrency(50);
    // Rounding errors could add up over 400 additions. The balance may be neither below the whole
    // amount, which would refuse a purchase, nor a full coin above it.
    ASSERT_TRUE(Wallet().Currency() >= coins && Wallet().Currency() < coins + 1) << Stored();
  }
  // This is a hair under 400, as rounding can leave it, but must still pay for 400 and leave
  // exactly nothing.
  Prefs::SetString("Currency", "0.39999999999999997-3");
  EXPECT_TRUE(Wallet().Currency() >= 400);
  Wallet().SubCurrency(400);
  EXPECT_EQ(Stored(), "0-0");
}

TEST_F(WalletTest, ADamagedBalanceReadsAsZero) {
  for (const char* text : {"", "abc", "0.5", "0.5-", "-0.5-2", "0.5--2", "0,5-2", "inf-2", "nan-2",
                           "1e999-2", "0.5-2147483647", "0-2000000000", "0.5-99999999999"}) {
    // The wallet goes on living between the cases, so the change below has to start from the
    // stored text. A result of exactly 50 shows that the damaged one counted as zero.
    Prefs::SetString("Currency", text);
    Wallet().AddCurrency(50);
    EXPECT_EQ(Stored(), "0.5-2") << text;
  }
}

TEST_F(WalletTest, ABalanceAtTheLimitStaysThere) {
  // The first carries past the largest exponent that is read back.
  const std::pair<const char*, const char*> cases[] = {{"10-9999", "1000+e9996"},
                                                       {"0.99-9999", "990+e9996"}};
  for (const auto& [text, shown] : cases) {
    Prefs::SetString("Currency", text);
    Wallet().AddCurrency(50);
    Relaunch();
    // The first balance, 10 to the power 10000, is held at 10 to the power 9999, shown as 1000
    // with the exponent 9996. Adding or taking 50 is far too little to show.
    EXPECT_EQ(Wallet().ShownBalance(), shown) << text;
    Wallet().SubCurrency(50);
    EXPECT_EQ(Wallet().ShownBalance(), shown) << text;
  }
}

TEST_F(WalletTest, OutlivesItsSceneAndTakesOverTheNextOnesDisplay) {
  Scenes::Register("Main", [](GameObject& scene) {
    scene.AddChild("Wallet").Add<CurrencyHandler>().CurrencyText =
        Handle(scene.AddChild("Balance").Add<RichText>());
  });
  // Looks the text up at each call, since every load of the scene brings a new one.
  const auto shown = [] { return GameObject::Find("Balance")->Get<Text>()->text; };
  Scenes::Load("Main");
  RunFrames(2);
  EXPECT_EQ(shown(), "0");
  const Handle first = Wallet();
  Wallet().AddCurrency(1234);

  Scenes::Load("Main");
  RunFrames(2);
  // The wallet of the second scene has given way to the first, which now writes to the new scene's
  // text.
  EXPECT_THAT(GameObject::FindComponents<CurrencyHandler>(), testing::ElementsAre(first.Get()));
  EXPECT_EQ(shown(), "1.23K");
  Wallet().SubCurrency(1200);
  EXPECT_EQ(shown(), "34");
}

}  // namespace
}  // namespace game
