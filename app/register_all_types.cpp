/*
 * Fills a type registry by calling each listed module's registration function in a fixed order:
 * engine modules first, then the game's, then two sample types defined here. The samples show both
 * kinds of registration, a component that turns its target on update and an asset whose fields
 * hold references, text and a count. Each describes its fields in a static reflect function that
 * ties a name to a member.
 */
#include "register_all_types.hpp"

#include <string>
#include <vector>

#include "bootstrap/model/register_types.hpp"
#include "bootstrap/register_types.hpp"
#include "core/register_types.hpp"
#include "debug/model/register_types.hpp"
#include "level/legacy/register_types.hpp"
#include "level/model/register_types.hpp"
#include "level/register_types.hpp"
#include "localization/components/register_components.hpp"
#include "localization/fonts/register_font_types.hpp"
#include "meta/model/register_types.hpp"
#include "meta/screens/register_types.hpp"
#include "pickups/model/register_types.hpp"
#include "pickups/register_types.hpp"
#include "platform/anim/register_types.hpp"
#include "platform/assets/asset_ref.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/audio/register_types.hpp"
#include "platform/camrig/register_types.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "platform/input/register_types.hpp"
#include "platform/physics/register_types.hpp"
#include "platform/render/register_types.hpp"
#include "platform/timeline/register_types.hpp"
#include "platform/ui/register_types.hpp"
#include "player/model/register_types.hpp"
#include "presentation/model/register_types.hpp"
#include "presentation/register_types.hpp"
#include "services/attribution/user_attribution_providers.hpp"
#include "services/model/register_types.hpp"
#include "services/register_types.hpp"
#include "ui/model/register_types.hpp"
#include "ui/register_types.hpp"

namespace zarn {

namespace sample {

// The sample content (content/catalog/sample) proves the format until the game's own types
// arrive: a template carrying a component, and a configuration asset referring to it.
class SampleSpinner final : public plat::Component {
public:
    // Multiplies Axis in update, so a negative value turns the target the other way and the
    // initial zero leaves it still.
    float Speed = 0.0f;  // degrees per second
    plat::Vec3 Axis{0.0f, 1.0f, 0.0f};
    plat::Handle<plat::Transform> Target;

    // The names are string literals bound to members by hand: renaming a member leaves its string
    // as it was, and a new member needs its own entry.
    static void reflect(plat::TypeBuilder<SampleSpinner>& t) {
        t.field("Speed", &SampleSpinner::Speed, plat::Animatable)
            .field("Axis", &SampleSpinner::Axis)
            .field("Target", &SampleSpinner::Target);
    }

protected:
    void update() override {
        plat::Transform* target = Target.try_get();
        // Without a target there is nothing to turn, and without an engine no time step to read;
        // either case leaves the rotation untouched.
        if (!target || !engine()) return;
        // Adds to each Euler angle separately, scaled by the frame time so the speed does not
        // depend on the frame rate. With Speed 90, Axis (0, 1, 0) and a delta of 0.1, the y angle
        // grows by 9 degrees. Axis is not normalised, so a length of 2 doubles the turn.
        const plat::Vec3 euler = target->local_euler_angles() + Axis * (Speed * engine()->time().delta);
        target->set_local_euler_angles(euler);
    }
};

class SampleConfig final : public plat::Asset {
public:
    plat::ComponentAssetRef<SampleSpinner> Spinner;  // loaded on demand
    // Null until something fills it, as Greeting is, so code reading either has to allow for a
    // config without them.
    plat::Template* Prefab = nullptr;                // loaded with the config
    plat::TextAsset* Greeting = nullptr;
    plat::AssetRef<plat::Sprite> Icon;
    std::vector<std::string> Tags;
    int Count = 0;

    static void reflect(plat::TypeBuilder<SampleConfig>& t) {
        t.field("Spinner", &SampleConfig::Spinner)
            .field("Prefab", &SampleConfig::Prefab)
            .field("Greeting", &SampleConfig::Greeting)
            .field("Icon", &SampleConfig::Icon)
            .field("Tags", &SampleConfig::Tags)
            .field("Count", &SampleConfig::Count);
    }
};

void register_types(plat::TypeRegistry& r) {
    r.component<SampleSpinner>("SampleSpinner");
    r.asset<SampleConfig>("SampleConfig");
}

}  // namespace sample

void register_all_types(plat::TypeRegistry& registry) {
    // The engine's own types come with the registry.
    plat::register_asset_types(registry);
    plat::register_input_types(registry);
    plat::register_physics_types(registry);
    plat::register_anim_types(registry);
    plat::register_timeline_types(registry);
    plat::register_render_types(registry);
    plat::audio::register_audio_types(registry);
    plat::register_camrig_types(registry);
    plat::register_ui_types(registry);
    // Game modules from here on. Where a module has a model list as well as another, the model
    // goes first; keep that order when adding one.
    common::register_types(registry);
    tubeway2::level_model::register_types(registry);
    tubeway2::level::register_types(registry);
    tubeway2::player_model::register_types(registry);
    gamecore::register_types(registry);  // the legacy library, over the player model's collider
    tubeway2::pickups_model::register_types(registry);
    tubeway2::pickups::register_types(registry);
    tubeway2::meta_model::register_types(registry);
    tubeway2::ui_model::register_types(registry);
    tubeway2::ui::register_types(registry);
    tubeway2::meta_screens::register_types(registry);
    tubeway2::presentation_model::register_types(registry);
    tubeway2::presentation::register_types(registry);
    localization::register_font_types(registry);
    localization::register_components(registry);
    tubeway2::services_model::register_types(registry);
    tubeway2::services::register_types(registry);
    userattribution::RegisterConfigurationTypes(registry);
    tubeway2::debug_model::register_types(registry);
    tubeway2::bootstrap_model::register_types(registry);
    tubeway2::bootstrap::register_types(registry);
    sample::register_types(registry);
}

}  // namespace zarn
