#pragma once

#include "meta/model/gamedata/mystery_box.hpp"
#include "platform/engine/component.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text_label.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

class CurrencyConfig;

// One line of a mystery box's content list: the currency's localized name, its icon and the
// amount or range of amounts, in the currency's colour.
class MysteryRewardWidget final : public plat::Component {
public:
    void Init(const Gamedata::WeightedReward& reward, const CurrencyConfig& config);

    static void reflect(plat::TypeBuilder<MysteryRewardWidget>& t);

private:
    plat::Handle<plat::Image> _currency;
    plat::Handle<plat::TextLabel> _name;
    plat::Handle<plat::TextLabel> _amount;
};

}  // namespace zarn::tubeway2
