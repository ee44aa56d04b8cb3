#pragma once

#include "level/legacy/mapping/data_mapping.hpp"
#include "level/legacy/mapping/mapped_data_config.hpp"

namespace plat {
class Template;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::gamecore {

class RigComponent;

// A rig template: its root carries a RigComponent.
struct RigData {
    plat::Template* _modelRig = nullptr;

    plat::Template* ModelRigTemplate() const { return _modelRig; }
    // The template's rig; null without a template or a RigComponent at its root.
    RigComponent* ModelRig() const;

    static void reflect(plat::TypeBuilder<RigData>& t);
};

class RigDataConfig final : public MappedDataConfigOf<RigData> {};
class RigDataMapping final : public DataMapping<RigDataConfig> {};

}  // namespace zarn::gamecore
