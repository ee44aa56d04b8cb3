#pragma once

#include <vector>

#include "platform/engine/component.hpp"

namespace plat {
class ParticleSystem;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::tubeway2 {

// The root of an effect template: plays and stops the particle systems below it, gathered when
// the template is authored, and with _useEnable switches its object on and off too.
class VfxHandler : public plat::Component {
public:
    std::vector<plat::Handle<plat::ParticleSystem>> _particleSystems;
    bool _useEnable = false;

    void Init(bool useEnable) { _useEnable = useEnable; }
    void Play();
    // The engine's default stop.
    void Stop();

    static void reflect(plat::TypeBuilder<VfxHandler>& t);
};

}  // namespace zarn::tubeway2
