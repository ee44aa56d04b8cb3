#pragma once

#include <string_view>

#include "core/tags/data_tag.hpp"
#include "platform/engine/component.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// Writes its object's world height into the own material of the particle renderer beside it,
// when the object first starts and on every later enable.
class WriteParticleSystemRendererMaterialHeight final : public plat::Component {
public:
    static constexpr std::string_view HeightProperty = "_Height";

    static void reflect(plat::TypeBuilder<WriteParticleSystemRendererMaterialHeight>& t);

protected:
    void start() override;
    void on_enable() override;

private:
    void Write();
    bool _started = false;
};

// Makes the particle system beside it simulate in the space of an attach point of its
// hierarchy; the system must be set to the custom space.
class ParticleAttachCustomSpace final : public plat::Component {
public:
    common::DataTag _attachTag{};

    static void reflect(plat::TypeBuilder<ParticleAttachCustomSpace>& t);

protected:
    void start() override;
};

}  // namespace zarn::tubeway2
