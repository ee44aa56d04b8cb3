#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "platform/base/bytes.hpp"
#include "platform/sys/fs.hpp"

namespace zarn::bench {

// A fresh folder under the system temp folder, removed at the end.
class TempFolder {
public:
    explicit TempFolder(const std::string& prefix)
        : _path(std::filesystem::temp_directory_path() / (prefix + plat::sys::fs::random_file_name())) {
        std::filesystem::create_directories(_path);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// The least a durable replace of a file takes, by hand: open, write, fsync, rename, fsync of the
// folder. The yardstick of the storages' transactional writes.
inline void BareDurableSave(const std::filesystem::path& folder, const plat::Bytes& data) {
    const std::string temp = (folder / "bare.tmp").string();
    const std::string target = (folder / "bare").string();
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::write(fd, data.data(), data.size()) != static_cast<ssize_t>(data.size()) || ::fsync(fd) != 0)
        std::abort();
    ::close(fd);
    if (::rename(temp.c_str(), target.c_str()) != 0) std::abort();
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || ::fsync(dir) != 0) std::abort();
    ::close(dir);
}

}  // namespace zarn::bench
