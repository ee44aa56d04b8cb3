/*
 * Builds a gamedata client whose configured hosts all point at the loopback service and whose
 * package and data live under the test's temp folder. MakeSet writes a set to disk and records the
 * hashes it is known by; Ship copies such a set into the package, and ShipClientManifest puts a
 * client manifest beside it. A test arranges those files, calls Build, and drives the returned
 * tasks with Await or Outcome, which run frames of the shared runtime. Files then shows what ended
 * up in the data folder.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "backend/citadel/default_citadel_builder.hpp"
#include "backend/citadel/default_citadel_settings.hpp"
#include "backend/model/citadel/gamedata_manifest.hpp"
#include "citadel_fixtures.hpp"
#include "core/log/logs.hpp"
#include "loopback_gamedata_service.hpp"
#include "platform/base/errors.hpp"
#include "platform/base/type_name.hpp"

// The gamedata-service client against the loopback service, over a temp data folder and a temp
// package: sets made on the fly, the shipped ones copied into the package.
namespace zarn::citadel::testing {

// A gamedata set written into a folder as the service and the package lay it out.
struct MadeSet {
    std::filesystem::path Folder;
    // SHA-1 of ManifestText in lowercase hex. It changes whenever an object's content does,
    // because the manifest lists each object's hash.
    std::string Key;
    std::string ManifestText;
    std::map<std::string, std::string> Objects;  // name -> content
    GamedataIdentifier Identifier() const { return {"dasher", Key}; }
    std::string ObjectHash(const std::string& name) const { return Sha1Of(Objects.at(name)); }
    GamedataObjectIdentifier Object(const std::string& name) const {
        return {Identifier(), name, name + ".json", ObjectHash(name)};
    }
};

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps the bytes on disk equal to the text in memory, which the hashes are taken
    // from; with line-ending translation they could differ.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Objects' files are "<name>.json"; the manifest lists them in name order.
inline MadeSet MakeSet(const std::filesystem::path& folder, const std::string& version,
                       const std::map<std::string, std::string>& objects, const std::string& variant = "") {
    std::string manifest = R"({"game":"dasher","spec":"1","version":")" + version + R"(","variant":")" + variant +
                           R"(","experiment":"","objects":{)";
    bool first = true;
    for (const auto& [name, content] : objects) {
        WriteText(folder / (name + ".json"), content);
        // For alpha with content [1] this appends "alpha":{"filename":"alpha.json","key":"..."},
        // the key being the SHA-1 of [1]. Names go in unescaped, so they must need no JSON
        // escaping.
        manifest += std::string(first ? "" : ",") + "\"" + name + R"(":{"filename":")" + name + R"(.json","key":")" +
                    Sha1Of(content) + "\"}";
        first = false;
    }
    manifest += "}}";
    WriteText(folder / "manifest.json", manifest);
    return MadeSet{folder, Sha1Of(manifest), manifest, objects};
}

// "ok" or "<failure type>: <message>".
template <class T>
std::string Outcome(plat::async::Runtime& runtime, const plat::async::Task<T>& task) {
    // Checked first because only an ended task has an outcome to tell; Finish gives up after 20
    // seconds by default.
    if (!Finish(runtime, task)) return "still running";
    if (!task.is_succeeded()) return plat::type_name_of(task.exception()) + ": " + plat::message_of(task.exception());
    return "ok";
}

class CitadelClientTest : public LoopbackGamedataTest {
protected:
    const std::filesystem::path package = folder / "package";
    const std::filesystem::path data = folder / "data";
    // The shipped set and a newer one the service offers.
    MadeSet shipped = MakeSet(folder / "sets" / "shipped", "1", {{"alpha", "[1]"}, {"beta", "[2]"}});
    // Every object differs from the shipped set: alpha and beta have new content and gamma is new,
    // so no object hash is common to the two.
    MadeSet served = MakeSet(folder / "sets" / "served", "2", {{"alpha", "[10]"}, {"beta", "[20]"}, {"gamma", "[30]"}});

    CitadelClientTest() {
        std::filesystem::create_directories(data);
        Ship(shipped);
        ShipClientManifest(ClientManifestText("shipped"));
    }

    void Ship(const MadeSet& set) {
        const std::filesystem::path into = package / "citadel" / "gamedata";
        // The old set goes first: copy_file fails when the target exists, and objects the new set
        // lacks would otherwise stay behind.
        std::filesystem::remove_all(into);
        std::filesystem::create_directories(into);
        for (const auto& entry : std::filesystem::directory_iterator(set.Folder))
            std::filesystem::copy_file(entry.path(), into / entry.path().filename());
    }
    void ShipClientManifest(const std::string& text) {
        WriteText(package / "citadel" / "client" / "manifest.json", text);
    }

    // A valid client manifest for the service's client; `gamedata` empty leaves the key out.
    std::string ClientManifestText(const std::string& marker, const std::string& gamedata = "") const {
        const auto& c = service.client();
        std::string text = R"({"game":")" + c.Game + R"(","secret":")" + c.Secret + R"(","version":")" + c.Version +
                           R"(","platform":")" + c.Platform + R"(","lifecycle":"production",)";
        // The comma comes with the optional key, so metadata follows correctly whether or not it
        // is written.
        if (!gamedata.empty()) text += R"("gamedata":")" + gamedata + R"(",)";
        text += R"("metadata":{"marker":")" + marker + R"("}})";
        return text;
    }

    DefaultCitadelSettings Settings() const {
        DefaultCitadelSettings settings = DefaultCitadelSettings::Defaults(service.client().Version);
        settings.Game = service.client().Game;
        settings.Secret = service.client().Secret;
        settings.HostnameManifests = service.Host();
        settings.HostnameGamedata = service.Host();
        settings.HostnameGamedataReferences = service.Host();
        return settings;
    }

    std::shared_ptr<DefaultCitadelService> Build(const DefaultCitadelSettings& settings) {
        // The service gets its own copy of the settings, so a test can change its copy and build
        // another service over the same folders.
        return DefaultCitadelBuilder::FromSettings(std::make_shared<DefaultCitadelSettings>(settings),
                                                   common::Logs::Citadel(), service.Requester(),
                                                   {data, plat::PackageFiles(package)});
    }
    std::shared_ptr<DefaultCitadelService> Build() { return Build(Settings()); }

    template <class T>
    T Await(plat::async::Task<T> task) {
        EXPECT_TRUE(Finish(runtime, task)) << "the task did not end";
        return std::move(task).result();
    }
    template <class T>
    std::string Outcome(const plat::async::Task<T>& task) {
        // The qualified name is needed: a plain Outcome would find this member, which hides the
        // namespace's function.
        return testing::Outcome(runtime, task);
    }

    // The files of a folder below the data folder's "citadel", by name.
    std::vector<std::string> Files(const std::string& below) const {
        std::vector<std::string> names;
        const std::filesystem::path at = data / "citadel" / below;
        // A folder not created yet counts as empty, since iterating a missing one would throw.
        if (!std::filesystem::exists(at)) return names;
        for (const auto& entry : std::filesystem::directory_iterator(at))
            if (entry.is_regular_file() && entry.path().filename().string()[0] != '.')
                names.push_back(entry.path().filename().string());
        // Directory order is unspecified, so sorting is what lets tests compare against a fixed
        // list.
        std::sort(names.begin(), names.end());
        return names;
    }
};

}  // namespace zarn::citadel::testing
