#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <source_location>
#include <span>
#include <string>
#include <string_view>

#include "sdk_core/runtime/base/text.h"
#include "sdk_core/runtime/logging/output_config.h"

namespace engine {
class Object;
}

namespace Halvex {

/// A format with its arguments, not yet put together.
struct MessageArgs {
  /// A format without arguments is taken as it stands.
  std::string GetMessage() const {
    return parameters.empty() ? std::string(format) : FormatArguments(format, parameters);
  }

  std::string_view format;
  std::span<const FormatArgument> parameters;
};

/// The SDK's logger. Any thread may log. A message's categories come from the calling function,
/// and nothing is formatted or allocated unless an output accepts the message.
///
///     Log::Warning("Local config not found");
///     Log::InfoFormat("Removed {0} after {1} days", path, days);
///     Log::Error([&] { return DescribeAtLength(); }, priority, gameObject);
class Log {
  using Caller = std::source_location;
  using Context = const engine::Object&;

 public:
  using Severity = FilteredLogger::Severity;

  /// Logs any value that has a text form, or what a function returns.
  struct MessageCall {
    void operator()(FormatArgument message, uint32_t priority = 0,
                    Caller caller = Caller::current()) const {
      Send(message, priority, severity, nullptr, caller);
    }
    void operator()(FormatArgument message, Context context,
                    Caller caller = Caller::current()) const {
      Send(message, 0, severity, &context, caller);
    }
    void operator()(FormatArgument message, uint32_t priority, Context context,
                    Caller caller = Caller::current()) const {
      Send(message, priority, severity, &context, caller);
    }

    Severity severity;
  };

  /// A format that remembers where it was written.
  struct FormatText {
    template <std::convertible_to<std::string_view> Text>
    FormatText(const Text& format, Caller where = Caller::current())
        : text(format), caller(where) {}

    std::string_view text;
    Caller caller;
  };

  /// Logs a format with numbered placeholders: ([priority,] [context,] format, arguments...).
  struct FormatCall {
    void operator()(FormatText format, const auto&... args) const {
      SendFormat(0, nullptr, format, args...);
    }
    void operator()(uint32_t priority, FormatText format, const auto&... args) const {
      SendFormat(priority, nullptr, format, args...);
    }
    void operator()(Context context, FormatText format, const auto&... args) const {
      SendFormat(0, &context, format, args...);
    }
    void operator()(uint32_t priority, Context context, FormatText format,
                    const auto&... args) const {
      SendFormat(priority, &context, format, args...);
    }

    void SendFormat(uint32_t priority, const engine::Object* context, FormatText format,
                    const auto&... args) const {
      const std::array<FormatArgument, sizeof...(args)> arguments{FormatArgument(args)...};
      Send(MessageArgs{format.text, arguments}, priority, severity, context, format.caller);
    }

    Severity severity;
  };

  static constexpr MessageCall Info{Severity::Info};
  static constexpr MessageCall Warning{Severity::Warning};
  static constexpr MessageCall Error{Severity::Error};
  static constexpr FormatCall InfoFormat{Severity::Info};
  static constexpr FormatCall WarningFormat{Severity::Warning};
  static constexpr FormatCall ErrorFormat{Severity::Error};

  /// Creates the logger if this is its first use. False only for code that runs inside that
  /// creation, whose messages go straight to the engine's log.
  static bool IsCreated();

  static bool AutogenerateCategories();
  static void SetAutogenerateCategories(bool value);
  /// Main thread only.
  static void AddConfig(const FilteredLogger::OutputConfigPtr& config);
  static void RemoveConfig(const FilteredLogger::OutputConfigPtr& config);

  /// Whether the default output, or the given one, would show such a message of the caller's.
  static bool CanDisplayLog(Severity severity, Caller caller = Caller::current());
  static bool CanDisplayLog(uint32_t priority, Severity severity,
                            Caller caller = Caller::current());
  static bool CanDisplayLog(const FilteredLogger::ILoggerOutputConfig& outputConfig,
                            Severity severity, Caller caller = Caller::current());
  static bool CanDisplayLog(const FilteredLogger::ILoggerOutputConfig& outputConfig,
                            uint32_t priority, Severity severity,
                            Caller caller = Caller::current());

 private:
  static void Send(FormatArgument message, uint32_t priority, Severity severity,
                   const engine::Object* context, Caller caller);
};

inline std::string ToString(const MessageArgs& message) { return message.GetMessage(); }

}  // namespace Halvex
