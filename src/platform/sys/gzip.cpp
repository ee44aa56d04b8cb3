/*
 * Compresses and decompresses whole buffers in memory through zlib's streaming calls. Both
 * directions run the same kind of loop: hand over more input once the last piece is used up, make
 * room when the output is full, call zlib, count what it produced, and stop at Z_STREAM_END.
 * gunzip also enforces a limit on the output and accepts exactly one complete gzip stream.
 */
#include "platform/sys/gzip.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <new>
#include <string>

#include <zlib.h>

#include "platform/base/errors.hpp"

namespace plat::sys {

namespace {

constexpr int kGzipWindowBits = 15 + 16;  // 32 KiB window, gzip wrapper instead of zlib's
constexpr std::size_t kChunk = std::size_t{64} << 10;

// zlib counts in uInt; feed larger buffers piecewise.
uInt clamp_uint(std::size_t n) { return static_cast<uInt>(std::min<std::size_t>(n, UINT_MAX)); }

std::string zmsg(const z_stream& zs, int rc) {
    if (zs.msg) return zs.msg;
    return "zlib error " + std::to_string(rc);
}

// Frees zlib's state on every way out, exceptions from a growing buffer included. It is set up
// only after a successful init, and the z_stream must outlive it.
struct DeflateGuard {
    z_stream* zs;
    ~DeflateGuard() { deflateEnd(zs); }
};

struct InflateGuard {
    z_stream* zs;
    ~InflateGuard() { inflateEnd(zs); }
};

}  // namespace

Bytes gzip(ByteSpan data, int level) {
    if (level < -1 || level > 9)
        throw ArgumentOutOfRangeException("level", "Compression level must be between -1 and 9.");

    z_stream zs{};
    int rc = deflateInit2(&zs, level, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY);
    if (rc == Z_MEM_ERROR) throw std::bad_alloc();
    if (rc != Z_OK) throw Exception("gzip: could not start compression: " + zmsg(zs, rc));
    DeflateGuard guard{&zs};

    Bytes out;
    // deflateBound normally leaves enough room for the whole result. Input above UINT_MAX bytes is
    // counted only up to that value, and the loop grows the buffer if needed.
    out.resize(deflateBound(&zs, clamp_uint(data.size())));
    std::size_t in_pos = 0;
    std::size_t out_pos = 0;
    for (;;) {
        if (zs.avail_in == 0 && in_pos < data.size()) {
            zs.next_in = const_cast<Bytef*>(data.data() + in_pos);
            zs.avail_in = clamp_uint(data.size() - in_pos);
            in_pos += zs.avail_in;
        }
        if (out_pos == out.size()) out.resize(out.size() + std::max(kChunk, out.size() / 2));
        zs.next_out = out.data() + out_pos;
        zs.avail_out = clamp_uint(out.size() - out_pos);
        const uInt before = zs.avail_out;
        // in_pos counts bytes handed to zlib, not bytes used, so Z_FINISH starts with the last
        // piece and stays on. Empty input finishes at once and still gives a valid gzip stream.
        rc = deflate(&zs, in_pos == data.size() ? Z_FINISH : Z_NO_FLUSH);
        out_pos += before - zs.avail_out;
        if (rc == Z_STREAM_END) break;
        // Z_BUF_ERROR only means that this call could make no progress; the next turn offers more
        // room or input.
        if (rc != Z_OK && rc != Z_BUF_ERROR) throw Exception("gzip: compression failed: " + zmsg(zs, rc));
    }
    out.resize(out_pos);
    return out;
}

Bytes gunzip(ByteSpan data, std::size_t max_output) {
    z_stream zs{};
    int rc = inflateInit2(&zs, kGzipWindowBits);
    if (rc == Z_MEM_ERROR) throw std::bad_alloc();
    if (rc != Z_OK) throw Exception("gunzip: could not start decompression: " + zmsg(zs, rc));
    InflateGuard guard{&zs};

    Bytes out;
    std::size_t in_pos = 0;
    std::size_t out_pos = 0;
    // One byte of room past the limit tells "exactly at the limit" from "over it".
    const std::size_t cap = max_output == SIZE_MAX ? max_output : max_output + 1;
    for (;;) {
        if (zs.avail_in == 0 && in_pos < data.size()) {
            zs.next_in = const_cast<Bytef*>(data.data() + in_pos);
            zs.avail_in = clamp_uint(data.size() - in_pos);
            in_pos += zs.avail_in;
        }
        if (out_pos == out.size()) {
            // The buffer doubles until it reaches twice the input size, then grows by that amount:
            // 1 MiB of input goes from 64 KiB up to 2 MiB, then 4, then 6.
            std::size_t grow = std::max(kChunk, std::min(out.size(), data.size() * 2));
            out.resize(std::min(cap, out.size() + grow));
            // With a limit of 100 the buffer stops at 101 bytes. Output of exactly 100 never fills
            // it, so a full buffer that cannot grow proves the limit was passed.
            if (out_pos == out.size()) {
                throw FormatException("gunzip: decompressed data exceeds the limit of " + std::to_string(max_output) +
                                      " bytes");
            }
        }
        zs.next_out = out.data() + out_pos;
        zs.avail_out = clamp_uint(out.size() - out_pos);
        const uInt before_out = zs.avail_out;
        const uInt before_in = zs.avail_in;
        rc = inflate(&zs, Z_NO_FLUSH);
        out_pos += before_out - zs.avail_out;
        if (rc == Z_STREAM_END) break;
        if (rc == Z_DATA_ERROR || rc == Z_NEED_DICT)
            throw FormatException("gunzip: corrupt gzip data: " + zmsg(zs, rc));
        if (rc == Z_MEM_ERROR) throw std::bad_alloc();
        if (rc != Z_OK && rc != Z_BUF_ERROR) throw Exception("gunzip: decompression failed: " + zmsg(zs, rc));
        const bool progressed = zs.avail_in != before_in || zs.avail_out != before_out;
        // No progress with all input used means the end marker is missing. Empty input ends here
        // too.
        if (!progressed && zs.avail_in == 0 && in_pos == data.size())
            throw FormatException("gunzip: gzip data is truncated");
    }
    if (out_pos > max_output)
        throw FormatException("gunzip: decompressed data exceeds the limit of " + std::to_string(max_output) +
                              " bytes");
    // A second gzip stream appended to the first counts as extra data as well.
    if (zs.avail_in != 0 || in_pos != data.size())
        throw FormatException("gunzip: unexpected data after the end of the gzip stream");
    out.resize(out_pos);
    return out;
}

}  // namespace plat::sys
