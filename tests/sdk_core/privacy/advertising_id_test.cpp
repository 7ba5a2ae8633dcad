/*
 * Runs the advertising id and consent services against a simulated phone and checks what the app
 * is told and what reaches the log. Requests are started first and awaited afterwards, since
 * awaiting runs frames until the phone has answered.
 */
#include "engine/core/main_thread.h"
#include "sdk_core/phone_sdk_test.h"
#include "sdk_core/privacy/advertisements/advertisements_service.h"
#include "sdk_core/privacy/advertising_id/i_advertising_id_service.h"
#include "sdk_core/privacy/consent/i_consent_service.h"

namespace Halvex::AdvertisingId {
namespace {

using Privacy::ConsentStatus;
using Privacy::ConsentType;
using testing::ElementsAre;

using AdvertisingIdTest = PhoneSdkTest;

TEST_F(AdvertisingIdTest, OverlappingCallsShareOneRequestAndTheLogHidesTheId) {
  Launch();
  // Drops whatever the launch itself called, so that the count below covers just these requests.
  TakeCalls();
  const auto first = Get<IAdvertisingIdService>().GetAdvertisingIdInfoAsync();
  const auto second = Get<IAdvertisingIdService>().GetAdvertisingIdInfoAsync();
  // No frame runs between the three requests, so they are pending together; awaiting one of them
  // earlier would end the overlap.
  const auto older =
      Get<Advertisements::IAdvertisementsService>().GetAdvertisingIdentifierStatusAsync();

  EXPECT_EQ(Await(first).Id, device.advertisingId);
  EXPECT_EQ(Await(second).ConsentStatus, ConsentStatus::Granted);
  EXPECT_EQ(Await(older)->AdvertisingIdentifier(), device.advertisingId);
  EXPECT_EQ(TakeCalls("GoogleAdvertisingId").size(), 1u);
  EXPECT_TRUE(log.Contains("AdvertisingIdInfo.Id: 5eed****"));
  EXPECT_FALSE(log.Contains(device.advertisingId));
}

TEST_F(AdvertisingIdTest, ConsentFollowsTheDeviceOnTheMainThread) {
  Launch();
  auto& consent = Get<Privacy::IConsentService>();
  std::vector<Privacy::ConsentState> changes;
  consent.ConsentStatusChanged().Add(lifetime, [&](ConsentType type, ConsentStatus status) {
    EXPECT_TRUE(engine::MainThread::IsCurrent());
    changes.push_back({type, status});
  });

  device.limitAdTracking = true;
  phone->SetProfile(device);
  // The first ask picks up the limit and reports Denied. The second gets the same answer, so the
  // list must still hold one entry.
  Await(consent.AskForConsentAsync(ConsentType::AdvertisingIdentifier));
  Await(consent.AskForConsentAsync(ConsentType::AdvertisingIdentifier));

  EXPECT_THAT(changes, ElementsAre(Privacy::ConsentState{ConsentType::AdvertisingIdentifier,
                                                         ConsentStatus::Denied}));
  // With tracking limited, a status set by hand does not override the device.
  consent.SetConsentStatus(ConsentType::AdvertisingIdentifier, ConsentStatus::Granted);
  EXPECT_EQ(consent.GetConsentStatus(ConsentType::AdvertisingIdentifier), ConsentStatus::Denied);
}

TEST_F(AdvertisingIdTest, AFailedRequestDoesNotBlockTheNext) {
  Launch();
  phone->Java().Define("com.halvex.gaid.GoogleAdvertisingId");
  auto& service = Get<IAdvertisingIdService>();
  EXPECT_THROW(Await(service.GetAdvertisingIdInfoAsync()), platform::JavaError);
  // If this request were stuck behind the failed one, Await would throw its own runtime_error
  // instead of a JavaError.
  EXPECT_THROW(Await(service.GetAdvertisingIdInfoAsync()), platform::JavaError);
}

}  // namespace
}  // namespace Halvex::AdvertisingId
