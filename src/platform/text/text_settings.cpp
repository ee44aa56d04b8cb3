/*
 * Keeps one TextSettings per engine in an engine module. The first text_settings call registers
 * the text types, looks for the settings resource and adds the module; later calls find the module
 * and return the same object.
 */
#include "platform/text/text_settings.hpp"

#include <memory>

#include "platform/assets/asset_catalog.hpp"
#include "platform/assets/asset_ref.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/module.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/text/font_asset.hpp"

namespace plat {

namespace {

// Holds the engine's settings: the content's resource (owned by the catalog) or its own.
class TextSettingsModule final : public EngineModule {
public:
    // A null resource means the content has none, so the module makes and owns an empty one.
    // Otherwise own_ stays null and the catalog's object is used directly, so changes to the
    // settings are changes to that asset.
    explicit TextSettingsModule(TextSettings* resource) : settings_(resource) {
        if (!settings_) {
            own_ = std::make_unique<TextSettings>();
            own_->set_name(TextSettings::ResourcePath);
            settings_ = own_.get();
        }
    }
    TextSettings& settings() noexcept { return *settings_; }

private:
    std::unique_ptr<TextSettings> own_;
    TextSettings* settings_;
};

}  // namespace

void TextSettings::reflect(TypeBuilder<TextSettings>& t) {
    t.field("defaultFontAsset", &TextSettings::default_font_asset)
        .field("fallbackFontAssets", &TextSettings::fallback_font_assets);
}

TextSettings& text_settings(Engine& engine) {
    if (auto* module = engine.module<TextSettingsModule>()) return module->settings();
    // Registered before the load, so that the registry knows both types when the catalog is asked
    // for the resource.
    register_text_types(engine.type_registry());
    TextSettings* resource = assets(engine).load_resource<TextSettings>(TextSettings::ResourcePath);
    return engine.add_module(std::make_unique<TextSettingsModule>(resource)).settings();
}

TextSettings& current_text_settings() { return text_settings(Engine::current()); }

void register_text_types(TypeRegistry& registry) {
    registry.asset<FontAsset>("FontAsset");
    registry.asset<TextSettings>("TextSettings");
}

}  // namespace plat
