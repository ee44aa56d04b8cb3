#pragma once

#include <memory>

#include "localization/model/i_localization_system.hpp"
#include "localization/model/null_translation_provider.hpp"

namespace zarn::localization {

// The stand-by system until start-up installs the real one: it knows no culture and refuses
// every load with NotImplementedException("NullLocalizationSystem"); the asynchronous loads
// return a task already failed with it.
class NullLocalizationSystem final : public ILocalizationSystem {
public:
    std::shared_ptr<const ITranslationProvider> TranslationProvider() const override { return _translationProvider; }
    plat::async::Task<std::vector<plat::Culture>> GetCultures(plat::async::CancellationToken token) override;
    std::optional<std::vector<plat::Culture>> GetCultures() override { return std::vector<plat::Culture>{}; }
    plat::async::Task<> LoadAsync(plat::async::CancellationToken token) override;
    void Load() override;
    plat::async::Task<> LoadAsync(const plat::Culture* culture, plat::async::CancellationToken token) override;
    void Load(const plat::Culture* culture) override;
    void Unload() override;

private:
    std::shared_ptr<const NullTranslationProvider> _translationProvider = std::make_shared<NullTranslationProvider>();
};

}  // namespace zarn::localization
