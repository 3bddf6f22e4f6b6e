#include "support/EngineTest.h"

namespace qv {
namespace {

// Building a template checks its components, fields, references, models, sprites and clips.
TEST(Content, EveryTemplateBuilds) {
    Engine engine;
    const std::vector<Template> templates = Template::InFolder("");
    ASSERT_FALSE(templates.empty());
    for (const Template& each : templates) {
        try {
            each.Prototype();
        } catch (const DataError& error) {
            ADD_FAILURE() << each.Name() << ": " << error.what();
        }
    }
}

}  // namespace
}  // namespace qv
