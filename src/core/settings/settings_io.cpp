/*
 * Carries settings between JSON files and the type-erased SettingsClass, whose functions do the
 * parsing and printing. ReadSafe calls the virtual ReadWithExceptions, logs what it returns and
 * hands back the value, or null. The folder reader turns read and parse failures into returned
 * errors, while the package reader lets some escape to the catch in SettingsManager::Fetch. The
 * writer inherits folder and serializer from the folder reader, so it saves to the very path it
 * reads.
 */
#include "core/settings/settings_io.hpp"

#include "core/settings/settings_reader_helper.hpp"
#include "core/settings/settings_value_error.hpp"
#include "platform/base/console.hpp"
#include "platform/base/errors.hpp"
#include "platform/sys/fs.hpp"
#include "platform/sys/set_aside_file.hpp"

namespace zarn::common {

namespace {

// Reported instead of skipped silently, so a broken file does not go unnoticed.
std::exception_ptr NotValidJson(const std::filesystem::path& file, const std::string& syntaxError) {
    // Wrapped, not thrown, so that the caller can return it beside a null value and ReadSafe can
    // log it and go on.
    return std::make_exception_ptr(
        plat::FormatException("Settings file " + file.string() + " is not valid JSON and was ignored: " + syntaxError));
}

// Returned by value because the folder reader wraps it in an exception_ptr and the package reader
// throws it. The text of e already holds the key path, so only the file is added here.
plat::FormatException DoesNotFit(const std::filesystem::path& file, const SettingsValueError& e) {
    return plat::FormatException("Settings file " + file.string() + " was ignored: " + e.what());
}

// A file this large was not written by the game: it goes out of the way of the next save.
std::exception_ptr SetAsideTooLarge(const std::filesystem::path& file) {
    std::string failure;
    // An empty result means the move failed, and only then is failure put in the message.
    const auto aside = plat::sys::set_aside_corrupt_file(file, failure);
    return std::make_exception_ptr(plat::FormatException(
        "Settings file " + file.string() + " holds more than " + std::to_string(SettingsReaderFiles::MaxFileBytes) +
        " bytes and was ignored; " +
        (aside ? "it was moved to " + aside->string() : "it could not be set aside (last try " + failure + ")")));
}

}  // namespace

std::shared_ptr<void> SettingsSerializerJson::Deserialize(const SettingsClass& settings, plat::ByteSpan bytes,
                                                          std::string& syntaxError) const {
    // The view borrows the bytes without copying, so they must outlive the call; both readers keep
    // them in a local until it returns.
    return settings.Deserialize(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                syntaxError);
}

std::string SettingsSerializerJson::Serialize(const SettingsClass& settings, const void* instance) const {
    return settings.Serialize(instance);
}

std::shared_ptr<void> SettingsReader::ReadSafe(const SettingsClass& settings) {
    // There is no catch here: only returned errors are logged, and whatever ReadWithExceptions
    // throws passes on to the caller.
    auto [value, errors] = ReadWithExceptions(settings);
    for (const auto& e : errors)
        plat::ConsoleSink::instance().write(plat::LogSeverity::Warning, "SettingsReader", plat::message_of(e));
    return value;
}

std::pair<std::shared_ptr<void>, std::vector<std::exception_ptr>> SettingsReader::ReadWithExceptions(
    const SettingsClass&) {
    // The base has no storage to read from, so a derived reader must override this and
    // HasContainer.
    throw plat::NotImplementedException();
}

bool SettingsReader::HasContainer(const SettingsClass&) { throw plat::NotImplementedException(); }

SettingsReaderFiles::SettingsReaderFiles(std::shared_ptr<ISettingsSerializer> serializer, std::filesystem::path path)
    : _serializer(std::move(serializer)), _path(std::move(path)) {}

bool SettingsReaderFiles::HasContainer(const SettingsClass& settings) {
    return plat::sys::fs::exists(SettingsReaderHelper::GetFilePath(settings, _path));
}

std::pair<std::shared_ptr<void>, std::vector<std::exception_ptr>> SettingsReaderFiles::ReadWithExceptions(
    const SettingsClass& settings) {
    const auto path = SettingsReaderHelper::GetFilePath(settings, _path);
    try {
        // The limit is enforced during the read, so an oversized file never reaches the parser.
        const std::string text = plat::sys::fs::read_all_text(path, MaxFileBytes);
        std::string syntaxError;
        auto value = _serializer->Deserialize(settings, plat::as_bytes(text), syntaxError);
        // Null alone is not an error: only a filled syntaxError marks malformed JSON.
        if (!value && !syntaxError.empty()) return {nullptr, {NotValidJson(path, syntaxError)}};
        return {value, {}};
    } catch (const plat::sys::fs::FileTooLargeException&) {
        return {nullptr, {SetAsideTooLarge(path)}};
    } catch (const SettingsValueError& e) {
        // Rebuilt because the caught error knows the key but not the file.
        return {nullptr, {std::make_exception_ptr(DoesNotFit(path, e))}};
    } catch (...) {
        // Must stay last, since the handlers above pick out the cases that need their own message;
        // the rest keep their original type and text.
        return {nullptr, {std::current_exception()}};
    }
}

SettingsReaderStreamingAssets::SettingsReaderStreamingAssets(std::shared_ptr<ISettingsSerializer> serializer,
                                                             plat::PackageFiles shipped)
    : _serializer(std::move(serializer)), _shipped(std::move(shipped)) {}

bool SettingsReaderStreamingAssets::HasContainer(const SettingsClass& settings) {
    // Looked up by bare file name, relative to the root of the shipped files.
    return _shipped.exists(SettingsReaderHelper::GetFileName(settings));
}

std::pair<std::shared_ptr<void>, std::vector<std::exception_ptr>> SettingsReaderStreamingAssets::ReadWithExceptions(
    const SettingsClass& settings) {
    const std::string file = SettingsReaderHelper::GetFileName(settings);
    plat::Bytes bytes;
    // This try covers the read alone, so just a missing file becomes a returned error; other read
    // failures propagate.
    try {
        bytes = _shipped.read_all_bytes(file);
    } catch (const plat::FileNotFoundException&) {
        return {nullptr, {std::current_exception()}};
    }
    std::string syntaxError;
    std::shared_ptr<void> value;
    try {
        value = _serializer->Deserialize(settings, bytes, syntaxError);
    } catch (const SettingsValueError& e) {
        // Thrown, unlike in the folder reader, so it leaves ReadSafe as well;
        // SettingsManager::Fetch logs it and goes on to the next reader.
        throw DoesNotFit(_shipped.root() / file, e);
    }
    if (!value && !syntaxError.empty()) return {nullptr, {NotValidJson(_shipped.root() / file, syntaxError)}};
    return {value, {}};
}

SettingsWriterFiles::SettingsWriterFiles(std::shared_ptr<ISettingsSerializer> serializer, std::filesystem::path path)
    : SettingsReaderFiles(std::move(serializer), std::move(path)) {}

std::shared_ptr<SettingsWriterFiles> SettingsWriterFiles::Personal(
    const std::filesystem::path& persistentSettingsFolder) {
    return std::make_shared<SettingsWriterFiles>(std::make_shared<SettingsSerializerJson>(), persistentSettingsFolder);
}

void SettingsWriterFiles::Write(const SettingsClass& settings, const void* instance) {
    const auto path = SettingsReaderHelper::GetFilePath(settings, _path);
    // The folder may not exist before the first save.
    plat::sys::fs::create_directories(path.parent_path());
    // Serialization finishes before the file is touched, so if it throws, the old file stays as it
    // was.
    plat::sys::fs::write_all_atomic(path, _serializer->Serialize(settings, instance));
}

}  // namespace zarn::common
