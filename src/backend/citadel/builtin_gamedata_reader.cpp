#include "backend/citadel/builtin_gamedata_reader.hpp"

#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "backend/citadel/sha1_hasher.hpp"
#include "backend/citadel/validated.hpp"
#include "backend/model/citadel/citadel_exception.hpp"
#include "backend/model/citadel/citadel_names.hpp"
#include "meta/storage/paths.hpp"
#include "platform/async/functions.hpp"
#include "platform/base/errors.hpp"

namespace zarn::citadel {

using plat::async::CancellationToken;
using plat::async::Task;

namespace {

constexpr const char* kManifest = "manifest.json";

// Reads the rest of the stream through a SHA-1 pass-through, keeping the bytes when asked.
std::string HashThrough(plat::Stream& stream, plat::Bytes* keep) {
    SHA1Hasher hasher(stream);
    std::vector<std::uint8_t> buffer(Validated::kBufferSize);
    while (const std::size_t count = hasher.read(buffer))
        if (keep) keep->insert(keep->end(), buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(count));
    return hasher.Hash();
}

}  // namespace

struct BuiltinGamedataReader::Core {
    Core(common::Log logger, plat::PackageFiles package) : Logger(std::move(logger)), Package(std::move(package)) {}

    common::Log Logger;
    plat::PackageFiles Package;
    std::once_flag Loaded;
    std::optional<plat::Bytes> ManifestRaw;  // none when the package has no manifest
    std::string ManifestHash;

    // The file, or none when it is missing or cannot be opened (then logged).
    std::unique_ptr<plat::Stream> TryLoad(const std::string& path) const {
        try {
            return Package.open(path);
        } catch (const plat::FileNotFoundException&) {
        } catch (...) {
            Logger.Exception(std::current_exception());
        }
        return nullptr;
    }

    void EnsureLoaded() {
        std::call_once(Loaded, [this] {
            const std::unique_ptr<plat::Stream> file = TryLoad(kManifest);
            if (!file) return;
            plat::Bytes bytes;
            ManifestHash = HashThrough(*file, &bytes);
            ManifestRaw = std::move(bytes);
            file->close();
        });
    }

    std::string ReadManifestKey() {
        EnsureLoaded();
        if (!ManifestRaw) throw NotfoundException("No built-in gamedata available");
        return ManifestHash;
    }

    std::unique_ptr<plat::Stream> ReadManifest(const GamedataIdentifier& identifier) {
        EnsureLoaded();
        if (!ManifestRaw || identifier.Key != ManifestHash)
            throw NotfoundException("Built-in manifest hash mismatch, expected " + identifier.Key + ", got " +
                                    ManifestHash);
        return std::make_unique<plat::MemoryStream>(*ManifestRaw, false);
    }

    std::unique_ptr<plat::Stream> ReadObject(const GamedataObjectIdentifier& identifier) {
        EnsureLoaded();
        const std::string path = PackageFileName(identifier.File);
        std::unique_ptr<plat::Stream> file = TryLoad(path);
        if (!file) throw NotfoundException("Built-in gamedata object not found at path: " + path);
        const std::string hash = HashThrough(*file, nullptr);
        file->seek(0, plat::SeekOrigin::Begin);
        if (hash != identifier.Hash) {
            file->close();
            throw NotfoundException("Built-in gamedata object hash mismatch at path: " + path + ", expected " +
                                    identifier.Hash + ", got " + hash);
        }
        return file;
    }
};

BuiltinGamedataReader::BuiltinGamedataReader(common::Log logger, plat::PackageFiles package)
    : _core(std::make_shared<Core>(std::move(logger), std::move(package))) {}

std::string BuiltinGamedataReader::PackageFileName(const std::string& file) {
    CitadelNames::ThrowIfNotFileName("Gamedata object file", file);
    std::string name = tubeway2::Paths::Filename(file);
    for (char& c : name)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return name;
}

Task<std::string> BuiltinGamedataReader::ReadManifestKey(CancellationToken token) {
    return plat::async::run_now([&] { return _core->ReadManifestKey(); }, std::move(token));
}

Task<std::unique_ptr<plat::Stream>> BuiltinGamedataReader::ReadManifest(GamedataIdentifier identifier,
                                                                        CancellationToken token) {
    return plat::async::run_now([&] { return _core->ReadManifest(identifier); }, std::move(token));
}

Task<std::unique_ptr<plat::Stream>> BuiltinGamedataReader::ReadObject(GamedataObjectIdentifier identifier,
                                                                      CancellationToken token) {
    return plat::async::run_now([&] { return _core->ReadObject(identifier); }, std::move(token));
}

}  // namespace zarn::citadel
