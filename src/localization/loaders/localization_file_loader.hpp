#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/log/log.hpp"
#include "localization/model/i_localization_loader.hpp"
#include "platform/async/cancellation.hpp"
#include "platform/async/task.hpp"
#include "platform/base/culture.hpp"
#include "platform/base/stream.hpp"

namespace zarn::localization {

// What both loaders share: the manifest read once into the cultures it names, sorted by their
// display names; translations decoded anew on every call; every failure logged and raised. The
// loaders differ only in where the bytes come from. Main thread only (the cultures are kept
// without a lock).
class LocalizationFileLoader : public ILocalizationLoader {
public:
    plat::async::Task<std::vector<plat::Culture>> LoadCulturesAsync(plat::async::CancellationToken token) override;
    std::vector<plat::Culture> LoadCultures() override;
    plat::async::Task<Translations> LoadTranslationAsync(const plat::Culture& culture,
                                                         plat::async::CancellationToken token) override;
    Translations LoadTranslation(const plat::Culture& culture) override;

protected:
    explicit LocalizationFileLoader(common::Log logger) : _logger(std::move(logger)) {}

    virtual std::unique_ptr<plat::Stream> ReadManifest() = 0;
    virtual plat::async::Task<std::unique_ptr<plat::Stream>> ReadManifestAsync(
        plat::async::CancellationToken token) = 0;
    virtual std::unique_ptr<plat::Stream> ReadTranslation(const plat::Culture& culture) = 0;
    virtual plat::async::Task<std::unique_ptr<plat::Stream>> ReadTranslationAsync(
        const plat::Culture& culture, plat::async::CancellationToken token) = 0;

    // The culture's name in lower case ("pt-br"), for keys and file names. Only listed cultures
    // have one: CultureNotFoundException for any other.
    static std::string LowerCaseName(const plat::Culture& culture);

    const common::Log& Logger() const { return _logger; }

private:
    std::vector<plat::Culture> ProcessLanguageManifest(std::unique_ptr<plat::Stream> stream);
    template <class T>
    T DeserializeAndDispose(std::unique_ptr<plat::Stream> stream);
    plat::async::Task<std::vector<plat::Culture>> ReadCulturesAsync(
        plat::async::Task<std::unique_ptr<plat::Stream>> read);
    plat::async::Task<Translations> DecodeTranslationAsync(plat::async::Task<std::unique_ptr<plat::Stream>> read);
    void LogCulturesFailure(const std::exception_ptr& failure) const;

    common::Log _logger;
    std::optional<std::vector<plat::Culture>> _cultures;
};

}  // namespace zarn::localization
