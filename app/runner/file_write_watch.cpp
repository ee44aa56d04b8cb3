/*
 * Detects a write by comparing the file stamp noted at construction with a fresh one taken at each
 * call of Written.
 */
#include "file_write_watch.hpp"

namespace zarn::app {

FileWriteWatch::FileWriteWatch(std::filesystem::path path)
    : _path(std::move(path)), _before(plat::sys::fs::stamp(_path)) {}

bool FileWriteWatch::Written() const {
    const std::optional<plat::sys::fs::FileStamp> now = plat::sys::fs::stamp(_path);
    if (!now) return false;
    if (!_before) return true;
    // Device and inode tell a file replaced by another, even one of equal size.
    return now->device != _before->device || now->inode != _before->inode || now->size != _before->size ||
           now->modified_ns != _before->modified_ns || now->changed_ns != _before->changed_ns;
}

}  // namespace zarn::app
