#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/settings/settings_class.hpp"
#include "platform/base/bytes.hpp"
#include "platform/package/package_files.hpp"

namespace zarn::common {

// Turns bytes into a settings instance and back.
class ISettingsSerializer {
public:
    virtual ~ISettingsSerializer() = default;
    // Null for malformed JSON (its message in syntaxError); throws for a value that does not fit.
    virtual std::shared_ptr<void> Deserialize(const SettingsClass& settings, plat::ByteSpan bytes,
                                              std::string& syntaxError) const = 0;
    virtual std::string Serialize(const SettingsClass& settings, const void* instance) const = 0;
};

// Indented JSON, "\n" line ends, absent members read as zero, false or null.
class SettingsSerializerJson final : public ISettingsSerializer {
public:
    std::shared_ptr<void> Deserialize(const SettingsClass& settings, plat::ByteSpan bytes,
                                      std::string& syntaxError) const override;
    std::string Serialize(const SettingsClass& settings, const void* instance) const override;
};

class ISettingsReader {
public:
    virtual ~ISettingsReader() = default;
    // Reads problems are logged as warnings tagged "SettingsReader"; the result is then null.
    virtual std::shared_ptr<void> ReadSafe(const SettingsClass& settings) = 0;
    virtual bool HasContainer(const SettingsClass& settings) = 0;
};

class ISettingsReadWriter {
public:
    virtual ~ISettingsReadWriter() = default;
    virtual void Write(const SettingsClass& settings, const void* instance) = 0;
};

// Base of the readers: ReadSafe logs the errors ReadWithExceptions collects.
class SettingsReader : public ISettingsReader {
public:
    std::shared_ptr<void> ReadSafe(const SettingsClass& settings) override;
    virtual std::pair<std::shared_ptr<void>, std::vector<std::exception_ptr>> ReadWithExceptions(
        const SettingsClass& settings);
    bool HasContainer(const SettingsClass& settings) override;
};

// Settings files in a folder of the device (the persistent settings folder), which the game
// writes itself: a file larger than MaxFileBytes is refused and set aside as a corrupt one
// (plat::sys::set_aside_corrupt_file).
class SettingsReaderFiles : public SettingsReader {
public:
    static constexpr std::uint64_t MaxFileBytes = 1 << 20;

    SettingsReaderFiles(std::shared_ptr<ISettingsSerializer> serializer, std::filesystem::path path);

    bool HasContainer(const SettingsClass& settings) override;
    // Any failure to open or read, malformed JSON and a value that does not fit are returned as
    // errors naming the file (and the key).
    std::pair<std::shared_ptr<void>, std::vector<std::exception_ptr>> ReadWithExceptions(
        const SettingsClass& settings) override;

    const std::filesystem::path& Path() const { return _path; }

protected:
    std::shared_ptr<ISettingsSerializer> _serializer;
    std::filesystem::path _path;
};

// Settings files shipped inside the application package.
class SettingsReaderStreamingAssets final : public SettingsReader {
public:
    SettingsReaderStreamingAssets(std::shared_ptr<ISettingsSerializer> serializer, plat::PackageFiles shipped);

    bool HasContainer(const SettingsClass& settings) override;
    // A missing file and malformed JSON are returned as errors; other failures are raised (a
    // value that does not fit naming the file and the key).
    std::pair<std::shared_ptr<void>, std::vector<std::exception_ptr>> ReadWithExceptions(
        const SettingsClass& settings) override;

private:
    std::shared_ptr<ISettingsSerializer> _serializer;
    plat::PackageFiles _shipped;
};

// Reads and writes the same folder. Writes replace the file atomically, so a failed save never
// leaves a truncated file behind.
class SettingsWriterFiles final : public SettingsReaderFiles, public ISettingsReadWriter {
public:
    SettingsWriterFiles(std::shared_ptr<ISettingsSerializer> serializer, std::filesystem::path path);
    static std::shared_ptr<SettingsWriterFiles> Personal(const std::filesystem::path& persistentSettingsFolder);
    void Write(const SettingsClass& settings, const void* instance) override;
};

}  // namespace zarn::common
