#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "meta/storage/disk_file_system.hpp"
#include "meta/storage/forwarding_written_file.hpp"
#include "meta/storage/i_file_system.hpp"

namespace zarn::tubeway2::testing {

// Passes every call on to the disk and keeps a line for each, in order: "create <file>",
// "create-new <file>", "append <file>" (opened to append), "write <file>" (one for a run of
// writes), "truncate <file>", "flush-to-disk <file>", "close <file>", "rename <from> <to>",
// "sync-folder <folder>", "remove <file>"; reads are not shown. Paths are shown
// relative to the root, and a buffer file's random part as "~" (".profile.~.tmp").
class RecordingFileSystem final : public IFileSystem {
public:
    explicit RecordingFileSystem(std::filesystem::path root) : _root(std::move(root)) {}

    // Called with each line before the call is passed on: a test makes a call fail by throwing,
    // or ends the process there.
    std::function<void(const std::string&)> Before;

    std::vector<std::string> Operations() const {
        std::lock_guard lock(_mutex);
        return _lines;
    }
    void Forget() {
        std::lock_guard lock(_mutex);
        _lines.clear();
    }

    std::unique_ptr<IWrittenFile> Create(const std::string& path) override {
        Record("create " + Show(path));
        return Wrap(_disk->Create(path), path);
    }
    std::unique_ptr<IWrittenFile> TryCreateNew(const std::string& path) override {
        Record("create-new " + Show(path));
        return Wrap(_disk->TryCreateNew(path), path);
    }
    std::unique_ptr<IWrittenFile> OpenToAppend(const std::string& path) override {
        Record("append " + Show(path));
        return Wrap(_disk->OpenToAppend(path), path);
    }
    void Rename(const std::string& from, const std::string& to) override {
        Record("rename " + Show(from) + " " + Show(to));
        _disk->Rename(from, to);
    }
    void SyncFolder(const std::string& folder) override {
        Record("sync-folder " + Show(folder));
        _disk->SyncFolder(folder);
    }
    bool Remove(const std::string& path) override {
        Record("remove " + Show(path));
        return _disk->Remove(path);
    }

private:
    class File final : public ForwardingWrittenFile {
    public:
        File(RecordingFileSystem& owner, std::unique_ptr<IWrittenFile> inner, std::string shown)
            : ForwardingWrittenFile(std::move(inner)), _owner(owner), _shown(std::move(shown)) {}
        void write(plat::ByteSpan data) override {
            _owner.Record("write " + _shown, true);
            ForwardingWrittenFile::write(data);
        }
        void FlushToDisk() override {
            _owner.Record("flush-to-disk " + _shown);
            ForwardingWrittenFile::FlushToDisk();
        }
        void Truncate(std::int64_t length) override {
            _owner.Record("truncate " + _shown);
            ForwardingWrittenFile::Truncate(length);
        }

    protected:
        void on_close() override {
            _owner.Record("close " + _shown);
            ForwardingWrittenFile::on_close();
        }

    private:
        RecordingFileSystem& _owner;
        std::string _shown;
    };

    std::unique_ptr<IWrittenFile> Wrap(std::unique_ptr<IWrittenFile> file, const std::string& path) {
        if (!file) return nullptr;
        return std::make_unique<File>(*this, std::move(file), Show(path));
    }

    // `once`: a line equal to the last one is not repeated.
    void Record(const std::string& line, bool once = false) {
        {
            std::lock_guard lock(_mutex);
            if (!(once && !_lines.empty() && _lines.back() == line)) _lines.push_back(line);
        }
        if (Before) Before(line);
    }

    std::string Show(const std::string& path) const {
        static const std::regex random(R"(\.[a-z0-9]{8}\.[a-z0-9]{3}\.tmp$)");
        const std::string relative = std::filesystem::path(path).lexically_relative(_root).lexically_normal().string();
        return std::regex_replace(relative, random, ".~.tmp");
    }

    std::filesystem::path _root;
    std::shared_ptr<IFileSystem> _disk = DiskFileSystem();
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
};

}  // namespace zarn::tubeway2::testing
