/*
 * Builds nodes from JSON templates and checks inheritance, parameters, references, error places
 * and the saved form of plain structs. Define registers a template under a name, later text
 * reaches it through "extends" or a field that names it, and Make turns text into live nodes below
 * a root called Fixture. NodePlan is the stage between text and nodes, and the plan worked out in
 * steps must equal the one worked out at once.
 */
#include <gmock/gmock.h>

#include "engine/scene/detail/NodePlan.h"
#include "engine/scene/detail/TemplateLibrary.h"
#include "support/EngineTest.h"

namespace qv {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// The values are neither zero based nor adjacent, so a name's position in the list cannot pass for
// its value: GAS is second but 40.
enum class Fuel { OIL = 1, GAS = 40 };

class Lamp : public Component {
public:
    void Describe(Fields& fields) override {
        fields("m_Watts", m_Watts);
        fields("m_Fuel", m_Fuel);
        fields("m_Bulb", m_Bulb);
        fields("m_Spares", m_Spares);
        fields("m_Shards", m_Shards);
    }

    int m_Watts = 1;
    Fuel m_Fuel = Fuel::OIL;
    Ref<Node> m_Bulb;
    std::vector<Ref<Lamp>> m_Spares;
    Template m_Shards;
};
REGISTER_COMPONENT(Lamp);

class StreetLamp final : public Lamp {};
REGISTER_COMPONENT(StreetLamp);

class Templates : public EngineTest {
protected:
    // Registering does not resolve "extends", so Hen may name Egg before Egg is defined; the loop
    // surfaces when something is built from them.
    static Template Define(const std::string& name, std::string_view json) {
        return Template::FromJson(name, Json::Parse(json));
    }
};

TEST_F(Templates, ADerivedTemplateChangesOnlyWhatItNames) {
    Define("PlainLamp", R"({"params": {"watts": 40}, "tag": "Light", "Lamp": {"m_Watts": "$watts", "m_Bulb": "Bulb"},
                            "children": {"Bulb": {"scale": 2}, "Shade": {}}})");
    // 90 goes from power through "$power" into the inherited watts, then through "$watts" into
    // m_Watts, replacing the default 40. Null removes the inherited Shade, while Bulb is merged:
    // its scale comes from the base and its position from here.
    const Ref<Node> node = Make(R"({"extends": "PlainLamp", "params": {"power": 90}, "watts": "$power",
        "StreetLamp": {"m_Fuel": "GAS", "m_Spares": "Spare*"},
        "children": {"Shade": null, "Bulb": {"position": [0, 1, 0]},
                     "Spare": {"count": 2, "extends": "PlainLamp", "watts": "$index"}}})");

    // One component, not two: the StreetLamp entry takes over the inherited Lamp entry, whose type
    // it derives from, and keeps its m_Watts and m_Bulb.
    ASSERT_EQ(node->Components().size(), 1);
    const Ref<StreetLamp> lamp = node->GetComponent<StreetLamp>();
    EXPECT_EQ(node->Tag(), "Light");
    EXPECT_EQ(lamp->m_Watts, 90);
    EXPECT_EQ(lamp->m_Fuel, Fuel::GAS);
    EXPECT_FALSE(node->FindChild("Shade"));
    EXPECT_EQ(lamp->m_Bulb->LocalScale(), Vec3(2));
    EXPECT_EQ(lamp->m_Bulb->LocalPosition(), Vec3(0, 1, 0));
    ASSERT_EQ(lamp->m_Spares.size(), 2);
    // Copies are numbered from 1, so index 1 holds Spare2, whose $index is 2. Its "Bulb" is looked
    // up below Spare2, not in the outer lamp.
    EXPECT_EQ(lamp->m_Spares[1]->m_Watts, 2);
    EXPECT_EQ(lamp->m_Spares[1]->m_Bulb->Path(), "Fixture/Spare2/Bulb");
}

TEST_F(Templates, InstancesNeverChangeTheirTemplate) {
    const Template lamp = Define("PlainLamp", R"({"Lamp": {"m_Watts": 40}})");
    lamp.Make<Lamp>()->m_Watts = 0;
    EXPECT_EQ(lamp.Read<Lamp>()->m_Watts, 40);
    EXPECT_EQ(lamp.Make<Lamp>()->m_Watts, 40);
    // The two lamps come from the two Make calls; what Read returns is not counted among the
    // scene's nodes.
    EXPECT_EQ(Node::FindAll<Lamp>().size(), 2);
}

TEST_F(Templates, AnErrorNamesTheFileAndThePlace) {
    Define("Hen", R"({"extends": "Egg"})");
    Define("Egg", R"({"extends": "Hen"})");
    Define("Doll", R"({"children": {"Inner": {"extends": "Doll"}}})");
    Define("Flawed", R"({"Lamp": {"m_Wats": 3}})");
    // In the "Hen" case the chain runs Fixture, Hen, Egg and back to Hen, so the message names
    // Egg, where the loop closes. In the m_Spares case node A exists but carries no Lamp, which is
    // reported just like a missing node.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Lump": {}})", "Fixture: Lump: unknown component"},
        {R"({"children": {"A": {"positon": 1}}})", "Fixture: A.positon: unknown key"},
        {R"({"extends": "Flawed", "Lamp": {"m_Watts": 1}})", "Flawed: Lamp.m_Wats: unknown field"},
        {R"({"Lamp": {"m_Watts": 1.5}})", "Lamp.m_Watts: expected a whole number"},
        {R"({"Lamp": {"m_Fuel": "COAL"}})", "Lamp.m_Fuel: \"COAL\" is none of OIL, GAS"},
        {R"({"Lamp": {"m_Bulb": "Nothing"}})", "Lamp.m_Bulb: no node \"Nothing\""},
        {R"({"Lamp": {"m_Spares": ["A"]}, "children": {"A": {}}})", "Lamp.m_Spares: no node \"A\""},
        {R"({"Lamp": {"m_Shards": "Nothing"}})", "Lamp.m_Shards: no template \"Nothing\""},
        {R"({"extends": "Nothing"})", "Fixture: extends: no template \"Nothing\""},
        {R"({"extends": "Hen"})", "Egg: extends: \"Hen\" inherits from itself"},
        {R"({"extends": "Doll"})", "Doll: Inner.extends: \"Doll\" inherits from itself"},
    };
    for (const auto& [json, message] : cases) {
        EXPECT_THAT([json] { Make(json); }, ThrowsMessage<DataError>(HasSubstr(message))) << json;
    }
    EXPECT_TRUE(Node::Roots().empty());
}

TEST_F(Templates, FieldsReadAloneAreTheRootsAsBuiltWithoutBuildingIt) {
    Define("PlainLamp", R"({"params": {"watts": 40}, "Lamp": {"m_Watts": "$watts", "m_Bulb": "Bulb"},
                            "children": {"Bulb": {}}})");
    // "Lamp#spare" adds a second lamp to the root. If ReadFields picked that one, m_Watts would be
    // 5 instead of 90.
    const Template street = Define("Street", R"({"extends": "PlainLamp", "watts": 90,
        "StreetLamp": {"m_Fuel": "GAS", "m_Shards": "PlainLamp"}, "Lamp#spare": {"m_Watts": 5},
        "children": {"Post": {"Lamp": {"m_Bulb": "Nothing"}}}})");
    const Template post = Define("Post", R"({"children": {"Lamp": {"Lamp": {}}}})");

    // The child whose reference could not be linked shows that nothing was built.
    const std::unique_ptr<Lamp> lamp = street.ReadFields<Lamp>();
    ASSERT_TRUE(dynamic_cast<StreetLamp*>(lamp.get()));
    EXPECT_EQ(lamp->m_Watts, 90);
    EXPECT_EQ(lamp->m_Fuel, Fuel::GAS);
    EXPECT_EQ(lamp->m_Shards.Name(), "PlainLamp");
    // The template does have a Bulb, but with no nodes built there is nothing to link to, so the
    // reference stays empty.
    EXPECT_FALSE(lamp->m_Bulb);
    EXPECT_THROW(street.Prototype(), DataError);
    // Here a child that happens to be named Lamp holds the component; the root has none, so the
    // result is null.
    EXPECT_FALSE(post.ReadFields<Lamp>());

    const Template flawed = Define("Flawed", R"({"Lamp": {"m_Wats": 3}})");
    EXPECT_THAT([&] { flawed.ReadFields<Lamp>(); },
                ThrowsMessage<DataError>(HasSubstr("Flawed: Lamp.m_Wats: unknown field")));
}

void ExpectSamePlan(const NodePlan& actual, const NodePlan& expected, const std::string& at) {
    SCOPED_TRACE(at);
    EXPECT_EQ(actual.name, expected.name);
    EXPECT_EQ(actual.tag, expected.tag);
    EXPECT_EQ(actual.layer, expected.layer);
    EXPECT_EQ(actual.isActive, expected.isActive);
    EXPECT_EQ(actual.position, expected.position);
    EXPECT_EQ(actual.scale, expected.scale);
    EXPECT_EQ(actual.origin.place, expected.origin.place);
    // A size mismatch leaves this call at once, which keeps the indexing below in range. The
    // caller's loop still goes on to the next sibling.
    ASSERT_EQ(actual.components.size(), expected.components.size());
    for (size_t i = 0; i < actual.components.size(); ++i) {
        EXPECT_EQ(actual.components[i].type, expected.components[i].type);
        EXPECT_EQ(actual.components[i].instance, expected.components[i].instance);
        EXPECT_EQ(actual.components[i].fields, expected.components[i].fields);
        EXPECT_EQ(actual.components[i].isEnabled, expected.components[i].isEnabled);
    }
    ASSERT_EQ(actual.children.size(), expected.children.size());
    for (size_t i = 0; i < actual.children.size(); ++i) {
        ExpectSamePlan(actual.children[i], expected.children[i], at + "/" + expected.children[i].name);
    }
}

TEST_F(Templates, APlanWorkedOutANodeAtATimeIsThePlanWorkedOutAtOnce) {
    Define("PlainLamp", R"({"params": {"watts": 40}, "tag": "Light", "Lamp": {"m_Watts": "$watts", "m_Bulb": "Bulb"},
                            "children": {"Bulb": {"scale": 2, "children": {"Glow": {"active": false}}}, "Shade": {}}})");
    Define("Street", R"({"extends": "PlainLamp", "watts": 90, "StreetLamp": {"m_Fuel": "GAS"},
        "children": {"Shade": null, "Post": {"position": [0, 3, 0], "children": {"Cap": {"Lamp": {"enabled": false}}}},
                     "Spare": {"count": 3, "extends": "PlainLamp", "watts": "$index"}}})");
    TemplateEntry& entry = *Engine::Get<TemplateLibrary>().Find("Street");
    const NodePlan atOnce = NodePlan::Of(entry);

    PlanInSteps steps(entry);
    // Starts at 1 because the Advance that finishes returns true and skips the increment. The sum
    // is 3 + 2 + 3 * 4 = 17: Street drops its Shade, but the spares extend PlainLamp directly and
    // keep theirs.
    int nodes = 1;
    while (!steps.Advance(1)) ++nodes;
    EXPECT_EQ(nodes, 17) << "the lamp, its bulb and glow, the post and its cap, and three spares of four";
    ExpectSamePlan(steps.Take(), atOnce, "Street");

    // Bad content deep down throws, as it does at once, in the step that reaches it.
    Define("Flawed", R"({"children": {"A": {"children": {"B": {"positon": 1}}}}})");
    PlanInSteps flawed(*Engine::Get<TemplateLibrary>().Find("Flawed"));
    // The root and A use up the two nodes; B is the third, so the next step meets the bad key.
    EXPECT_FALSE(flawed.Advance(2));
    EXPECT_THAT([&] { flawed.Advance(1); }, ThrowsMessage<DataError>(HasSubstr("Flawed: A.B.positon: unknown key")));
}

struct Ledger {
    int coins = 7;
    Fuel fuel = Fuel::GAS;
    float share = 0.3f;
    std::vector<std::string> notes;

    void Describe(Fields& fields) {
        fields("coins", coins);
        fields("fuel", fuel);
        fields("share", share);
        fields("notes", notes);
    }
};

TEST(SavedForm, KeepsKeyOrderSkipsUnknownKeysAndDefaultsMissingOnes) {
    Ledger ledger;
    // The 1 turns fuel from GAS into OIL, coins and share keep 7 and 0.3, and "later" is dropped.
    // Keys come out in the order of Describe, so notes moves from first to last.
    FromJson(Json::Parse(R"({"notes": ["a\"é"], "later": {}, "fuel": 1})"), ledger, DataForm::SAVED);
    EXPECT_EQ(ToJson(ledger).Dump(), R"({"coins":7,"fuel":1,"share":0.3,"notes":["a\"é"]})");
    EXPECT_EQ(ToJson(ledger, DataForm::WIRE)["fuel"], Json("OIL"));
}

TEST(SavedForm, RefusesWhatWouldNotFit) {
    // The two large numbers exceed a 32-bit int and the float maximum of about 3.4e38. The run of
    // open brackets checks that very deep nesting ends in a DataError, not in an exhausted stack.
    const std::string texts[] = {
        R"({"coins": 99999999999})", R"({"coins": "1"})", R"({"share": 1e300})", R"({"coins": 1)", "[]",
        std::string(100000, '[')};
    for (const std::string& text : texts) {
        Ledger ledger;
        EXPECT_THROW(FromJson(Json::Parse(text), ledger, DataForm::SAVED), DataError) << text.substr(0, 40);
    }
}

}  // namespace
}  // namespace qv
