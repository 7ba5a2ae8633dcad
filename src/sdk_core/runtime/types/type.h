#pragma once

#include <any>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "sdk_core/runtime/fields/value_type.h"

namespace Halvex {

/// On a class whose name or namespace changed: old configuration and stored data still find it.
struct FormerlyKnownAsAttribute {
  std::string PreviousName;
};

/// Marks a type that is kept only so that old declarations still resolve.
struct ObsoleteAttribute {};

/// A class or interface as the registry knows it. An attribute is any copyable record.
class Type {
 public:
  struct Base {
    const std::type_info* id;
    void* (*upcast)(void* derived);
  };

  /// `name` is the full name, optionally followed by ", " and the name of its assembly.
  Type(std::string_view name, const ValueType& valueType, std::vector<Base> bases, bool isAbstract,
       bool isInterface);

  /// Adds an attribute while the type is being registered.
  Type& With(std::any attribute);
  /// Lets CreateInstance pass arguments of exactly these types to T's constructor.
  template <class T, class... Args>
  Type& WithConstructor() {
    constructors_.push_back({{&typeid(Args)...}, [](std::span<const std::any> args) {
                               return Construct<T, Args...>(args,
                                                            std::index_sequence_for<Args...>());
                             }});
    return *this;
  }

  /// "Halvex.Assets.AssetsService"
  const std::string& FullName() const { return fullName_; }
  /// "AssetsService"
  std::string_view Name() const;
  /// The module that declares the type; by default the root of its namespace.
  const std::string& Assembly() const { return assembly_; }
  /// "Halvex.Assets.AssetsService, Halvex"
  std::string AssemblyQualifiedName() const { return fullName_ + ", " + assembly_; }
  const std::string& ToString() const { return fullName_; }

  const std::type_info& Id() const { return *valueType_->id; }
  const ValueType& Shape() const { return *valueType_; }
  const std::vector<Base>& Bases() const { return bases_; }
  /// True for a class that cannot be made; false for an interface.
  bool IsAbstract() const { return isAbstract_; }
  bool IsInterface() const { return isInterface_; }

  /// The attribute placed on this very type, or null.
  template <class Attribute>
  const Attribute* GetAttribute() const {
    for (const std::any& attribute : attributes_) {
      if (const auto* found = std::any_cast<Attribute>(&attribute)) return found;
    }
    return nullptr;
  }
  const std::vector<std::any>& Attributes() const { return attributes_; }

  /// A new object, or null when no constructor takes these arguments.
  std::shared_ptr<void> Create(std::span<const std::any> args) const;

 private:
  struct Constructor {
    std::vector<const std::type_info*> parameters;
    std::shared_ptr<void> (*create)(std::span<const std::any>);
  };

  template <class T, class... Args, size_t... Index>
  static std::shared_ptr<void> Construct(std::span<const std::any> args,
                                         std::index_sequence<Index...>) {
    return std::make_shared<T>(std::any_cast<const Args&>(args[Index])...);
  }

  std::string fullName_;
  std::string assembly_;
  const ValueType* valueType_;
  std::vector<Base> bases_;
  std::vector<std::any> attributes_;
  std::vector<Constructor> constructors_;
  bool isAbstract_;
  bool isInterface_;
};

}  // namespace Halvex
