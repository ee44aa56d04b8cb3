/*
 * Declares two animator state behaviours and the enums that configure them. Both act in the enter
 * and exit callbacks of their state: one forwards a list of effects to a listener, the other
 * switches an animator parameter. The entry tables pair enum values with their names, and
 * enum_entries hands out the right table by overload on the enum type.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/anim/state_behaviour.hpp"
#include "platform/base/enum_traits.hpp"
#include "platform/engine/object.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

class FxEventObject;
class VfxEventListener;

enum class VfxTransitionType : std::int32_t { UseEnter = 0, UseExit = 1 };
enum class VfxEventType : std::int32_t { VfxPlayEvent = 0, VfxStopEvent = 1 };

// Kept by hand beside the enum: a value added there needs a row here to have a name.
inline constexpr plat::EnumEntry<VfxTransitionType> kVfxTransitionTypeEntries[] = {
    {VfxTransitionType::UseEnter, "UseEnter"}, {VfxTransitionType::UseExit, "UseExit"}};
// The argument's value is unused; its type alone selects the table.
constexpr std::span<const plat::EnumEntry<VfxTransitionType>> enum_entries(VfxTransitionType) {
    return kVfxTransitionTypeEntries;
}
inline constexpr plat::EnumEntry<VfxEventType> kVfxEventTypeEntries[] = {{VfxEventType::VfxPlayEvent, "VfxPlayEvent"},
                                                                         {VfxEventType::VfxStopEvent, "VfxStopEvent"}};
constexpr std::span<const plat::EnumEntry<VfxEventType>> enum_entries(VfxEventType) { return kVfxEventTypeEntries; }

// Sends its effects to the animator's listener when its state is entered (or left), while the
// animator's second layer has exactly the required weight, or always with _AllLayers.
class TriggerVfxEventBehaviour final : public plat::StateBehaviourOf<TriggerVfxEventBehaviour> {
public:
    // Raw pointers that this class neither creates nor deletes; they go to the listener in list
    // order.
    std::vector<FxEventObject*> _eventObjectList;
    VfxTransitionType _useEnter = VfxTransitionType::UseEnter;
    VfxEventType _play = VfxEventType::VfxPlayEvent;
    // Filled on state entry and reused by later sends; not among the reflected fields.
    plat::Handle<VfxEventListener> _listener;
    bool _AllLayers = false;
    // Ignored when _AllLayers is true. The default 0 matches only while the second layer has no
    // weight.
    float _WeightToPass = 0.0f;

    void on_state_enter(plat::Animator& animator, const plat::AnimatorStateInfo& state, int layer) override;
    void on_state_exit(plat::Animator& animator, const plat::AnimatorStateInfo& state, int layer) override;

    static void reflect(plat::TypeBuilder<TriggerVfxEventBehaviour>& t);

private:
    void Send(plat::Animator& animator);
};

// Holds an animator bool true while its state plays.
class CheckBoolVfxEventBehaviour final : public plat::StateBehaviourOf<CheckBoolVfxEventBehaviour> {
public:
    std::string _parameterName;

    void on_state_enter(plat::Animator& animator, const plat::AnimatorStateInfo& state, int layer) override;
    void on_state_exit(plat::Animator& animator, const plat::AnimatorStateInfo& state, int layer) override;

    static void reflect(plat::TypeBuilder<CheckBoolVfxEventBehaviour>& t);
};

}  // namespace zarn::tubeway2
