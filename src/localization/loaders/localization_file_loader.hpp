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

    // The culture's name in lower case ("pt-br"), for keys and file names. Only listed cultures
    // have one: CultureNotFoundException for any other.
    static std::string LowerCaseName(const plat::Culture& culture);

protected:
    // The bytes of a file and where they came from (a path or a key), for the messages.
    struct SourcedStream {
        std::unique_ptr<plat::Stream> Stream;
        std::string Source;
    };

    explicit LocalizationFileLoader(common::Log logger) : _logger(std::move(logger)) {}

    virtual SourcedStream ReadManifest() = 0;
    virtual plat::async::Task<SourcedStream> ReadManifestAsync(plat::async::CancellationToken token) = 0;
    virtual SourcedStream ReadTranslation(const plat::Culture& culture) = 0;
    virtual plat::async::Task<SourcedStream> ReadTranslationAsync(const plat::Culture& culture,
                                                                  plat::async::CancellationToken token) = 0;

    const common::Log& Logger() const { return _logger; }

private:
    std::vector<plat::Culture> ProcessLanguageManifest(SourcedStream read);
    // A file that does not decode is logged and raised as "Failed deserializing <what>
    // (<source>): <why>".
    template <class T>
    T DeserializeAndDispose(SourcedStream read, const std::string& what);
    plat::async::Task<std::vector<plat::Culture>> ReadCulturesAsync(plat::async::Task<SourcedStream> read);
    plat::async::Task<Translations> DecodeTranslationAsync(plat::async::Task<SourcedStream> read, std::string culture);
    void LogCulturesFailure(const std::exception_ptr& failure) const;

    common::Log _logger;
    std::optional<std::vector<plat::Culture>> _cultures;
};

}  // namespace zarn::localization
