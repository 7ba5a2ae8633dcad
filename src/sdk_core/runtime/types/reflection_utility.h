#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "sdk_core/runtime/fields/field_list.h"
#include "sdk_core/runtime/types/type.h"

namespace Halvex {

/// An object that was made by type or by name. Empty when it could not be made.
struct Instance {
  explicit operator bool() const { return object != nullptr; }

  /// The object as a T, or null when it is none.
  template <class T>
  std::shared_ptr<T> As() const {
    return std::static_pointer_cast<T>(As(typeid(T)));
  }
  std::shared_ptr<void> As(const std::type_info& target) const;

  std::shared_ptr<void> object;
  const Type* type = nullptr;
};

/// Narrows a search for the types that inherit a base.
struct TypeSearch {
  bool includeAbstract = false;
  bool includeInterfaces = false;
  /// Only this assembly's types, when it is given.
  std::string_view assembly = {};
  /// These types, and all that inherit them, are left out.
  std::vector<const Type*> excluded = {};
};

/// The registry through which the SDK finds its parts. Each module joins it in its RegisterTypes:
///
///     ReflectionUtility::RegisterInterface<IConsentView>("Halvex.Privacy.IConsentView");
///     ReflectionUtility::Register<PrivacyPolicyView, IConsentView>("Halvex.Privacy.PolicyView")
///         .With(FormerlyKnownAsAttribute{"Halvex.Gdpr.PolicyView"});
///
/// All registration happens before anything else runs; after that any thread may ask.
class ReflectionUtility {
 public:
  /// Registers a class with its direct bases; those of a registered base follow by themselves.
  /// When two types have one name, the first keeps it.
  template <class T, class... Bases>
  static Type& Register(std::string_view name) {
    return Add({name, ValueTypeOf<T>(), {BaseOf<T, Bases>()...}, std::is_abstract_v<T>, false});
  }
  template <class T, class... Bases>
  static Type& RegisterInterface(std::string_view name) {
    return Add({name, ValueTypeOf<T>(), {BaseOf<T, Bases>()...}, false, true});
  }

  static void AddFormerTypeName(const Type& type, std::string_view previousName);
  static void AddFormerTypeName(std::string_view currentName, std::string_view previousName);

  /// Types of these assemblies are not registered from now on.
  static void SetIgnoredAssemblies(std::vector<std::string> assemblies);
  static const std::vector<std::string>& IgnoredAssemblies();

  /// The type of that full or assembly-qualified name, or null.
  static const Type* GetType(std::string_view name);
  static const Type* GetType(const std::type_info& id);
  static bool TryGetType(std::string_view name, const Type*& type);
  /// As GetType, but former names count too. Throws ArgumentException for a broken generic name.
  static const Type* GetTypeIncludingFormerNames(std::string_view name);
  /// In the order of registration.
  static const std::vector<const Type*>& GetAllTypes();
  /// The registered full name, or else the name in the source.
  static std::string FullNameOf(const std::type_info& id);

  /// The types that inherit the base, in the order of registration; never the base itself.
  static std::vector<const Type*> GetInheritingTypes(const std::type_info& baseType,
                                                     const TypeSearch& search = {});
  /// A base that is registered as "Name`1" stands for each of its forms "Name`1[[...]]".
  static bool InheritsOrImplements(const Type& type, const std::type_info& baseType);
  /// The type and every registered base of it, nearest first.
  static std::vector<const Type*> GetTypeAndBases(const Type& type);

  /// The attribute on the type or on one of its bases, or null.
  template <class Attribute>
  static const Attribute* GetInheritedAttribute(const Type& type) {
    for (const Type* candidate : GetTypeAndBases(type)) {
      if (const auto* attribute = candidate->GetAttribute<Attribute>()) return attribute;
    }
    return nullptr;
  }

  static Instance CreateInstance(const Type* type, const std::vector<std::any>& args = {});
  /// The name may be a former one.
  static Instance CreateInstance(std::string_view typeName, const std::vector<std::any>& args = {});
  template <class T>
  static std::shared_ptr<T> CreateInstance(const std::vector<std::any>& args = {}) {
    return CreateInstance(GetType(typeid(T)), args).template As<T>();
  }

  static std::string StripAssemblyFullyQualifiedTypeName(std::string_view name);

  static bool IsListOrArray(const ValueType& type) { return type.IsSequence(); }
  static bool IsDictionary(const ValueType& type) { return type.kind == ValueKind::Dictionary; }
  /// These two throw ArgumentException for a type of another kind.
  static const ValueType& GetArrayTypeElementType(const ValueType& type);
  static const ValueType& GetDictionaryValueFieldInfo(const ValueType& type);
  /// A zero or freshly constructed value; null for a type that has none.
  static std::shared_ptr<void> GetDefaultValue(const ValueType& type);
  /// Every field that the object lists, whether JSON holds it or not.
  static FieldList GetAllFieldsForType(ValueRef object) { return FieldList::Of(object); }
  /// The whole object behind a reference to one of its bases, if its class is registered.
  static ValueRef MostDerived(ValueRef object);

 private:
  template <class T, class Base>
  static Type::Base BaseOf() {
    return {&typeid(Base), [](void* p) -> void* { return static_cast<Base*>(static_cast<T*>(p)); }};
  }

  static Type& Add(Type type);
};

}  // namespace Halvex
