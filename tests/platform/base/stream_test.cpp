/*
 * Drives an in-memory stream through writing, seeking, reading and closing, and checks which
 * exception each refused call throws.
 */
#include "platform/base/stream.hpp"

#include <gtest/gtest.h>

#include "platform/base/errors.hpp"

namespace plat {
namespace {

TEST(MemoryStream, WritesReadsAndSeeks) {
    MemoryStream s;
    s.write(as_bytes("hello world"));
    EXPECT_EQ(s.length(), 11);
    // Five back from the end of 11 is position 6, the start of "world".
    s.seek(-5, SeekOrigin::End);
    std::uint8_t buf[16];
    const std::size_t n = s.read(buf);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buf), n), "world");
    EXPECT_EQ(s.read(buf), 0u) << "0 marks the end";
    s.set_position(0);
    // Writing inside the data overwrites in place, so the other ten bytes and the length stay.
    s.write(as_bytes("J"));
    s.set_position(0);
    const Bytes all = s.read_to_end();
    EXPECT_EQ(std::string(all.begin(), all.end()), "Jello world");
    EXPECT_THROW(s.seek(-1, SeekOrigin::Begin), IOException);
}

TEST(MemoryStream, ClosingTwiceIsHarmlessAndUseAfterCloseFails) {
    MemoryStream s(Bytes{1, 2, 3}, false);
    EXPECT_FALSE(s.can_write());
    EXPECT_THROW(s.write(as_bytes("x")), NotSupportedException);
    s.close();
    s.close();
    EXPECT_TRUE(s.is_closed());
    EXPECT_FALSE(s.can_read());
    std::uint8_t buf[1];
    // A closed stream throws another type than a read-only one does on a write.
    EXPECT_THROW(s.read(buf), InvalidOperationException);
}

}  // namespace
}  // namespace plat
