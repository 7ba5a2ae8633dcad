#pragma once

#include <optional>
#include <string>
#include <vector>

#include "desktop/phone.h"
#include "monetisation/crosspromo/cross_promo_service.h"
#include "sdk_support/core_test.h"
#include "support/loopback_server.h"

namespace Halvex::CrossPromo {

using Lines = std::vector<std::string>;
using Reply = support::LoopbackServer::Reply;
using Mishap = support::LoopbackServer::Mishap;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

/// The service on the real SDK core and a simulated phone, against a server that the test scripts.
class CrossPromoTest : public support::CoreTest {
 protected:
  static constexpr const char* kZeros = "00000000-0000-0000-0000-000000000000";

  CrossPromoTest();
  ~CrossPromoTest() override { Stop(); }
  void RegisterTypes() override;

  /// Starts, or stops and starts again. The texts are members of the two configuration sections.
  void Start(const std::string& crossPromo = "", const std::string& nubo = "");
  void Stop();
  /// An element of a queue for the app of that name, whose creative the server has at "/<name>".
  std::string App(const std::string& name, const char* creative = "orbeny_banner.png");
  /// Answers "api/queue" with these elements for one unit.
  void Offer(const std::string& unit, const Lines& elements);

  static CrossPromoService& Service() { return *Core::GetService<CrossPromoService>(); }
  [[nodiscard]] bool AwaitAd(AdUnit adUnit);
  [[nodiscard]] bool AwaitLog(std::string_view text);
  [[nodiscard]] bool AwaitRequests(std::string_view path, size_t count = 1);
  /// The addresses that have been opened since this was last asked.
  Lines TakeOpened();

  support::LoopbackServer server;
  std::string serviceUrl = server.Url("/replaced");
  desktop::DeviceProfile profile;
  /// Without an answer, the consent to use the advertising identifier stays undecided.
  bool tellsAdvertisingId = true;
  std::optional<desktop::Phone> phone;
};

}  // namespace Halvex::CrossPromo
