#pragma once

#include <vector>

#include "core/tags/data_tag.hpp"
#include "platform/ecs/entity.hpp"
#include "platform/engine/component.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text_label.hpp"

namespace plat {
class PlayableDirector;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::tubeway2 {

struct SharedData;
class UIInterpolatedPosition;

// The visual half of score, multiplier and secret-star feedback: "+value" flying to its anchor.
class ValueFeedbackWidget final : public plat::Component {
public:
    // Shows "+value" (general number format) when there is a label, then starts the timeline.
    void InjectData(SharedData& shared, plat::ecs::PackedEntity entity, float value);
    // The flight starts where start is now and ends at end.
    void InitializeInterpolators(plat::RectTransform& start, const plat::Handle<plat::RectTransform>& end);

    static void reflect(plat::TypeBuilder<ValueFeedbackWidget>& t);

private:
    plat::Handle<plat::PlayableDirector> _director;
    common::DataTag _tag{};
    std::vector<plat::Handle<UIInterpolatedPosition>> _interpolators;
    plat::Handle<plat::TextLabel> _text;
};

}  // namespace zarn::tubeway2
