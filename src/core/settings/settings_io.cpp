#include "core/settings/settings_io.hpp"

#include "core/settings/settings_reader_helper.hpp"
#include "platform/base/console.hpp"
#include "platform/base/errors.hpp"
#include "platform/sys/fs.hpp"

namespace zarn::common {

namespace {

// Reported instead of skipped silently, so a broken file does not go unnoticed.
std::exception_ptr NotValidJson(const std::filesystem::path& file, const std::string& syntaxError) {
    return std::make_exception_ptr(
        plat::FormatException("Settings file " + file.string() + " is not valid JSON and was ignored: " + syntaxError));
}

}  // namespace

std::shared_ptr<void> SettingsSerializerJson::Deserialize(const SettingsClass& settings, plat::ByteSpan bytes,
                                                          std::string& syntaxError) const {
    return settings.Deserialize(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                syntaxError);
}

std::string SettingsSerializerJson::Serialize(const SettingsClass& settings, const void* instance) const {
    return settings.Serialize(instance);
}

std::shared_ptr<void> SettingsReader::ReadSafe(const SettingsClass& settings) {
    auto [value, errors] = ReadWithExceptions(settings);
    for (const auto& e : errors)
        plat::ConsoleSink::instance().write(plat::LogSeverity::Warning, "SettingsReader", plat::message_of(e));
    return value;
}

std::pair<std::shared_ptr<void>, std::vector<std::exception_ptr>> SettingsReader::ReadWithExceptions(
    const SettingsClass&) {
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
        const plat::Bytes bytes = plat::sys::fs::read_all_bytes(path);
        std::string syntaxError;
        auto value = _serializer->Deserialize(settings, bytes, syntaxError);
        if (!value && !syntaxError.empty()) return {nullptr, {NotValidJson(path, syntaxError)}};
        return {value, {}};
    } catch (...) {
        return {nullptr, {std::current_exception()}};
    }
}

SettingsReaderStreamingAssets::SettingsReaderStreamingAssets(std::shared_ptr<ISettingsSerializer> serializer,
                                                             plat::PackageFiles shipped)
    : _serializer(std::move(serializer)), _shipped(std::move(shipped)) {}

bool SettingsReaderStreamingAssets::HasContainer(const SettingsClass& settings) {
    return _shipped.exists(SettingsReaderHelper::GetFileName(settings));
}

std::pair<std::shared_ptr<void>, std::vector<std::exception_ptr>> SettingsReaderStreamingAssets::ReadWithExceptions(
    const SettingsClass& settings) {
    const std::string file = SettingsReaderHelper::GetFileName(settings);
    plat::Bytes bytes;
    try {
        bytes = _shipped.read_all_bytes(file);
    } catch (const plat::FileNotFoundException&) {
        return {nullptr, {std::current_exception()}};
    }
    std::string syntaxError;
    auto value = _serializer->Deserialize(settings, bytes, syntaxError);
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
    plat::sys::fs::create_directories(path.parent_path());
    plat::sys::fs::write_all_atomic(path, _serializer->Serialize(settings, instance));
}

}  // namespace zarn::common
