#pragma once

#include "core/tags/data_tag.hpp"
#include "meta/screens/reward_widget.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// The widget template that shows a claimed reward of one base currency.
struct CurrencyToReward {
    common::DataTag Currency;
    plat::Handle<RewardWidget> Prefab;

    static void reflect(plat::TypeBuilder<CurrencyToReward>& t);
};

}  // namespace zarn::tubeway2
