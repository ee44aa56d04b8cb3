// A label's font as authored content.
#include "platform/ui/text_label.hpp"

#include <gtest/gtest.h>

#include "platform/assets/asset_catalog.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/text/font_asset.hpp"
#include "platform/ui/register_types.hpp"

namespace plat::testing {
namespace {

// One document holds a font and a template, and the template is instantiated so that the font can
// be read back from the live labels. The template's two labels differ in having a font reference,
// so the test covers both an authored font and none.
TEST(TextLabel, KeepsTheFontItIsAuthoredWith) {
    HarnessOptions options;
    // Set before the harness is built, because the options are handed over in its constructor and
    // the template below names TextLabel by its type string.
    options.register_types = register_ui_types;
    EngineHarness harness(options);
    harness.catalog().add_document(R"([
  {"guid": "00000000000000000000000000000f02", "type": "FontAsset", "name": "Sans", "data": {}},
  {"guid": "00000000000000000000000000000f10", "type": "Template", "name": "Title",
   "data": {"root": {"id": 1, "name": "Title", "rect": {}, "components": [
     {"id": 2, "type": "TextLabel", "text": "Dasher", "font": {"asset": "00000000000000000000000000000f02"}},
     {"id": 3, "type": "TextLabel", "text": "plain"}]}}}
])",
                                   "fonts.json");
    auto title = harness.catalog().instantiate(AssetKey("00000000000000000000000000000f10"));
    SceneObject* object = title.wait_for_completion();
    // The object is dereferenced next, so a failed instantiation stops here and prints the load
    // error.
    ASSERT_NE(object, nullptr) << title.error();
    const auto labels = object->get_components<TextLabel>();
    ASSERT_EQ(labels.size(), 2u);
    ASSERT_NE(labels[0]->font(), nullptr);
    EXPECT_EQ(labels[0]->font()->name(), "Sans");
    EXPECT_EQ(labels[1]->font(), nullptr) << "no font: the text settings' default font";
}

}  // namespace
}  // namespace plat::testing
