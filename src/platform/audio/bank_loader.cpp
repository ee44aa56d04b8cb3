/*
 * Loads a list of banks and remembers which loads succeeded, so that unloading gives back exactly
 * those counts.
 */
#include "platform/audio/bank_loader.hpp"

#include "platform/audio/audio_middleware.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"

namespace plat::audio {

void BankLoader::load() {
    Engine* e = engine();
    if (!e) return;
    AudioMiddleware& middleware = AudioMiddleware::of(*e);
    // A second load() appends the names again, matching the raised counts, so one unload() undoes
    // both.
    for (const std::string& bank : banks)
        if (middleware.load_bank(bank)) loaded_.push_back(bank);
}

void BankLoader::unload() {
    // Never makes a middleware: during the engine's teardown it may already be gone.
    Engine* e = engine();
    if (AudioMiddleware* middleware = e ? e->module<AudioMiddleware>() : nullptr)
        for (const std::string& bank : loaded_) middleware->unload_bank(bank);
    // Cleared even without a middleware, so loaded() turns false and a repeated unload does
    // nothing.
    loaded_.clear();
}

void BankLoader::reflect(TypeBuilder<BankLoader>& t) { t.field("banks", &BankLoader::banks); }

}  // namespace plat::audio
