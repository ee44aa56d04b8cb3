#include "platform/assets/content_check.hpp"

#include "platform/assets/builtin_assets.hpp"
#include "platform/assets/engine_settings.hpp"
#include "platform/base/console.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"

namespace plat {

std::vector<ContentProblem> check_content(Engine& engine, const std::filesystem::path& content_dir) {
    TypeRegistry& registry = engine.type_registry();
    register_asset_types(registry);
    std::vector<ContentProblem> out;
    for (const std::string& p : registry.validate()) {
        const auto colon = p.find(": ");
        out.push_back(ContentProblem{"(types)", colon == std::string::npos ? "$" : p.substr(0, colon),
                                     colon == std::string::npos ? p : p.substr(colon + 2)});
    }
    // The problems come back as lines; the console would only repeat them.
    ConsoleCapture quiet;
    AssetCatalog catalog(engine);
    catalog.mount(content_dir);
    std::vector<ContentProblem> assets = catalog.check();
    out.insert(out.end(), assets.begin(), assets.end());
    std::vector<ContentProblem> settings = check_engine_settings(content_dir / "package");
    out.insert(out.end(), settings.begin(), settings.end());
    return out;
}

}  // namespace plat
