#pragma once

#include "core/tags/data_tag.hpp"
#include "platform/engine/asset.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// A signal a timeline emits to open (Activate) or close the screen registered under ScreenTag.
class UIScreenWrapper final : public plat::Asset {
public:
    common::DataTag ScreenTag{};
    bool Activate = false;

    static void reflect(plat::TypeBuilder<UIScreenWrapper>& t);
};

}  // namespace zarn::tubeway2
