/*
 * Describes the outcome of asking for an advertising identifier: whether it is supported, its
 * value and an error text. Callers read it through the interface, while the concrete class can
 * also be listed as config fields.
 */
#pragma once

#include <string>

#include "sdk_core/runtime/fields/field_list.h"

namespace Halvex::Advertisements {

class IAdvertisingIdentifierStatus {
 public:
  virtual ~IAdvertisingIdentifierStatus() = default;

  virtual bool IsSupported() const = 0;
  virtual const std::string& AdvertisingIdentifier() const = 0;
  virtual const std::string& ErrorMessage() const = 0;
};

class AdvertisingIdentifierStatus final : public IAdvertisingIdentifierStatus {
 public:
  // Gives an unsupported status with both texts empty.
  AdvertisingIdentifierStatus() = default;
  // The parameters come in a different order from the members. The initialisers follow the
  // members' order, which is the order in which they run.
  AdvertisingIdentifierStatus(bool isSupported, std::string identifier, std::string errorMessage)
      : advertisingIdentifier_(std::move(identifier)),
        errorMessage_(std::move(errorMessage)),
        isSupported_(isSupported) {}

  bool IsSupported() const override { return isSupported_; }
  const std::string& AdvertisingIdentifier() const override { return advertisingIdentifier_; }
  const std::string& ErrorMessage() const override { return errorMessage_; }

  // Hands over the members themselves under their config names, so renaming a name here changes
  // which stored entry it belongs to.
  void ListFields(FieldList& fields) {
    fields.Add("advertisingIdentifier", advertisingIdentifier_);
    fields.Add("errorMessage", errorMessage_);
    fields.Add("isSupported", isSupported_);
  }

 private:
  std::string advertisingIdentifier_;
  std::string errorMessage_;
  bool isSupported_ = false;
};

}  // namespace Halvex::Advertisements
