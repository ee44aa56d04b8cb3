/*
 * Builds the invariant culture once, on first use, and returns that same object every time.
 */
#include "platform/base/culture.hpp"

namespace plat {

const Culture& Culture::invariant() {
    static const Culture culture = [] {
        Culture c;
        c.iso3 = "ivl";
        c.display_name = "Invariant Language (Invariant Country)";
        return c;
    }();
    return culture;
}

}  // namespace plat
