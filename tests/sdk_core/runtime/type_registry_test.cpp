/*
 * Checks a registry that finds types by their stored names, lists the heirs of a type and creates
 * instances. The fixture registers a small family of types under names made up for the tests, some
 * with an assembly after a comma, some generic, some with a former name. The tests then look these
 * up, search them and build from them. The order of registration matters, as it decides both the
 * order of heirs and which of two equal names is found first.
 */
#include "sdk_core/runtime/base/errors.h"
#include "sdk_core/runtime/types/reflection_utility.h"
#include "support/engine_test.h"

namespace Halvex {
namespace {

using testing::ElementsAre;
using Types = ReflectionUtility;

struct ITool {
  virtual ~ITool() = default;
  virtual int Gauge() const = 0;
};
// Virtual bases rule out a static_cast from ITool down to a derived type, so the registry has to
// cope with such casts in another way.
struct ISharp : virtual ITool {};
// Does not implement Gauge and is therefore abstract, though it is registered as a class and not
// as an interface.
struct Pointed : ISharp {};
struct Needle : Pointed {
  explicit Needle(int size = 1) : gauge(size) {}
  int Gauge() const override { return gauge; }
  int gauge;
};
struct Hoop : virtual ITool {
  int Gauge() const override { return 0; }
};
struct OtherHoop {};
struct AnyBox {};
struct NeedleBox {};

class TypeRegistryTest : public support::EngineTest {
 protected:
  TypeRegistryTest() {
    Types::RegisterInterface<ITool>("Kit.ITool");
    Types::RegisterInterface<ISharp, ITool>("Kit.ISharp");
    Types::Register<Pointed, ISharp>("Kit.Pointed");
    Types::Register<Needle, Pointed>("Kit.Needle")
        .With(FormerlyKnownAsAttribute{"Old.Pin"})
        .WithConstructor<Needle, int>();
    // Both hoops share a full name and differ in the assembly. "Kit.Hoop" alone finds this one,
    // registered first.
    Types::Register<Hoop, ITool>("Kit.Hoop, Frames");
    Types::Register<OtherHoop>("Kit.Hoop, Rings");
    Types::Register<std::vector<Needle>>("Kit.Needle[]");
    Types::Register<AnyBox>("Kit.Box`1");
    Types::Register<NeedleBox>("Kit.Box`1[[Kit.Needle, Kit]]");
  }

  static std::vector<std::string> Heirs(const std::type_info& base, const TypeSearch& search = {}) {
    std::vector<std::string> names;
    for (const Type* type : Types::GetInheritingTypes(base, search))
      names.emplace_back(type->Name());
    return names;
  }
};

TEST_F(TypeRegistryTest, StoredNamesFindTheirTypes) {
  // The former name carries an assembly and a version, but is found below without the version and
  // with a generic suffix.
  Types::AddFormerTypeName(*Types::GetType("Kit.Box`1"), "Old.Tin, Old, Version=1.0.0.0");
  // Former names are replaced inside arrays and generic arguments too. "Old.Tin`1[[Old.Pin]], Old"
  // becomes Kit.Box`1 with the argument Kit.Needle, which is registered as NeedleBox.
  const std::pair<const char*, const std::type_info*> cases[] = {
      {"Kit.Hoop", &typeid(Hoop)},
      {"Kit.Hoop, Rings", &typeid(OtherHoop)},
      {"Kit.Needle, Kit, Version=1.2.3.4, Culture=neutral, PublicKeyToken=null", &typeid(Needle)},
      {"Old.Pin", &typeid(Needle)},
      {"Old.Pin[], Old", &typeid(std::vector<Needle>)},
      {"Kit.Box`1[[Old.Pin, Old, Culture=neutral]], Kit", &typeid(NeedleBox)},
      {"Old.Tin`1[[Old.Pin]], Old", &typeid(NeedleBox)},
  };
  for (const auto& [name, id] : cases) {
    EXPECT_EQ(Types::GetTypeIncludingFormerNames(name), Types::GetType(*id)) << name;
  }
  // A plain name that is unknown gives null, as does a known name with another type's assembly.
  // Generic names that cannot be resolved throw instead, as the next loop shows.
  for (auto name : {"", "Kit.Thimble", "Kit.Needle, Frames"}) {
    EXPECT_EQ(Types::GetTypeIncludingFormerNames(name), nullptr) << name;
  }

  std::string endless = "Kit.Needle";
  // Wraps the name in one more box each time. A hundred levels must end in the same exception, not
  // in a crash.
  for (int i = 0; i < 100; ++i) endless = "Kit.Box`1[[" + endless + "]], Kit";
  for (const std::string& broken :
       std::vector<std::string>{"Kit.Box`x[[A]]", "Kit.Box`2[[Kit.Needle]]",
                                "Kit.Box`1[[Nothing]], Kit", "Gone`1[[Kit.Needle]]", endless}) {
    EXPECT_THROW(Types::GetTypeIncludingFormerNames(broken), ArgumentException) << broken;
  }
}

TEST_F(TypeRegistryTest, HeirsAreListedInOrderOfRegistration) {
  EXPECT_THAT(Heirs(typeid(ITool)), ElementsAre("Needle", "Hoop"));
  // The first flag adds abstract classes, the second interfaces. ITool itself is not listed even
  // then.
  EXPECT_THAT(Heirs(typeid(ITool), {true}), ElementsAre("Pointed", "Needle", "Hoop"));
  EXPECT_THAT(Heirs(typeid(ITool), {true, true}),
              ElementsAre("ISharp", "Pointed", "Needle", "Hoop"));
  EXPECT_THAT(Heirs(typeid(ITool), {.assembly = "Frames"}), ElementsAre("Hoop"));
  // Excluding a type excludes its heirs as well, so Needle disappears along with ISharp.
  EXPECT_THAT(Heirs(typeid(ITool), {.excluded = {Types::GetType("Kit.ISharp")}}),
              ElementsAre("Hoop"));
  // A class that can be created counts among its own results. NeedleBox is no heir, although its
  // name is a closed form of this one.
  EXPECT_THAT(Heirs(typeid(AnyBox)), ElementsAre("Box`1"));
}

TEST_F(TypeRegistryTest, InstancesAreMadeByNameAndSeenThroughTheirBases) {
  // Found by its former name and made without arguments, so the default size of 1 applies.
  EXPECT_EQ(Types::CreateInstance("Old.Pin").As<ITool>()->Gauge(), 1);
  EXPECT_EQ(Types::CreateInstance<Needle>({9})->Gauge(), 9);
  // A double is not narrowed to the registered int parameter, so no constructor fits and the
  // result is empty.
  EXPECT_FALSE(Types::CreateInstance<Needle>({9.5}));
  EXPECT_FALSE(Types::CreateInstance("Kit.Pointed"));
  // The hoop itself can be created, but it is no ISharp, so the cast gives null.
  EXPECT_FALSE(Types::CreateInstance("Kit.Hoop").As<ISharp>());
}

}  // namespace
}  // namespace Halvex
