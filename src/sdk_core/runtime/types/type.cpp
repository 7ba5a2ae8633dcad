#include "sdk_core/runtime/types/type.h"

#include <algorithm>

#include "sdk_core/runtime/types/type_name.h"

namespace Halvex {

Type::Type(std::string_view name, const ValueType& valueType, std::vector<Base> bases,
           bool isAbstract, bool isInterface)
    : valueType_(&valueType),
      bases_(std::move(bases)),
      isAbstract_(isAbstract),
      isInterface_(isInterface) {
  const auto [fullName, assembly] = TypeName::SplitAssembly(name);
  fullName_ = fullName;
  assembly_ = assembly.empty() ? fullName.substr(0, fullName.find('.')) : assembly;
}

Type& Type::With(std::any attribute) {
  attributes_.push_back(std::move(attribute));
  return *this;
}

std::string_view Type::Name() const {
  const std::string_view plain = std::string_view(fullName_).substr(0, fullName_.find("[["));
  return plain.substr(plain.rfind('.') + 1);
}

std::shared_ptr<void> Type::Create(std::span<const std::any> args) const {
  if (args.empty()) return valueType_->create ? valueType_->create() : nullptr;
  const auto accepts = [](const std::type_info* id, const std::any& arg) {
    return *id == arg.type();
  };
  for (const Constructor& constructor : constructors_) {
    if (std::ranges::equal(constructor.parameters, args, accepts)) return constructor.create(args);
  }
  return nullptr;
}

}  // namespace Halvex
