#pragma once

#include <string>
#include <string_view>

#include "engine/net/http.h"
#include "sdk_core/runtime/mapping/json.h"

namespace Halvex::Serialization::Json {

inline constexpr std::string_view kJsonMediaType = "application/json";

/// A value as the body of an HTTP request.
class JsonHttpContent {
 public:
  /// `encoding` is a character set's registered name; an unknown one throws ArgumentException.
  template <class T>
  explicit JsonHttpContent(const T& object, std::string encoding = "utf-8")
      : encoding_(std::move(encoding)), body_(Encode(Json::SerializeToString(object))) {}

  const std::string& Body() const { return body_; }
  /// "application/json; charset=utf-8"
  std::string ContentType() const;
  /// The request that posts this content to the address.
  engine::HttpRequest PostTo(std::string url) const;

 private:
  std::string Encode(const std::string& json) const;

  std::string encoding_;
  std::string body_;
};

/// What a web request carries, and how it is sent unless the caller says otherwise.
class IWebRequestPayload {
 public:
  virtual ~IWebRequestPayload() = default;

  virtual const std::string& Payload() const = 0;
  virtual std::string_view ContentType() const = 0;
  virtual std::string_view DefaultMethod() const = 0;
  virtual bool AttachToUri() const = 0;
  virtual std::span<const std::byte> BinaryData() const = 0;
};

class JsonPayload final : public IWebRequestPayload {
 public:
  template <class T>
  static JsonPayload CreatePostFromObject(const T& object) {
    return JsonPayload(Json::SerializeToString(object));
  }

  const std::string& Payload() const override { return payload_; }
  std::string_view ContentType() const override { return kJsonMediaType; }
  std::string_view DefaultMethod() const override { return "POST"; }
  bool AttachToUri() const override { return false; }
  std::span<const std::byte> BinaryData() const override { return as_bytes(std::span(payload_)); }

 private:
  explicit JsonPayload(std::string payload) : payload_(std::move(payload)) {}

  std::string payload_;
};

}  // namespace Halvex::Serialization::Json

namespace Halvex {
using Serialization::Json::JsonHttpContent;
}
