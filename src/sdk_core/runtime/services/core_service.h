#pragma once

#include <functional>

#include "engine/core/event.h"

namespace Halvex {

class ICoreServiceBase {
 public:
  virtual ~ICoreServiceBase() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Initialize() = 0;
  virtual void Deinitialize() = 0;
};

/// Every registered class that implements this joins the container. A service's interface
/// inherits it virtually:
///
///     class IClockService : public virtual ICoreService { ... };
///     class ClockService : public CoreService, public IClockService { ... };
///
///     ReflectionUtility::RegisterInterface<IClockService, ICoreService>("Halvex.IClockService")
///         .With(ServiceIdentifyingTypeAttribute{});
///     ReflectionUtility::Register<ClockService, CoreService, IClockService>("Halvex.ClockService")
///         .With(RequiredServicesAttribute{{typeid(Engine::IFrameHostService)}});
class ICoreService : public ICoreServiceBase {};

/// A service that tells through events when it has finished starting or stopping.
class IAsyncCoreService : public virtual ICoreService {
 public:
  engine::Event<> WillInitialize;
  engine::Event<> InitializationSucceeded;
  engine::Event<> InitializationFailed;
  engine::Event<> WillDeinitialize;
  engine::Event<> Deinitialized;
};

/// The base of services that are ready as soon as OnInitialize returns. Starting one twice, or
/// stopping one that is not running, only warns. Main thread only.
class CoreService : public virtual ICoreService, public engine::Lifetime {
 public:
  bool IsInitialized() const final { return isInitialized_; }
  void Initialize() final;
  void Deinitialize() final;

 protected:
  virtual void OnInitialize() = 0;
  virtual void OnDeinitialize() = 0;

 private:
  bool isInitialized_ = false;
};

/// The base of services that finish later. They call back on the main thread, as the last thing
/// they do: the container may destroy a service as soon as it has stopped.
class AsyncCoreService : public IAsyncCoreService, public engine::Lifetime {
 public:
  bool IsInitialized() const final { return isInitialized_; }
  void Initialize() final;
  void Deinitialize() final;

 protected:
  virtual void OnInitialize(std::function<void(bool succeeded)> callback) = 0;
  virtual void OnDeinitialize(engine::Action callback) = 0;

 private:
  bool isInitialized_ = false;
};

}  // namespace Halvex
