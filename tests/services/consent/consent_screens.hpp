#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/shipped_content_options.hpp"
#include "platform/testing/engine_harness.hpp"
#include "platform/testing/ui_driver.hpp"
#include "support/fresh_localization.hpp"
#include "ui/framework/ui_views.hpp"
#include "ui/model/configs/ui_references_config.hpp"

namespace zarn::tubeway2 {

// The shipped consent screens, loaded from the shipped UI references into the popup layer as
// the start-up steps load them, and worked through the UI driver.
class ShippedConsentScreens : public ::testing::Test {
protected:
    static constexpr const char* kUIReferences = "6ecb7640dba440959fbcee21ead96fbf";

    const UIReferencesConfig& References() {
        if (!_references.is_done()) {
            _references = harness.catalog().load<UIReferencesConfig>(plat::AssetKey(kUIReferences));
            EXPECT_NE(_references.wait_for_completion(), nullptr) << _references.error();
        }
        return *_references.result();
    }
    template <class T>
    T& Load(const UIScreenReference<T>& reference) {
        plat::async::Task<T*> loading = UIViews::Get(Views::Popup()).Load(reference);
        EXPECT_TRUE(harness.complete(loading));
        if (!loading.is_succeeded()) {
            ADD_FAILURE() << "the shipped screen does not load: " << plat::message_of(loading.exception());
            throw plat::InvalidOperationException("no screen");
        }
        return *loading.result();
    }
    // A tap on the control, played until its click.
    void Press(const std::string& path) {
        ui.press(path);
        harness.frames(3);
    }

    zarn::testing::FreshLocalization freshLocalization;
    plat::testing::EngineHarness harness{ShippedContentOptions()};
    plat::testing::UiDriver ui{harness.engine()};

private:
    plat::LoadHandle<UIReferencesConfig> _references;
};

}  // namespace zarn::tubeway2
