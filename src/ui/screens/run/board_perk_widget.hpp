#pragma once

#include <vector>

#include "core/tags/data_tag.hpp"
#include "platform/ecs/entity.hpp"
#include "platform/engine/component.hpp"
#include "platform/ui/rect_transform.hpp"

namespace plat {
class PlayableDirector;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::tubeway2 {

struct SharedData;
class UIInterpolatedPosition;

// The visual half of extra-board feedback: the board flying to the board bar.
class BoardPerkWidget final : public plat::Component {
public:
    void Init(SharedData& shared, plat::ecs::PackedEntity entity);
    // The flight follows start wherever it is on each frame.
    void InitializeInterpolators(plat::RectTransform& start, const plat::Handle<plat::RectTransform>& end);

    static void reflect(plat::TypeBuilder<BoardPerkWidget>& t);

private:
    plat::Handle<plat::PlayableDirector> _director;
    common::DataTag _tag{};
    std::vector<plat::Handle<UIInterpolatedPosition>> _interpolators;
};

// The visual half of key feedback.
class KeyPerkWidget final : public plat::Component {
public:
    void Init(SharedData& shared, plat::ecs::PackedEntity entity);

    static void reflect(plat::TypeBuilder<KeyPerkWidget>& t);

private:
    plat::Handle<plat::PlayableDirector> _director;
    common::DataTag _tag{};
};

}  // namespace zarn::tubeway2
