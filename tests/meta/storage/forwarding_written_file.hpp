#pragma once

#include <memory>
#include <utility>

#include "meta/storage/i_file_system.hpp"

namespace zarn::tubeway2::testing {

// A written file that passes every call to the file it wraps, for test file systems that watch
// or spoil some of them. It cannot seek.
class ForwardingWrittenFile : public IWrittenFile {
public:
    explicit ForwardingWrittenFile(std::unique_ptr<IWrittenFile> inner) : _inner(std::move(inner)) {}

    bool can_read() const override { return _inner->can_read(); }
    bool can_write() const override { return _inner->can_write(); }
    bool can_seek() const override { return false; }
    std::size_t read(std::span<std::uint8_t> buffer) override { return _inner->read(buffer); }
    std::int64_t position() const override { return _inner->position(); }
    std::int64_t length() const override { return _inner->length(); }
    void write(plat::ByteSpan data) override { _inner->write(data); }
    void FlushToDisk() override { _inner->FlushToDisk(); }
    void Truncate(std::int64_t length) override { _inner->Truncate(length); }

protected:
    void on_close() override { _inner->close(); }

private:
    std::unique_ptr<IWrittenFile> _inner;
};

}  // namespace zarn::tubeway2::testing
