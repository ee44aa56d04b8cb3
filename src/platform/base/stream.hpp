#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/base/bytes.hpp"

namespace plat {

enum class SeekOrigin { Begin, Current, End };

// A sequence of bytes that can be read, written and (sometimes) positioned. Operations a stream
// cannot do throw NotSupportedException; any use after close throws InvalidOperationException.
class Stream {
public:
    virtual ~Stream() = default;
    Stream() = default;
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    virtual bool can_read() const = 0;
    virtual bool can_write() const = 0;
    virtual bool can_seek() const = 0;

    // Reads up to buffer.size() bytes; returns 0 only at the end.
    virtual std::size_t read(std::span<std::uint8_t> buffer);
    virtual void write(ByteSpan data);
    virtual std::int64_t seek(std::int64_t offset, SeekOrigin origin);
    virtual std::int64_t position() const;
    virtual void set_position(std::int64_t position) { seek(position, SeekOrigin::Begin); }
    virtual std::int64_t length() const;
    virtual void flush() {}
    // Closing twice is harmless.
    void close();
    bool is_closed() const { return closed_; }

    Bytes read_to_end();

protected:
    virtual void on_close() {}
    void throw_if_closed() const;

private:
    bool closed_ = false;
};

class MemoryStream final : public Stream {
public:
    MemoryStream() = default;
    explicit MemoryStream(Bytes initial, bool writable = true);

    bool can_read() const override { return !is_closed(); }
    bool can_write() const override { return !is_closed() && writable_; }
    bool can_seek() const override { return !is_closed(); }

    std::size_t read(std::span<std::uint8_t> buffer) override;
    void write(ByteSpan data) override;
    std::int64_t seek(std::int64_t offset, SeekOrigin origin) override;
    std::int64_t position() const override;
    std::int64_t length() const override;

    const Bytes& bytes() const { return data_; }

private:
    Bytes data_;
    std::size_t pos_ = 0;
    bool writable_ = true;
};

}  // namespace plat
