/*
 * Turns the streams its subclasses open into cultures and translations, with a synchronous and an
 * asynchronous path for both. Manifest codes go through find_culture into a sorted list kept in
 * _cultures, which answers later calls; translations are decoded on each call and not kept. The
 * paths meet in DeserializeAndDispose, which closes the stream and names its source in errors. The
 * asynchronous loads start the read before they return and leave the decoding to a coroutine.
 */
#include "localization/loaders/localization_file_loader.hpp"

#include <algorithm>
#include <utility>

#include "core/json/parse_exception.hpp"
#include "localization/json/localization_json.hpp"
#include "localization/model/language_manifest.hpp"
#include "platform/async/functions.hpp"
#include "platform/base/excerpt.hpp"
#include "platform/text/culture_not_found_exception.hpp"
#include "platform/text/cultures.hpp"

namespace zarn::localization {

std::string LocalizationFileLoader::LowerCaseName(const plat::Culture& culture) {
    std::string name = plat::text::find_culture(culture.name).name;
    // Folding just A to Z by hand keeps the result independent of the C locale, which std::tolower
    // follows: "pt-BR" becomes "pt-br".
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return name;
}

namespace {

std::string TranslationOf(const std::string& culture) { return "the translation of " + culture; }

}  // namespace

// Takes over the stream, which must not be null, and closes it whether or not the decoding
// succeeds.
template <class T>
T LocalizationFileLoader::DeserializeAndDispose(SourcedStream read, const std::string& what) {
    try {
        T value = LocalizationJson::Deserialize<T>(*read.Stream);
        read.Stream->close();
        return value;
    } catch (const std::exception& e) {
        read.Stream->close();
        const std::string named = what + " (" + read.Source + ")";
        _logger.Error("Failed deserializing " + named + ", error was " + e.what());
        // The new ParseException carries the file in its text and the first error as its cause, as
        // in "Failed deserializing the translation of pt-BR (pt-br.json): ...".
        if (dynamic_cast<const common::ParseException*>(&e))
            throw common::ParseException("Failed deserializing " + named + ": " + e.what(), std::current_exception());
        // A bare throw keeps the exception's own type; throwing e would slice it to
        // std::exception.
        throw;
    }
}

std::vector<plat::Culture> LocalizationFileLoader::ProcessLanguageManifest(SourcedStream read) {
    const auto manifest =
        DeserializeAndDispose<std::optional<LanguageManifest>>(std::move(read), "the language manifest");
    // A JSON null, an absent member and an empty map end alike: a warning and an empty list, not
    // an error. The callers keep that empty list too, so the manifest is not read again.
    if (!manifest || !manifest->LanguageCodeToHash || manifest->LanguageCodeToHash->empty()) {
        _logger.Warning("Localization manifest contained no languages");
        return {};
    }
    std::vector<plat::Culture> cultures;
    for (const auto& [code, hash] : *manifest->LanguageCodeToHash) {
        try {
            // A code without a culture costs only its own entry; the loop goes on with the rest.
            cultures.push_back(plat::text::find_culture(code));
        } catch (const plat::text::CultureNotFoundException& e) {
            _logger.Warning("Could not parse language '" + plat::excerpt(code) +
                            "' from translation file: " + e.message());
        }
    }
    // Ordinal: byte order of UTF-8 is code point order.
    std::stable_sort(cultures.begin(), cultures.end(),
                     [](const plat::Culture& a, const plat::Culture& b) { return a.display_name < b.display_name; });
    return cultures;
}

void LocalizationFileLoader::LogCulturesFailure(const std::exception_ptr& failure) const {
    _logger.Error("Error while loading cultures from manifest");
    _logger.Exception(failure);
}

std::vector<plat::Culture> LocalizationFileLoader::LoadCultures() {
    if (_cultures) return *_cultures;
    try {
        // _cultures is set only after reading and decoding have succeeded, so a call after a
        // failure tries the manifest again.
        _cultures = ProcessLanguageManifest(ReadManifest());
    } catch (...) {
        LogCulturesFailure(std::current_exception());
        throw;
    }
    return *_cultures;
}

plat::async::Task<std::vector<plat::Culture>> LocalizationFileLoader::ReadCulturesAsync(
    plat::async::Task<SourcedStream> read) {
    std::exception_ptr failure;
    try {
        std::vector<plat::Culture> cultures = ProcessLanguageManifest(co_await std::move(read));
        // Kept from here on for later calls. A call made before this point finds _cultures empty
        // and starts a read of its own.
        _cultures = cultures;
        co_return cultures;
    } catch (...) {
        failure = std::current_exception();
    }
    LogCulturesFailure(failure);
    std::rethrow_exception(failure);
}

plat::async::Task<std::vector<plat::Culture>> LocalizationFileLoader::LoadCulturesAsync(
    plat::async::CancellationToken token) {
    if (_cultures) return plat::async::from_result(*_cultures);
    plat::async::Task<SourcedStream> read;
    try {
        // This function is not a coroutine, so an exception thrown while starting the read would
        // reach the caller directly; the handler turns it into a failed task instead.
        read = ReadManifestAsync(std::move(token));
    } catch (...) {
        LogCulturesFailure(std::current_exception());
        return plat::async::from_exception<std::vector<plat::Culture>>(std::current_exception());
    }
    return ReadCulturesAsync(std::move(read));
}

Translations LocalizationFileLoader::LoadTranslation(const plat::Culture& culture) {
    SourcedStream read;
    try {
        read = ReadTranslation(culture);
    } catch (...) {
        _logger.ErrorFormat("Error loading translation for: {0}", culture.name);
        _logger.Exception(std::current_exception());
        throw;
    }
    // Decoding stands outside the try because DeserializeAndDispose logs its own failures.
    return DeserializeAndDispose<Translations>(std::move(read), TranslationOf(culture.name));
}

// The culture's name comes by value: the coroutine may resume after the caller's Culture is gone.
plat::async::Task<Translations> LocalizationFileLoader::DecodeTranslationAsync(plat::async::Task<SourcedStream> read,
                                                                               std::string culture) {
    co_return DeserializeAndDispose<Translations>(co_await std::move(read), TranslationOf(culture));
}

plat::async::Task<Translations> LocalizationFileLoader::LoadTranslationAsync(const plat::Culture& culture,
                                                                             plat::async::CancellationToken token) {
    plat::async::Task<SourcedStream> read;
    try {
        read = ReadTranslationAsync(culture, std::move(token));
    } catch (...) {
        _logger.ErrorFormat("Error loading translation for: {0}", culture.name);
        _logger.Exception(std::current_exception());
        return plat::async::from_exception<Translations>(std::current_exception());
    }
    return DecodeTranslationAsync(std::move(read), culture.name);
}

}  // namespace zarn::localization
