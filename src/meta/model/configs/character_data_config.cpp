/*
 * Resolves the components behind a character's templates and checks that rig, meshes, animator
 * override and character controller fit together. The accessors give null both for an unset
 * template and for one that lacks the component, and PlayedController and Check build on that.
 * Check takes the rig before the model, because the meshes are compared with the bone names
 * gathered from the rig. It appends to the caller's lists and carries on after a problem, so one
 * pass can show several.
 */
#include "meta/model/configs/character_data_config.hpp"

#include <set>

#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/anim/animator_override_controller.hpp"
#include "platform/assets/builtin_assets.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"
#include "presentation/model/animation/rig_component.hpp"
#include "presentation/model/animation/skinned_model_component.hpp"

namespace zarn::tubeway2 {

namespace {

// Asks the root only: a component further down in the template does not count. A null template
// gives null.
template <class C>
const C* RootComponent(const plat::Template* t) {
    return t ? t->root_component<C>() : nullptr;
}

void CheckController(const tubeway2::CharacterControllerConfig& c, std::vector<std::string>& problems) {
    // Takes the condition that must hold, not the one that fails, so a NaN is reported too: its
    // comparisons are false.
    auto require = [&problems](bool ok, std::string_view rule, float value) {
        if (!ok) problems.push_back(plat::format("the character controller's {0} (is {1})", rule, value));
    };
    // A radius of 0 is a problem, while 0 passes for the five values below.
    require(c.Radius > 0.0f, "Radius must be above 0", c.Radius);
    require(c.Height >= 0.0f, "Height must be 0 or more", c.Height);
    require(c.SlopeLimit >= 0.0f && c.SlopeLimit <= 180.0f, "SlopeLimit must be 0 to 180 degrees", c.SlopeLimit);
    require(c.StepOffset >= 0.0f, "StepOffset must be 0 or more", c.StepOffset);
    require(c.SkinWidth >= 0.0f, "SkinWidth must be 0 or more", c.SkinWidth);
    require(c.MinMoveDistance >= 0.0f, "MinMoveDistance must be 0 or more", c.MinMoveDistance);
}

}  // namespace

const tubeway2::RigComponent* CharacterDataConfig::RigComponent() const {
    return RootComponent<tubeway2::RigComponent>(_rigComponent);
}

const tubeway2::SkinnedModelComponent* CharacterDataConfig::SkinnedModelComponent() const {
    return RootComponent<tubeway2::SkinnedModelComponent>(_skinnedModel);
}

// The override wins over the controller of the rig's animator. Either way the result is the root
// controller, not the override itself, and null when there is no override and the rig, its
// animator or that animator's controller is missing.
const plat::AnimatorController* CharacterDataConfig::PlayedController() const {
    if (_animatorOverrideController) return _animatorOverrideController->root();
    const tubeway2::RigComponent* rig = RigComponent();
    const plat::Animator* animator = rig ? rig->Animator() : nullptr;
    return animator && animator->controller() ? animator->controller()->root() : nullptr;
}

void CharacterDataConfig::Check(std::vector<std::string>& problems, std::vector<std::string>& warnings) const {
    const tubeway2::RigComponent* rig = RigComponent();
    // A null rig has two causes, so the template itself is tested: an unset one is only a warning,
    // one without the component is a problem.
    if (!_rigComponent) warnings.push_back("no rig: the character cannot be built");
    else if (!rig)
        problems.push_back(
            plat::format("the rig template '{0}' has no RigComponent at its root", _rigComponent->name()));

    // Bones are matched by name, so the rig's names must be unique and cover every mesh's bones.
    std::set<std::string, std::less<>> bones;
    if (rig) {
        if (!rig->Animator()) problems.push_back("the rig names no animator");
        // The character's animator plays the override; its layers are the rig's controller's.
        const plat::Animator* animator = rig->Animator();
        // Stays null when the animator or its controller is missing, which skips the comparison
        // below.
        const plat::AnimatorController* own =
            animator && animator->controller() ? animator->controller()->root() : nullptr;
        // Compares pointers: the override has to lead back to the very controller object the rig
        // uses, and an identical copy would not match.
        if (_animatorOverrideController && own && _animatorOverrideController->root() != own)
            problems.push_back(
                plat::format("the animator override controller '{0}' is not an override of '{1}', the "
                             "controller of the rig's animator",
                             _animatorOverrideController->name(), own->name()));
        // Takes in the objects of the rig's subtree by name, whether or not a mesh uses them. A
        // name that occurs three times gives two problems, one for each repeat.
        rig->owner().for_each_in_subtree([&](plat::SceneObject& o) {
            if (!bones.insert(o.name()).second)
                problems.push_back(plat::format("the rig has two bones named '{0}'", o.name()));
        });
    }
    const tubeway2::SkinnedModelComponent* model = SkinnedModelComponent();
    // A character without a skinned model template raises nothing here; only a template that lacks
    // the component does.
    if (_skinnedModel && !model)
        problems.push_back(plat::format("the skinned model template '{0}' has no SkinnedModelComponent at its root",
                                        _skinnedModel->name()));
    if (model) {
        for (const MeshEntry& entry : model->MeshEntries()) {
            const SkinnedRendererComponent* mesh = entry.SkinnedMesh();
            if (!mesh) {
                problems.push_back(plat::format("the mesh entry '{0}' has no skinned mesh", entry.Name()));
                continue;
            }
            // Without a rig the set of bones is empty, and each bone of each mesh would be listed
            // as missing on top of the rig's own message. Entries without a mesh are still found,
            // as that test comes first.
            if (!rig) continue;
            for (const std::string& bone : mesh->Bones)
                if (!bones.count(bone))
                    problems.push_back(plat::format("the mesh entry '{0}' needs the bone '{1}', which the rig lacks",
                                                    entry.Name(), bone));
        }
    }

    // The controller's values and the layer matter only with this flag set, so leftovers in an
    // unused configuration are not reported.
    if (_addCharacterContoller) {
        CheckController(_characterControllerConfig, problems);
        // Layer names are resolved by the current engine; with none, the name goes unchecked. A
        // negative result stands for an unknown layer.
        if (plat::Engine* engine = plat::Engine::try_current(); engine && engine->layers().name_to_layer(_layer) < 0)
            problems.push_back(plat::format("the physics layer '{0}' does not exist", _layer));
    }
}

void CharacterDataConfig::CheckContent(const plat::Object& instance, std::vector<std::string>& problems,
                                       std::vector<std::string>& warnings) {
    // An object of another type, for which the cast gives null, is passed over without a problem
    // or warning.
    if (const auto* config = dynamic_cast<const CharacterDataConfig*>(&instance)) config->Check(problems, warnings);
}

// The strings repeat the member names letter for letter. Data keyed by these names depends on the
// exact spelling, so renaming a member must not change its string unnoticed.
void CharacterDataConfig::reflect(plat::TypeBuilder<CharacterDataConfig>& t) {
    t.field("_rigComponent", &CharacterDataConfig::_rigComponent)
        .field("_skinnedModel", &CharacterDataConfig::_skinnedModel)
        .field("_animatorOverrideController", &CharacterDataConfig::_animatorOverrideController)
        .field("_characterControllerConfig", &CharacterDataConfig::_characterControllerConfig)
        .field("_layer", &CharacterDataConfig::_layer)
        .field("_addCharacterContollerCollider", &CharacterDataConfig::_addCharacterContollerCollider)
        .field("_addCharacterContoller", &CharacterDataConfig::_addCharacterContoller);
}

}  // namespace zarn::tubeway2
