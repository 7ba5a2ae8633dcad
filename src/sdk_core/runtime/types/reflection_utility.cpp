#include "sdk_core/runtime/types/reflection_utility.h"

#include <algorithm>
#include <deque>
#include <map>
#include <typeindex>
#include <unordered_map>

#include "engine/core/app_state.h"
#include "sdk_core/runtime/base/exceptions.h"
#include "sdk_core/runtime/base/text.h"
#include "sdk_core/runtime/types/type_name.h"

namespace Halvex {
namespace {

constexpr std::string_view kArraySuffix = "[]";

struct Registry {
  std::deque<Type> storage;
  std::vector<const Type*> types;
  std::map<std::string, const Type*, std::less<>> typeCache;
  std::unordered_map<std::type_index, const Type*> typesById;
  std::map<std::string, std::string, std::less<>> formerTypeNamesMap;
  std::vector<std::string> ignoredAssemblies;
};

Registry& TheRegistry() { return engine::AppState<Registry>(); }

std::string Qualified(std::string_view typeName, std::string_view assembly) {
  return assembly.empty() ? std::string(typeName) : Format("{0}, {1}", typeName, assembly);
}

// The assembly-qualified name that has taken the place of a former one, or "".
std::string CurrentNameOf(std::string_view formerName) {
  const Registry& registry = TheRegistry();
  if (auto added = registry.formerTypeNamesMap.find(formerName);
      added != registry.formerTypeNamesMap.end()) {
    return added->second;
  }
  for (const Type* type : registry.types) {
    for (const std::any& attribute : type->Attributes()) {
      const auto* former = std::any_cast<FormerlyKnownAsAttribute>(&attribute);
      if (former && former->PreviousName == formerName) return type->AssemblyQualifiedName();
    }
  }
  return {};
}

// The generic suffix again, with each argument under its current name.
std::string TryMappingGenericType(std::string_view baseName, std::string_view genericSuffix) {
  const auto arguments = TypeName::GenericArguments(baseName, genericSuffix);
  std::string list;
  for (std::string_view argument : arguments) {
    const Type* type = ReflectionUtility::GetTypeIncludingFormerNames(argument);
    if (!type) {
      throw ArgumentException(Format("Unknown type '{0}' while resolving generic type.", argument));
    }
    list += Format(list.empty() ? "[{0}]" : ",[{0}]", type->AssemblyQualifiedName());
  }
  return Format("`{0}[{1}]", arguments.size(), list);
}

std::string CreateGenericTypeName(std::string_view baseName, std::string_view genericSuffix) {
  const bool hasArguments = genericSuffix.find('[') != genericSuffix.npos;
  return std::string(baseName).append(hasArguments ? TryMappingGenericType(baseName, genericSuffix)
                                                   : genericSuffix);
}

const Type* TryGetFormerType(std::string_view name) {
  auto [typeName, assembly] = TypeName::SplitAssembly(name);
  const std::string_view suffix = typeName.ends_with(kArraySuffix) ? kArraySuffix : "";
  typeName.remove_suffix(suffix.size());
  std::string_view baseName = typeName.substr(0, typeName.find('`'));
  const std::string_view genericSuffix = typeName.substr(baseName.size());

  std::string current = CurrentNameOf(Qualified(baseName, assembly));
  if (current.empty()) current = CurrentNameOf(baseName);
  if (!current.empty()) {
    std::tie(baseName, assembly) = TypeName::SplitAssembly(current);
    baseName = baseName.substr(0, baseName.find('`'));
  }
  return ReflectionUtility::GetType(
      Qualified(CreateGenericTypeName(baseName, genericSuffix).append(suffix), assembly));
}

void* Upcast(void* object, const Type& type, const std::type_info& target) {
  if (type.Id() == target) return object;
  for (const Type::Base& base : type.Bases()) {
    if (*base.id == target) return base.upcast(object);
    const Type* baseType = ReflectionUtility::GetType(*base.id);
    if (void* found = baseType ? Upcast(base.upcast(object), *baseType, target) : nullptr) {
      return found;
    }
  }
  return nullptr;
}

bool IsClosedFormOf(const Type& type, const Type* openGeneric) {
  return openGeneric && type.FullName().starts_with(openGeneric->FullName() + "[[");
}

}  // namespace

std::shared_ptr<void> Instance::As(const std::type_info& target) const {
  void* address = object ? Upcast(object.get(), *type, target) : nullptr;
  return address ? std::shared_ptr<void>(object, address) : nullptr;
}

Type& ReflectionUtility::Add(Type added) {
  Registry& registry = TheRegistry();
  Type& type = registry.storage.emplace_back(std::move(added));
  if (std::ranges::count(registry.ignoredAssemblies, type.Assembly()) > 0) return type;
  registry.typesById.emplace(type.Id(), &type);
  registry.typeCache.emplace(type.AssemblyQualifiedName(), &type);
  if (registry.typeCache.emplace(type.FullName(), &type).second) registry.types.push_back(&type);
  return type;
}

void ReflectionUtility::AddFormerTypeName(const Type& type, std::string_view previousName) {
  AddFormerTypeName(type.AssemblyQualifiedName(), previousName);
}

void ReflectionUtility::AddFormerTypeName(std::string_view currentName,
                                          std::string_view previousName) {
  TheRegistry().formerTypeNamesMap[TypeName::Strip(previousName)] = TypeName::Strip(currentName);
}

void ReflectionUtility::SetIgnoredAssemblies(std::vector<std::string> assemblies) {
  TheRegistry().ignoredAssemblies = std::move(assemblies);
}

const std::vector<std::string>& ReflectionUtility::IgnoredAssemblies() {
  return TheRegistry().ignoredAssemblies;
}

const Type* ReflectionUtility::GetType(std::string_view name) {
  const auto& cache = TheRegistry().typeCache;
  auto found = cache.find(name);
  if (found == cache.end()) {
    const std::string stripped = TypeName::Strip(name);
    const auto [typeName, assembly] = TypeName::SplitAssembly(stripped);
    found = cache.find(Qualified(typeName, assembly));
  }
  return found == cache.end() ? nullptr : found->second;
}

const Type* ReflectionUtility::GetType(const std::type_info& id) {
  const auto& types = TheRegistry().typesById;
  const auto found = types.find(id);
  return found == types.end() ? nullptr : found->second;
}

bool ReflectionUtility::TryGetType(std::string_view name, const Type*& type) {
  type = GetType(name);
  return type != nullptr;
}

const Type* ReflectionUtility::GetTypeIncludingFormerNames(std::string_view name) {
  const std::string stripped = TypeName::Strip(name);
  const Type* type = GetType(stripped);
  if (!type) type = TryGetFormerType(stripped);
  if (!type && stripped.ends_with("]]")) {
    Exceptions::Throw(ArgumentException(
        Format("Invalid type name exception for type '{0}'. Generic types names are required to "
               "have assembly name specified",
               name)));
  }
  return type;
}

const std::vector<const Type*>& ReflectionUtility::GetAllTypes() { return TheRegistry().types; }

std::string ReflectionUtility::FullNameOf(const std::type_info& id) {
  const Type* type = GetType(id);
  return type ? type->FullName() : SourceNameOf(id);
}

std::vector<const Type*> ReflectionUtility::GetInheritingTypes(const std::type_info& baseType,
                                                               const TypeSearch& search) {
  std::vector<const Type*> found;
  for (const Type* type : GetAllTypes()) {
    const auto excludes = [&](const Type* other) {
      return InheritsOrImplements(*type, other->Id());
    };
    if (type->Id() != baseType && (search.includeAbstract || !type->IsAbstract()) &&
        (search.includeInterfaces || !type->IsInterface()) &&
        (search.assembly.empty() || search.assembly == type->Assembly()) &&
        InheritsOrImplements(*type, baseType) && std::ranges::none_of(search.excluded, excludes)) {
      found.push_back(type);
    }
  }
  return found;
}

bool ReflectionUtility::InheritsOrImplements(const Type& type, const std::type_info& baseType) {
  if (type.Id() == baseType || IsClosedFormOf(type, GetType(baseType))) return true;
  return std::ranges::any_of(type.Bases(), [&](const Type::Base& base) {
    const Type* registered = GetType(*base.id);
    return registered ? InheritsOrImplements(*registered, baseType) : *base.id == baseType;
  });
}

std::vector<const Type*> ReflectionUtility::GetTypeAndBases(const Type& type) {
  std::vector<const Type*> types = {&type};
  for (size_t next = 0; next < types.size(); ++next) {
    for (const Type::Base& base : types[next]->Bases()) {
      const Type* registered = GetType(*base.id);
      if (registered && std::ranges::count(types, registered) == 0) types.push_back(registered);
    }
  }
  return types;
}

Instance ReflectionUtility::CreateInstance(const Type* type, const std::vector<std::any>& args) {
  return {type ? type->Create(args) : nullptr, type};
}

Instance ReflectionUtility::CreateInstance(std::string_view typeName,
                                           const std::vector<std::any>& args) {
  return CreateInstance(GetTypeIncludingFormerNames(typeName), args);
}

std::string ReflectionUtility::StripAssemblyFullyQualifiedTypeName(std::string_view name) {
  return TypeName::Strip(name);
}

const ValueType& ReflectionUtility::GetArrayTypeElementType(const ValueType& type) {
  if (!IsListOrArray(type)) throw ArgumentException("Give type is not an array type");
  return type.element();
}

const ValueType& ReflectionUtility::GetDictionaryValueFieldInfo(const ValueType& type) {
  if (!IsDictionary(type)) throw ArgumentException("Give type is not an dictionary type");
  return type.element();
}

std::shared_ptr<void> ReflectionUtility::GetDefaultValue(const ValueType& type) {
  return type.create ? type.create() : nullptr;
}

ValueRef ReflectionUtility::MostDerived(ValueRef object) {
  if (!object || !object.type->mostDerived) return object;
  const auto [address, id] = object.type->mostDerived(object.address);
  const Type* type = GetType(*id);
  return type ? ValueRef{address, &type->Shape()} : object;
}

}  // namespace Halvex
