#include "meta/storage/file_not_found.hpp"

#include <utility>

#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {

namespace {

// The platform's type fixes its own message; the storage reports the key or path callers expect.
class StorageFileNotFound final : public plat::FileNotFoundException {
public:
    StorageFileNotFound(std::string message, std::string path)
        : plat::FileNotFoundException(std::move(path)), _message(std::move(message)) {}
    const char* what() const noexcept override { return _message.c_str(); }

private:
    std::string _message;
};

}  // namespace

void ThrowFileNotFound(std::string message, std::string path) {
    throw StorageFileNotFound(std::move(message), std::move(path));
}

}  // namespace zarn::tubeway2
