#pragma once

#include <memory>

#include "platform/assets/builtin_assets.hpp"
#include "platform/async/task.hpp"
#include "platform/engine/component.hpp"
#include "platform/ui/image.hpp"

namespace plat {
class Animator;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::tubeway2 {

class Pool;

// The badge of a perk that took effect: it plays its trigger clip and returns itself to its
// pool when the clip's length has passed in game time.
class PerkTriggerUI final : public plat::Component {
public:
    static const int s_perksTriggerHash;

    // pool may be null: the badge is then destroyed at the end instead.
    void Setup(const plat::Handle<plat::Sprite>& icon, std::shared_ptr<Pool> pool);

    const plat::Animator* Animator() const { return _animator.try_get(); }

    static void reflect(plat::TypeBuilder<PerkTriggerUI>& t);

private:
    // Not awaited: a badge gone before the end is left alone.
    static plat::async::Task<> ReturnToPoolAfterDelayAsync(plat::Handle<PerkTriggerUI> self, double seconds);
    void ReturnToPool();

    plat::Handle<plat::Image> _image;
    std::shared_ptr<Pool> _perkTriggerPool;
    plat::Handle<plat::Animator> _animator;
};

}  // namespace zarn::tubeway2
