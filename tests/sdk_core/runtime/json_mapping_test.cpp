/*
 * Maps objects to JSON and back and compares the text as well as the values. A type lists its
 * fields once in ListFields, and that list serves both directions and sets the order of the
 * output. Where a field may hold an heir, the JSON names the type, and the name is looked up among
 * the types the fixture registers. The later tests cover fields written from a stored tree, the
 * older form of such data, request bodies and numbers that JSON can't express.
 */
#include "sdk_core/runtime/config/config_node.h"
#include "sdk_core/runtime/mapping/json_http_content.h"
#include "sdk_core/runtime/mapping/json_serializer.h"
#include "sdk_core/runtime/mapping/legacy_generic_data.h"
#include "support/engine_test.h"

namespace Halvex {
namespace {

using namespace Serialization::Json;
using enum FieldAttribute;
using testing::ElementsAre;

enum class Fibre { Wool = 1, Silk = 2 };
// These names are what the JSON may use in place of the numbers 1 and 2.
EnumDescription Describe(Fibre) { return {{{Fibre::Wool, "Wool"}, {Fibre::Silk, "Silk"}}}; }

struct IShape {
  virtual ~IShape() = default;
  virtual int Size() const = 0;
};

// The virtual destructor makes the type polymorphic, which dynamic_pointer_cast and typeid rely on
// further down.
struct Labelled {
  virtual ~Labelled() = default;
  void ListFields(FieldList& fields) { fields.Add("label", label); }
  std::string label = "plain";
};

// The interface is not its first base, so a pointer to the one is not a pointer to the other.
struct Circle : Labelled, IShape, IDeserializationCallback {
  int Size() const override { return diameter; }
  // The diameter isn't a listed field, so after reading it is right only if this ran once the
  // radius was set: 4 gives 8.
  void OnDeserialization() override { diameter = 2 * radius; }
  void ListFields(FieldList& fields) {
    fields.Add("radius", radius);
    // The base is listed second, which puts "label" after "radius" in the JSON.
    Labelled::ListFields(fields);
  }
  int radius = 0;
  int diameter = 0;
};

// An interface with nothing left for its heirs to write: C++ can make one, so only the registry
// knows that a field of it may hold an heir.
struct IStitch {
  virtual ~IStitch() = default;
  virtual int Length() const { return 1; }
};

struct CrossStitch : IStitch {
  int Length() const override { return length; }
  void ListFields(FieldList& fields) { fields.Add("length", length); }
  int length = 1;
};

// It is registered, so its name can be found, but it is no heir of the types asked for. Its
// constructor fails the test if the name alone is enough to make one.
struct Dangerous {
  Dangerous() { ADD_FAILURE() << "Outside text made an unrelated type."; }
};

struct Range : ICustomJsonSerialization {
  std::shared_ptr<PropertyTree> Serialize() const override {
    return Json::SerializeToPropertyTree(std::vector{low, high});
  }
  void Deserialize(const PropertyTree& tree) override {
    // An array arrives as a tree whose keys are the positions, so [8,9] has "0" and "1". Both must
    // be there.
    low = std::stoi(*tree.GetProperty("0"));
    high = std::stoi(*tree.GetProperty("1"));
  }
  int low = 0, high = 0;
};

struct Sampler {
  void ListFields(FieldList& fields) {
    // The field is written as "n", but its own name "count" is still understood when reading.
    fields.Add("count", count).As("n");
    fields.Add("small", small);
    fields.Add("weight", weight).With(SerializeToJsonAsString);
    fields.Add("letter", letter);
    fields.Add("fibre", fibre);
    fields.Add("named", named).With(SerializeToJsonAsString);
    fields.Add("note", note);
    fields.Add("begun", begun);
    fields.Add("took", took);
    // NonPublic keeps a field out of the JSON in both directions, unless SerializeToJson brings it
    // back as on the next line.
    fields.Add("hidden", hidden).With(NonPublic);
    fields.Add("shown", shown).With(NonPublic).With(SerializeToJson);
    fields.Add("grid", grid);
    fields.Add("byNumber", byNumber);
    fields.Add("range", range);
    fields.Add("shapes", shapes);
  }

  int count = 3;
  // The default is 1 so that the 0 left by a value out of range can be told from a field that was
  // never touched.
  uint8_t small = 1;
  float weight = 0.1f;
  char16_t letter = 'A';
  Fibre fibre = Fibre::Wool;
  Fibre named = Fibre::Wool;
  // It starts with a text so that reading null has something to remove.
  std::optional<std::string> note = "kept";
  DateTime begun;
  TimeSpan took{};
  int hidden = 5;
  bool shown = false;
  std::array<std::array<int, 2>, 2> grid{};
  std::map<int, std::string> byNumber;
  Range range;
  std::vector<std::shared_ptr<IShape>> shapes;
};

class JsonMappingTest : public support::EngineTest {
 protected:
  JsonMappingTest() {
    // The bases given here decide for which requested types the name may be used. The former name
    // leads to the same type in older JSON.
    ReflectionUtility::Register<Circle, Labelled, IShape>("Test.Circle")
        .With(FormerlyKnownAsAttribute{"Old.Disc"});
    ReflectionUtility::Register<Dangerous>("Test.Dangerous");
    ReflectionUtility::RegisterInterface<IStitch>("Test.IStitch");
    ReflectionUtility::Register<CrossStitch, IStitch>("Test.CrossStitch");
  }
};

TEST_F(JsonMappingTest, AFieldOfAnInterfaceThatCanBeMadeStillNamesItsHeir) {
  struct Hoop {
    void ListFields(FieldList& fields) {
      fields.Add("stitch", stitch);
      fields.Add("stitches", stitches);
    }
    std::shared_ptr<IStitch> stitch;
    std::vector<std::shared_ptr<IStitch>> stitches;
  };
  Hoop hoop;
  hoop.stitch = std::make_shared<CrossStitch>();
  // The shared stitch is written in full at both places, not as a reference to the first.
  hoop.stitches = {std::make_shared<IStitch>(), hoop.stitch};
  static_cast<CrossStitch&>(*hoop.stitch).length = 4;

  const std::string json = Json::SerializeToString(hoop);
  EXPECT_EQ(json,
            R"({"stitch":{"core_InstanceType":"Test.CrossStitch, Test","length":4},"stitches":)"
            R"([{"core_InstanceType":"Test.IStitch, Test"},)"
            R"({"core_InstanceType":"Test.CrossStitch, Test","length":4}]})");
  const auto read = Json::DeserializeFromString<Hoop>(json);
  EXPECT_EQ(read->stitch->Length(), 4);
  // The base type was named in the JSON and made as itself, so its own Length of 1 answers.
  EXPECT_EQ(read->stitches.at(0)->Length(), 1);
  EXPECT_EQ(read->stitches.at(1)->Length(), 4);
}

TEST_F(JsonMappingTest, EveryKindOfFieldIsReadAndWrittenBack) {
  const std::string json =
      R"({"n":-7,"small":255,"weight":"2.5","letter":233,"fibre":2,"named":"Silk","note":null,)"
      R"("begun":"2031-04-05T06:07:08","took":"-1.02:03:04.5000000","shown":true,)"
      R"("grid":[[1,2],[3,4]],"byNumber":{"4":"a\nb"},"range":[8,9],"shapes":)"
      R"([{"core_InstanceType":"Test.Circle, Test","radius":4,"label":"hoop"},null]})";
  const auto sampler = Json::DeserializeFromString<Sampler>(json);
  // The text must already have the form the writer uses, such as 233 for the letter "é", a number
  // for "fibre" and a name for "named".
  EXPECT_EQ(Json::SerializeToString(*sampler), json);
  EXPECT_EQ(sampler->grid[1][0], 3);
  // One day, 2 hours, 3 minutes and 4.5 seconds are 86400 + 7200 + 180 + 4.5 = 93784.5 seconds.
  EXPECT_EQ(sampler->took, -std::chrono::milliseconds(93'784'500));
  EXPECT_EQ(sampler->shapes.at(0)->Size(), 8);
  // A field that can't be read is logged and doesn't throw, so an empty log shows that none was
  // passed over.
  EXPECT_THAT(log.Lines(engine::LogLevel::Error), testing::IsEmpty());
}

TEST_F(JsonMappingTest, ReadingAcceptsOtherFormsAndSurvivesWrongOnes) {
  const auto sampler = Json::DeserializeFromString<Sampler>(
      R"({"count":" +4","fibre":"Silk","named":2,"letter":"é","note":"null","hidden":9,"stray":{},)"
      R"("small":256,"begun":"2031-02-30","byNumber":{"x":"1","2":"b"},"grid":[[1,2,3]]})");
  // A leading space and a plus sign are accepted in a quoted number.
  EXPECT_EQ(sampler->count, 4);
  EXPECT_EQ(sampler->fibre, Fibre::Silk);
  EXPECT_EQ(sampler->named, Fibre::Silk);
  EXPECT_EQ(sampler->letter, u'é');
  EXPECT_EQ(sampler->note, std::nullopt);
  EXPECT_EQ(sampler->hidden, 5);
  EXPECT_EQ(sampler->weight, 0.1f);
  // 256 is one more than the type holds. The field becomes 0 and doesn't keep its default of 1.
  EXPECT_EQ(sampler->small, 0);
  // The entry whose key isn't a number is dropped and the other one stays.
  EXPECT_THAT(sampler->byNumber, ElementsAre(std::pair(2, "b")));
  // The exact list also shows what passes without a message: the unknown "stray", the hidden field
  // and a grid row of three for an array of two.
  EXPECT_THAT(log.Lines(engine::LogLevel::Error),
              ElementsAre("Can't parse and match type for field: small with value '256'",
                          "Can't parse and match type for field: begun with value '2031-02-30'",
                          "Can't parse and match type for field: key with value 'x'"));
}

TEST_F(JsonMappingTest, OnlyAnHeirOfTheRequestedTypeIsMade) {
  const auto read = [](std::string_view name) {
    return Json::DeserializeFromString<Labelled>(
        Format(R"({{"core_InstanceType":"{0}","label":"x"}})", name));
  };
  // The former name is enough to get the heir, although the base was asked for.
  EXPECT_TRUE(std::dynamic_pointer_cast<Circle>(read("Old.Disc")));
  // An unsuitable, unknown or unreadable name falls back to the requested type, and the remaining
  // fields are still read into it.
  for (auto name : {"Test.Dangerous", "Unknown", "Broken`2[[Test.Circle]]"}) {
    const auto object = read(name);
    EXPECT_EQ(typeid(*object), typeid(Labelled));
    EXPECT_EQ(object->label, "x");
  }
  // IShape is abstract, so there is nothing to fall back on and the result is null.
  EXPECT_FALSE(Json::DeserializeFromString<IShape>(R"({"core_InstanceType":"Test.Dangerous"})"));
}

TEST_F(JsonMappingTest, UntypedValuesKeepTheirOrderAndTheirText) {
  const auto value = Json::DeserializeFromString<JsonValue::Object>(R"({"a":[{"b":true},1,null]})");
  // Without a target type, true and 1 are kept as text and come back in quotes, while null stays
  // null.
  EXPECT_EQ(Json::SerializeToString(*value), R"({"a":[{"b":"true"},"1",null]})");

  // A list can't become a property name, so the whole map is written as null and the reason is
  // logged.
  EXPECT_EQ(Json::SerializeToString(std::map<std::vector<int>, int>{{{1}, 2}}), "null");
  EXPECT_TRUE(log.Contains("can't be used as a key in serialized dictionary!"));
}

struct PatternNode : SerializedConfigNode {
  std::string_view Key() const override { return "pattern"; }
  void ListFields(FieldList& fields) override {
    fields.Add("shapes", shapes).With(GenericObject);
    fields.Add("fibre", fibre).With(GenericObject).With(SerializeToJsonAsString);
  }
  std::vector<std::shared_ptr<IShape>> shapes;
  Fibre fibre = Fibre::Silk;
};

TEST_F(JsonMappingTest, GenericFieldsAreWrittenFromTheNodesGenericData) {
  const std::string json = R"({"shapes":[{"core_InstanceType":"Test.Circle, Test","radius":4,)"
                           R"("label":"hoop"}],"fibre":"Wool"})";
  const auto node = Json::DeserializeFromString<PatternNode>(json);
  EXPECT_EQ(Json::SerializeToString(*node), json);

  // This changes only the stored tree; the circle in the node keeps its radius of 4. The 6 in the
  // next output therefore comes from the tree.
  node->GetGenericData("shapes/0/radius")->AddOrUpdateProperty("core_InstanceValue", "6");
  // Without its tree the field is left out of the output and logged, although the member still
  // holds a value.
  node->GenericData().RemovePropertyTree("fibre");
  EXPECT_EQ(Json::SerializeToString(*node),
            R"({"shapes":[{"core_InstanceType":"Test.Circle, Test","radius":6,"label":"hoop"}]})");
  EXPECT_TRUE(log.Contains("Could not serialize generic data of the fibre"));

  // After this the fields count again and the tree is made anew from them, so the radius is back
  // to 4 and "fibre" returns.
  node->MarkDirty();
  EXPECT_EQ(Json::SerializeToString(*node), json);
}

TEST_F(JsonMappingTest, LegacyGenericDataBecomesATree) {
  struct Legacy : ILegacyGenericDataProvider {
    const std::vector<GenericObjectNode>& RootGenericObjects() const override { return roots; }
    const std::vector<GenericObjectNode>& GenericObjects() const override { return nodes; }
    std::vector<GenericObjectNode> roots = {{"r", "a/b", "", "T", {{"", "1"}, {"pos", "2"}}}};
    // The first node refers to itself through "self", so following references must end there; the
    // expected text has no such entry. The second holds JSON, which is unfolded into the tree
    // under "pos".
    std::vector<GenericObjectNode> nodes = {{"1", "", "7", "", {{"self", "1"}}},
                                            {"2", "", R"({"x":1})"}};
  };
  EXPECT_EQ(Json::GetJsonFromPropertyTree(
                *LegacyGenericDataConverter::ConvertLegacyGenericDataToContainer(Legacy())),
            R"({"a":{"b":{"core_InstanceType":"T","0":{"core_InstanceValue":"7"},)"
            R"("pos":{"x":{"core_InstanceValue":"1"}}}}})");
}

TEST_F(JsonMappingTest, HttpContentIsEncodedAsItSays) {
  const std::vector<std::string> value = {"é\n"};
  const engine::HttpRequest request = JsonHttpContent(value).PostTo("http://127.0.0.1/");
  EXPECT_EQ(request.body, "[\"é\\n\"]");
  EXPECT_THAT(request.headers,
              ElementsAre(std::pair("Content-Type", "application/json; charset=utf-8")));
  // In this encoding "é" is the single byte E9, where UTF-8 needs two. The line break is escaped
  // in both.
  EXPECT_EQ(JsonHttpContent(value, "iso-8859-1").Body(), "[\"\xE9\\n\"]");
}

TEST_F(JsonMappingTest, NumbersThatJsonLacksAreWrittenAsText) {
  const std::string text = R"(["NaN","-Infinity",1.5])";
  // The texts are compared because NaN is not equal to itself as a number.
  EXPECT_EQ(Json::SerializeToString(*Json::DeserializeFromString<std::vector<float>>(text)), text);
}

}  // namespace
}  // namespace Halvex
