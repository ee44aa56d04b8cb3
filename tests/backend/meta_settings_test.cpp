// The meta environment's settings, read from the package's two settings folders, and the
// endpoint's keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "backend/citadel/meta_settings.hpp"
#include "backend/model/meta_endpoint.hpp"
#include "backend/model/meta_environment.hpp"
#include "platform/package/package_files.hpp"
#include "support/temp_folder.hpp"

namespace zarn::tubeway2 {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& file, const std::string& text) {
    // The folders are made first because ofstream does not create them. The stream is a temporary
    // that closes at the end of its statement, so the text is on file before Fetch reads it.
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

TEST(MetaSettings, ThePackageFilesMergeWithTheGeneratedFileWinning) {
    struct Case {
        const char* name;
        // No value means that the file is not written at all, which differs from a file with
        // missing keys.
        std::optional<std::string> shipped, generated;
        MetaEndpoint endpoint;
        std::string url;
    };
    const std::string fallback = MetaEnvironment::DefaultEndpointURL;
    const Case cases[] = {
        {"no file", std::nullopt, std::nullopt, MetaEndpoint::Prod, fallback},
        {"only the address: a missing endpoint reads as Dev", R"({"EndpointFallbackURL": "https://127.0.0.1:9/a"})",
         std::nullopt, MetaEndpoint::Dev, "https://127.0.0.1:9/a"},
        {"by name", R"({"Endpoint": "Stage", "EndpointFallbackURL": "https://127.0.0.1:9/a"})", std::nullopt,
         MetaEndpoint::Stage, "https://127.0.0.1:9/a"},
        {"by number", R"({"Endpoint": 1, "EndpointFallbackURL": "https://127.0.0.1:9/a"})", std::nullopt,
         MetaEndpoint::Stage, "https://127.0.0.1:9/a"},
        {"the generated file wins", R"({"Endpoint": "Stage", "EndpointFallbackURL": "https://127.0.0.1:9/a"})",
         R"({"Endpoint": "Prod", "EndpointFallbackURL": "https://127.0.0.1:9/g"})", MetaEndpoint::Prod,
         "https://127.0.0.1:9/g"},
        {"a blank address keeps the earlier one, the endpoint is always taken",
         R"({"Endpoint": "Stage", "EndpointFallbackURL": "https://127.0.0.1:9/a"})",
         R"({"Endpoint": "Dev", "EndpointFallbackURL": "  "})", MetaEndpoint::Dev, "https://127.0.0.1:9/a"},
        {"an unknown name is skipped with its file", R"({"Endpoint": "Live", "EndpointFallbackURL": "https://x/"})",
         std::nullopt, MetaEndpoint::Prod, fallback},
        {"malformed JSON is skipped", R"({"Endpoint": )", std::nullopt, MetaEndpoint::Prod, fallback},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps one case's files from being read by the next.
        zarn::testing::TempFolder package;
        if (c.shipped) Write(package.path() / "settings" / "meta.environment.json", *c.shipped);
        if (c.generated) Write(package.path() / "settings" / "generated" / "meta.environment.json", *c.generated);
        const MetaSettings settings = MetaSettings::Fetch(plat::PackageFiles(package.path()));
        EXPECT_EQ(settings.Endpoint, c.endpoint);
        EXPECT_EQ(settings.EndpointFallbackURL, c.url);
    }
    // Having no package at all gives the same result as a package without the files.
    const MetaSettings none = MetaSettings::Fetch(std::nullopt);
    EXPECT_EQ(none.Endpoint, MetaEndpoint::Prod) << "without a package";
    EXPECT_EQ(none.EndpointFallbackURL, fallback);
}

TEST(MetaSettings, TheShippedFileSelectsProdOnAClosedLocalPort) {
    // This reads the package in the source tree, not a temporary one, so editing the shipped
    // settings can break this test.
    const MetaSettings settings =
        MetaSettings::Fetch(plat::PackageFiles(fs::path(ZARN_SOURCE_DIR) / "content/package"));
    EXPECT_EQ(settings.Endpoint, MetaEndpoint::Prod);
    // Just the start is compared, so the path after the port may change freely. The port matters:
    // it keeps a run with the shipped settings on this machine.
    EXPECT_TRUE(settings.EndpointFallbackURL.starts_with("https://127.0.0.1:9/")) << settings.EndpointFallbackURL;
    const MetaEnvironment defaults = MetaEnvironment::Default();
    EXPECT_EQ(defaults.MetaEndpoint, MetaEndpoint::Prod);
    // The built-in defaults must stay local as well, as they apply when no settings file can be
    // read.
    for (const std::string& url :
         {defaults.MetaEndpointURL, defaults.TermsOfServiceURL, defaults.PrivacyPolicyURL, defaults.SupportURL})
        EXPECT_TRUE(url.starts_with("https://127.0.0.1:9/")) << url;
}

// The service keys are the names under which a client manifest lists its services, as in
// "meta-prod"; changing one breaks that lookup.
TEST(MetaSettings, EachEndpointHasItsServiceAndStorageKeyAndOthersHaveNone) {
    using namespace MetaEndpointExtensions;
    EXPECT_EQ(AsServiceKey(MetaEndpoint::Dev), "meta-dev");
    EXPECT_EQ(AsServiceKey(MetaEndpoint::Stage), "meta-stage");
    EXPECT_EQ(AsServiceKey(MetaEndpoint::Prod), "meta-prod");
    EXPECT_EQ(AsStorageKey(MetaEndpoint::Dev), "dev");
    EXPECT_EQ(AsStorageKey(MetaEndpoint::Stage), "stage");
    EXPECT_EQ(AsStorageKey(MetaEndpoint::Prod), "prod");
    // Both numbers lie outside the named endpoints. The result is empty text, not an exception, so
    // a caller has to test for an empty key.
    for (const int outside : {-1, 3}) {
        EXPECT_EQ(AsServiceKey(static_cast<MetaEndpoint>(outside)), "") << outside;
        EXPECT_EQ(AsStorageKey(static_cast<MetaEndpoint>(outside)), "") << outside;
    }
}

}  // namespace
}  // namespace zarn::tubeway2
