/*
 * Lets one set of loader tests run against both places translations come from, the asset catalog
 * and a package folder. A test uses Put or PutUnreadable to place files, calls MakeLoader, and
 * compares the loader's messages with the lines the source predicts. Each source turns a plain
 * name into its own key or file name in one helper, so stored files and expected messages agree.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/log/logs.hpp"
#include "localization/loaders/asset_catalog_localization_loader.hpp"
#include "localization/loaders/streaming_assets_localization_loader.hpp"
#include "platform/testing/engine_harness.hpp"
#include "support/temp_folder.hpp"

namespace zarn::localization::testing {

// Where a loader under test finds its files: the asset catalog or a package folder. Names are
// "manifest" or a culture's name in lower case.
class LoaderSource {
public:
    virtual ~LoaderSource() = default;
    virtual const char* Name() const = 0;
    virtual void Put(const std::string& name, const std::string& text) = 0;
    // Present, but not readable as text.
    virtual void PutUnreadable(const std::string& name) = 0;
    // Builds a new loader on each call. The package source passes its folder along, while the
    // catalog source passes only a log.
    virtual std::unique_ptr<ILocalizationLoader> MakeLoader() = 0;
    virtual std::string NotFoundLine(const std::string& name) const = 0;
    // Stops where the error's own text begins, so it can match only the start of a message.
    virtual std::string UnreadableLine(const std::string& name) const = 0;
    // How the loader names the file in its messages.
    virtual std::string SourceOf(const std::string& name) const = 0;

    plat::testing::EngineHarness& Harness() { return _harness; }

protected:
    plat::testing::EngineHarness _harness;
};

class CatalogSource final : public LoaderSource {
public:
    const char* Name() const override { return "catalog"; }
    void Put(const std::string& name, const std::string& text) override {
        Envelope(name, "TextAsset", "{\"text\": " + Quoted(text) + "}");
    }
    // The address exists but holds a Sprite, so the asset is found and yet is no text.
    void PutUnreadable(const std::string& name) override { Envelope(name, "Sprite", "{\"texture\": \"atlas\"}"); }
    std::unique_ptr<ILocalizationLoader> MakeLoader() override {
        return std::make_unique<AssetCatalogLocalizationLoader>(common::Logs::Localization());
    }
    std::string NotFoundLine(const std::string& name) const override {
        return "File not found in addressable assets: " + Key(name);
    }
    std::string UnreadableLine(const std::string& name) const override {
        return "Could not read file in addressable assets: " + Key(name) + ", (error was: ";
    }

private:
    // Private here but public in the base class, so it is called through a LoaderSource.
    std::string SourceOf(const std::string& name) const override { return Key(name); }
    static std::string Key(const std::string& name) { return "localization_strings_" + name; }
    // Makes a JSON string literal: {"a":1} becomes "{\"a\":1}". Only quotes and backslashes are
    // escaped, so the text must hold no raw line breaks or other control characters.
    static std::string Quoted(const std::string& text) {
        std::string out = "\"";
        for (char c : text) {
            if (c == '"' || c == '\\') out += '\\';
            out += c;
        }
        return out + "\"";
    }
    void Envelope(const std::string& name, const std::string& type, const std::string& data) {
        // Room for 32 hex digits and the terminating zero.
        char guid[33];
        // The counter goes up before use, so the first guid ends in 1 and no two entries of one
        // source share a guid.
        std::snprintf(guid, sizeof guid, "%032x", ++_count);
        _harness.catalog().add_document("{\"guid\": \"" + std::string(guid) + "\", \"address\": \"" + Key(name) +
                                            "\", \"type\": \"" + type + "\", \"data\": " + data + "}",
                                        "localization/" + name + ".json");
    }
    unsigned _count = 0;
};

class PackageSource final : public LoaderSource {
public:
    const char* Name() const override { return "package"; }
    void Put(const std::string& name, const std::string& text) override {
        // Binary mode writes the bytes unchanged, and the unnamed stream closes the file before a
        // loader opens it.
        std::ofstream(_folder / File(name), std::ios::binary) << text;
    }
    // Reading it fails with an I/O error, whoever runs the test.
    void PutUnreadable(const std::string& name) override {
        // The link leads to the process's own memory, where a read at offset 0 hits an unmapped
        // address. Removing read permission would not stop a root user. Creating the link throws
        // if the name is already taken, so do not Put the same name first.
        std::filesystem::create_symlink("/proc/self/mem", _folder / File(name));
    }
    std::unique_ptr<ILocalizationLoader> MakeLoader() override {
        return std::make_unique<StreamingAssetsLocalizationLoader>(common::Logs::Localization(),
                                                                   plat::PackageFiles(_folder.path()));
    }
    std::string NotFoundLine(const std::string& name) const override {
        return "File not found in streaming assets: " + File(name);
    }
    std::string UnreadableLine(const std::string& name) const override {
        return "Could not read file in streaming assets: " + File(name) + ", (error was: ";
    }

private:
    std::string SourceOf(const std::string& name) const override { return File(name); }
    // The single place that maps a name to its file: "manifest" becomes "manifest.json".
    static std::string File(const std::string& name) { return name + ".json"; }
    zarn::testing::TempFolder _folder;
};

}  // namespace zarn::localization::testing
