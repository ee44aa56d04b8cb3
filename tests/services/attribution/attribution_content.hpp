// A content folder that holds only the build's attribution configuration, for engines of tests.
#pragma once

#include <string>

#include "platform/sys/fs.hpp"
#include "platform/testing/engine_harness.hpp"
#include "services/attribution/user_attribution_providers.hpp"
#include "support/temp_folder.hpp"

namespace zarn::testing {

class AttributionContent {
public:
    // type and data: the resource's envelope; an empty type ships no resource.
    explicit AttributionContent(const std::string& type = "ProviderConfiguration",
                                const std::string& data = R"({"Debug": true, "EventsPrefix": ""})") {
        if (type.empty()) {
            plat::sys::fs::create_directories(_root / "resources");
            return;
        }
        plat::sys::fs::create_directories(_root / "resources" / "GeneratedBuildResources");
        plat::sys::fs::write_all_atomic(
            _root / "resources" / "GeneratedBuildResources" / "UserAttributionConfiguration.asset.json",
            R"({"type": ")" + type + R"(", "name": "UserAttributionConfiguration", "data": )" + data + "}");
    }

    plat::testing::HarnessOptions Options() const {
        plat::testing::HarnessOptions options;
        options.content_root = _root.path();
        options.register_types = userattribution::RegisterConfigurationTypes;
        return options;
    }

private:
    TempFolder _root;
};

}  // namespace zarn::testing
