/*
 * Wraps a C stream so that errors in opening, writing and closing become exceptions; the
 * destructor closes a stream left open but reports nothing, so Close must be called to learn of a
 * late failure.
 */
#include "output_file.hpp"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace zarn::app {

OutputFile::OutputFile(std::string what, std::filesystem::path path) : _what(std::move(what)), _path(std::move(path)) {
    _file = std::fopen(_path.c_str(), "w");
    if (!_file) Fail(errno);
}

OutputFile::~OutputFile() {
    if (_file) std::fclose(_file);
}

void OutputFile::Write(std::string_view text) {
    if (!_file) return;
    if (std::fwrite(text.data(), 1, text.size(), _file) != text.size()) Fail(errno);
}

void OutputFile::Close() {
    if (!_file) return;
    std::FILE* file = _file;
    // Cleared before anything can throw, so that the destructor does not close the stream a second
    // time.
    _file = nullptr;
    const bool flushed = std::fflush(file) == 0 && !std::ferror(file);
    // Saved now because fclose may overwrite errno.
    const int error = errno;
    const bool closed = std::fclose(file) == 0;
    if (!flushed) Fail(error);
    if (!closed) Fail(errno);
}

void OutputFile::Fail(int error) const {
    throw std::runtime_error("cannot write " + _what + " \"" + _path.string() + "\": " + std::strerror(error));
}

}  // namespace zarn::app
