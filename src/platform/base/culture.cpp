#include "platform/base/culture.hpp"

namespace plat {

const Culture& Culture::invariant() {
    static const Culture culture{"", "ivl", "Invariant Language (Invariant Country)"};
    return culture;
}

}  // namespace plat
