/*
 * Defines the bodies sent to the server as plain values. Beside the members stands a ListFields,
 * which ties a member to its own name and, through As, to another key where the server spells it
 * differently. The members are filled first, and ListFields then offers them to the FieldList it
 * is given.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk_core/runtime/fields/field_list.h"

// What is sent to the server. `idfv` is another platform's, and goes as null.
namespace Halvex::CrossPromo::Nubo {

/// The body of "api/queue".
struct QueuePayload {
  // A new member has to be listed here too, since this list is what links a member to its key.
  // Without As the key is the name given to Add, as with "idfa".
  void ListFields(FieldList& fields) {
    fields.Add("idfa", idfa);
    fields.Add("idfv", idfv);
    fields.Add("appId", appId).As("app_id");
    fields.Add("regionCode", regionCode).As("device_region");
    fields.Add("deviceLanguage", deviceLanguage).As("device_language");
    fields.Add("adUnits", adUnits).As("ad_units");
  }

  std::string idfa;
  std::optional<std::string> idfv;
  std::string appId;
  std::string regionCode;
  std::string deviceLanguage;
  std::vector<std::string> adUnits;
};

// The part of an event that tells the device and the app. The identifier's key is "tracking_idfa"
// here but "idfa" in QueuePayload, so one list can't serve both bodies.
struct PayloadBase {
  void ListFields(FieldList& fields) {
    fields.Add("idfa", idfa).As("tracking_idfa");
    fields.Add("idfv", idfv).As("tracking_idfv");
    fields.Add("appId", appId).As("app_id");
  }

  std::string idfa;
  std::optional<std::string> idfv;
  std::string appId;
};

/// The body of "api/event".
struct EventPayload : PayloadBase {
  void ListFields(FieldList& fields) {
    fields.Add("eventType", eventType).As("event_type");
    fields.Add("adUnitType", adUnitType).As("placement_name");
    fields.Add("promotedAppName", promotedAppName).As("promoted_app_name");
    fields.Add("promotedAppId", promotedAppId).As("promoted_app_id");
    fields.Add("promotedAppType", promotedAppType).As("promoted_app_type");
    fields.Add("clickTrackingUrl", clickTrackingUrl).As("url");
    fields.Add("assetUrl", assetUrl).As("asset");
    // ListFields isn't virtual, and the one above hides the base's. Without this call an event
    // would go out with no identifier and no app_id.
    PayloadBase::ListFields(fields);
  }

  std::string eventType;
  std::string adUnitType;
  std::string promotedAppName;
  std::string promotedAppId;
  std::string promotedAppType;
  std::string clickTrackingUrl;
  std::string assetUrl;
};

/// Asks for an install signature, which this platform has no use for.
struct SignRequest {
  void ListFields(FieldList& fields) {
    fields.Add("promotedAppId", promotedAppId).As("promoted_app_id");
    fields.Add("sourceAppId", sourceAppId).As("source_app_id");
    fields.Add("adUnit", adUnit).As("ad_unit");
    fields.Add("apiVersion", apiVersion).As("api_version");
    fields.Add("fidelityType", fidelityType).As("fidelity_type");
  }

  std::string promotedAppId;
  std::string sourceAppId;
  std::string adUnit;
  std::string apiVersion = "2.1";
  std::uint16_t fidelityType = 0;
};

}  // namespace Halvex::CrossPromo::Nubo
