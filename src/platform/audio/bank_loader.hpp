#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace plat::audio {

// Loads and unloads a list of banks together through its engine's middleware.
class BankLoader final : public Component {
public:
    std::vector<std::string> banks;

    // Loads every bank of the list; unknown banks are reported on the console and skipped.
    void load();
    // Unloads what load() loaded; nothing when not loaded.
    void unload();
    bool loaded() const noexcept { return !loaded_.empty(); }

    static void reflect(TypeBuilder<BankLoader>& t);

protected:
    void on_destroy() override { unload(); }

private:
    std::vector<std::string> loaded_;
};

}  // namespace plat::audio
