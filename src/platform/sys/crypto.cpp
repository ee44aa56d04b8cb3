/*
 * Wraps OpenSSL's digests, ciphers and random source in types that free their contexts and turn
 * failures into exceptions. Sha1 and Aes128Ecb each own one context for their lifetime and hand it
 * over when moved, which leaves the source usable only for assignment and destruction. Aead keeps
 * just the key and makes a new context per message; seal and open share run_gcm for the setup and
 * the data, then each finishes the tag in its own way. OpenSSL failures go through throw_openssl,
 * except a failed authentication, which gets its own exception type.
 */
#include "platform/sys/crypto.hpp"

#include <algorithm>
#include <climits>
#include <string>
#include <utility>

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/base/errors.hpp"

namespace plat::sys {

namespace {

[[noreturn]] void throw_openssl(const char* what) {
    std::string message = std::string("OpenSSL: ") + what + " failed";
    // Takes the oldest queued error, usually the root cause. With an empty queue the message ends
    // after "failed".
    if (unsigned long code = ERR_get_error(); code != 0) {
        char buf[256];
        ERR_error_string_n(code, buf, sizeof buf);
        message += ": ";
        message += buf;
    }
    // OpenSSL's error queue is kept per thread; entries left in it would turn up in the message of
    // some later, unrelated failure.
    ERR_clear_error();
    throw Exception(std::move(message));
}

// One context per call: GCM keeps per-message state in it.
struct CipherContext {
    CipherContext() : ctx(EVP_CIPHER_CTX_new()) {
        if (!ctx) throw_openssl("EVP_CIPHER_CTX_new");
    }
    // Runs during unwinding too, so the context is freed when run_gcm or a tag step throws.
    ~CipherContext() { EVP_CIPHER_CTX_free(ctx); }
    CipherContext(const CipherContext&) = delete;
    CipherContext& operator=(const CipherContext&) = delete;
    EVP_CIPHER_CTX* ctx;
};

// The EVP update calls used for GCM take an int length. A span of 2147483648 bytes, one more than
// INT_MAX with a 32-bit int, is refused here instead of wrapping to a negative length.
int checked_length(std::size_t n) {
    if (n > static_cast<std::size_t>(INT_MAX)) throw ArgumentOutOfRangeException("data", "Too long for one message.");
    return static_cast<int>(n);
}

void init_sha1(EVP_MD_CTX* ctx) {
    if (EVP_DigestInit_ex(ctx, EVP_sha1(), nullptr) != 1) throw_openssl("SHA-1 init");
}

}  // namespace

Sha1Digest sha1(ByteSpan data) {
    Sha1 hash;
    hash.update(data);
    return hash.final();
}

Sha1::Sha1() : ctx_(EVP_MD_CTX_new()) {
    if (!ctx_) throw_openssl("EVP_MD_CTX_new");
    try {
        init_sha1(ctx_);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the context has
        // to be freed here.
        EVP_MD_CTX_free(ctx_);
        throw;
    }
}

Sha1::~Sha1() { EVP_MD_CTX_free(ctx_); }

// The source is left with a null context, which its destructor may pass to EVP_MD_CTX_free and
// which update and final check for.
Sha1::Sha1(Sha1&& other) noexcept : ctx_(std::exchange(other.ctx_, nullptr)) {}

Sha1& Sha1::operator=(Sha1&& other) noexcept {
    if (this != &other) {
        EVP_MD_CTX_free(ctx_);
        ctx_ = std::exchange(other.ctx_, nullptr);
    }
    return *this;
}

// Input may be split anywhere: "ab" then "c" gives the same digest as "abc" at once.
void Sha1::update(ByteSpan data) {
    if (!ctx_) throw InvalidOperationException("Sha1 used after being moved from.");
    if (data.empty()) return;
    if (EVP_DigestUpdate(ctx_, data.data(), data.size()) != 1) throw_openssl("SHA-1 update");
}

Sha1Digest Sha1::final() {
    if (!ctx_) throw InvalidOperationException("Sha1 used after being moved from.");
    Sha1Digest digest{};
    unsigned int len = 0;
    if (EVP_DigestFinal_ex(ctx_, digest.data(), &len) != 1 || len != digest.size()) throw_openssl("SHA-1 final");
    // A finalized context takes no more data until it is initialized again; this makes the object
    // ready for the next message.
    init_sha1(ctx_);
    return digest;
}

Md5Digest md5(ByteSpan data) {
    Md5Digest digest{};
    unsigned int len = 0;
    if (EVP_Digest(data.data(), data.size(), digest.data(), &len, EVP_md5(), nullptr) != 1 || len != digest.size())
        throw_openssl("MD5");
    return digest;
}

std::string base64(ByteSpan data) {
    std::string out;
    // EVP_EncodeBlock takes an int length: encode in pieces of whole 3-byte groups.
    constexpr std::size_t kPiece = 3 * 1024 * 1024;
    // Every started group of 3 bytes becomes 4 characters, and the extra 1 is for the terminating
    // NUL that EVP_EncodeBlock writes. For 4 bytes that is (4 + 2) / 3 * 4 + 1 = 9.
    out.reserve((data.size() + 2) / 3 * 4 + 1);
    // Since kPiece is a multiple of 3, only the last piece can end in padding, and the joined
    // pieces equal one encoding of the whole.
    for (std::size_t at = 0; at < data.size(); at += kPiece) {
        const std::size_t n = std::min(kPiece, data.size() - at);
        const std::size_t start = out.size();
        out.resize(start + (n + 2) / 3 * 4 + 1);
        const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data() + start), data.data() + at,
                                            static_cast<int>(n));
        if (written < 0) throw_openssl("Base64 encoding");
        // The returned count leaves out the NUL, so this trims it and the next piece starts right
        // after the last character. For 4 bytes, 9 shrinks to 8.
        out.resize(start + static_cast<std::size_t>(written));
    }
    return out;
}

std::string hex_lower(ByteSpan data) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(data.size() * 2);
    for (std::uint8_t b : data) {
        // High half first: 0xaf becomes "a", then "f".
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 0x0f]);
    }
    return out;
}

Aes128Ecb::Aes128Ecb(std::span<const std::uint8_t, 16> key) : ctx_(EVP_CIPHER_CTX_new()) {
    if (!ctx_) throw_openssl("EVP_CIPHER_CTX_new");
    if (EVP_EncryptInit_ex(ctx_, EVP_aes_128_ecb(), nullptr, key.data(), nullptr) != 1 ||
        EVP_CIPHER_CTX_set_padding(ctx_, 0) != 1) {
        // Freed by hand because the destructor will not run once this constructor throws.
        EVP_CIPHER_CTX_free(ctx_);
        ctx_ = nullptr;
        throw_openssl("AES-128 key setup");
    }
}

Aes128Ecb::~Aes128Ecb() { EVP_CIPHER_CTX_free(ctx_); }

Aes128Ecb::Aes128Ecb(Aes128Ecb&& other) noexcept : ctx_(std::exchange(other.ctx_, nullptr)) {}

Aes128Ecb& Aes128Ecb::operator=(Aes128Ecb&& other) noexcept {
    if (this != &other) {
        EVP_CIPHER_CTX_free(ctx_);
        ctx_ = std::exchange(other.ctx_, nullptr);
    }
    return *this;
}

// const protects only the pointer; OpenSSL still writes to the context behind it, so two threads
// must not share one object even through const references.
void Aes128Ecb::encrypt_block(std::span<const std::uint8_t, 16> in, std::span<std::uint8_t, 16> out) const {
    if (!ctx_) throw InvalidOperationException("Aes128Ecb used after being moved from.");
    // ECB without padding keeps nothing buffered between calls, so each block stands alone.
    int len = 0;
    if (EVP_EncryptUpdate(ctx_, out.data(), &len, in.data(), static_cast<int>(in.size())) != 1 ||
        len != static_cast<int>(out.size()))
        throw_openssl("AES-128 block encryption");
}

void secure_wipe(std::span<std::uint8_t> data) noexcept {
    if (!data.empty()) OPENSSL_cleanse(data.data(), data.size());
}

// Copies the key, so the caller may wipe its own as soon as the constructor returns.
Aead::Aead(Key key) { std::copy(key.begin(), key.end(), key_.begin()); }

Aead::~Aead() { secure_wipe(key_); }

namespace {

// Sets up one message in either direction and runs the data through; the caller finishes it.
void run_gcm(EVP_CIPHER_CTX* ctx, bool encrypt, const std::uint8_t* key, Aead::Nonce nonce, ByteSpan associated,
             ByteSpan in, std::uint8_t* out) {
    const int enc = encrypt ? 1 : 0;
    int len = 0;
    // Done in three steps because the nonce length must be set after the cipher is chosen and
    // before the nonce itself is read.
    if (EVP_CipherInit_ex(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr, enc) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(nonce.size()), nullptr) != 1 ||
        EVP_CipherInit_ex(ctx, nullptr, nullptr, key, nonce.data(), enc) != 1)
        throw_openssl("AES-256-GCM setup");
    // GCM takes the associated data before any message data. The null output marks it as
    // authenticated only, so it yields no bytes.
    if (!associated.empty() &&
        EVP_CipherUpdate(ctx, nullptr, &len, associated.data(), checked_length(associated.size())) != 1)
        throw_openssl("AES-256-GCM associated data");
    // GCM works as a stream, so the output is as long as the input. An empty message skips this
    // step, and the tag then covers the associated data alone.
    if (!in.empty() && (EVP_CipherUpdate(ctx, out, &len, in.data(), checked_length(in.size())) != 1 ||
                        static_cast<std::size_t>(len) != in.size()))
        throw_openssl("AES-256-GCM data");
}

}  // namespace

Bytes Aead::seal(Nonce nonce, ByteSpan plaintext, ByteSpan associated) const {
    CipherContext c;
    // The tag goes straight after the ciphertext: 5 bytes of plaintext give 21 bytes, with the tag
    // at offset 5.
    Bytes out(plaintext.size() + kTagSize);
    run_gcm(c.ctx, true, key_.data(), nonce, associated, plaintext, out.data());
    int len = 0;
    // Finishing adds no bytes in GCM, but it has to come first, as the tag can be read only
    // afterwards.
    if (EVP_EncryptFinal_ex(c.ctx, out.data() + plaintext.size(), &len) != 1 || len != 0 ||
        EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_GET_TAG, static_cast<int>(kTagSize), out.data() + plaintext.size()) !=
            1)
        throw_openssl("AES-256-GCM tag");
    return out;
}

Bytes Aead::open(Nonce nonce, ByteSpan sealed, ByteSpan associated) const {
    // Guards the subtraction below from wrapping around. Exactly 16 bytes is valid input: an empty
    // message whose tag is still checked.
    if (sealed.size() < kTagSize) throw CryptographicException("The sealed data is shorter than its tag.");
    const ByteSpan ciphertext = sealed.first(sealed.size() - kTagSize);
    CipherContext c;
    Bytes out(ciphertext.size());
    run_gcm(c.ctx, false, key_.data(), nonce, associated, ciphertext, out.data());
    // OpenSSL takes the expected tag through a non-const pointer but only reads it.
    std::array<std::uint8_t, kTagSize> tag{};
    std::copy(sealed.end() - static_cast<std::ptrdiff_t>(kTagSize), sealed.end(), tag.begin());
    if (EVP_CIPHER_CTX_ctrl(c.ctx, EVP_CTRL_GCM_SET_TAG, static_cast<int>(kTagSize), tag.data()) != 1)
        throw_openssl("AES-256-GCM tag");
    int len = 0;
    // The tag is compared here, after the data has already been decrypted into out, so nothing in
    // out may be returned before this succeeds.
    if (EVP_DecryptFinal_ex(c.ctx, out.data() + out.size(), &len) != 1) {
        ERR_clear_error();
        // Wipes the unauthenticated plaintext before its memory is released.
        secure_wipe(out);
        throw CryptographicException("The data failed authentication: it was changed, or sealed under another key.");
    }
    return out;
}

Bytes random_bytes(std::size_t n) {
    Bytes out(n);
    std::size_t done = 0;
    while (done < n) {
        // RAND_bytes takes an int count, so larger requests are filled in chunks of at most
        // INT_MAX. With n at 0 the loop is skipped and the result is empty.
        int chunk = static_cast<int>(std::min<std::size_t>(n - done, INT_MAX));
        if (RAND_bytes(out.data() + done, chunk) != 1) throw_openssl("RAND_bytes");
        done += static_cast<std::size_t>(chunk);
    }
    return out;
}

}  // namespace plat::sys
