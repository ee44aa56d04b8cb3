/*
 * Makes a P-256 key and an X.509 certificate signed by that same key with OpenSSL, then writes
 * both as PEM files. The key comes first, as the certificate carries its public half; the
 * extensions go in before signing because the signature covers them. Checked failures end in
 * fail(), and the owning pointers release the OpenSSL objects as the exception leaves.
 */
#include "platform/testing/loopback/test_certificate.hpp"

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>

#include "platform/base/errors.hpp"

namespace plat::testing {

namespace {

// One deleter with an overload per type, so Owned<T> frees with the function that matches T.
struct Free {
    void operator()(EVP_PKEY* p) const { EVP_PKEY_free(p); }
    void operator()(X509* p) const { X509_free(p); }
    void operator()(X509_EXTENSION* p) const { X509_EXTENSION_free(p); }
    void operator()(BIGNUM* p) const { BN_free(p); }
    void operator()(std::FILE* p) const { std::fclose(p); }
};
template <class T>
using Owned = std::unique_ptr<T, Free>;

[[noreturn]] void fail(const std::string& what) { throw IOException("Test certificate: " + what); }

void add_extension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate is both issuer and subject here. The "hash" key identifier is computed from
    // its public key, which must already be set.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    Owned<X509_EXTENSION> ext(X509V3_EXT_conf_nid(nullptr, &ctx, nid, value));
    // X509_add_ext stores a copy, so ext is still freed here; -1 appends it.
    if (!ext || X509_add_ext(cert, ext.get(), -1) != 1) fail(std::string("could not add ") + OBJ_nid2sn(nid));
}

template <class Write>
void write_pem(const std::filesystem::path& path, Write&& write) {
    Owned<std::FILE> file(std::fopen(path.c_str(), "wb"));
    if (!file || write(file.get()) != 1) fail("could not write " + path.string());
}

}  // namespace

TestCertificate::TestCertificate(const std::filesystem::path& folder, const std::string& name)
    : certificate_(folder / (name + ".cert.pem")), key_(folder / (name + ".key.pem")) {
    Owned<EVP_PKEY> key(EVP_EC_gen("P-256"));
    if (!key) fail("could not make a key");

    Owned<X509> cert(X509_new());
    if (!cert) fail("could not make a certificate");
    // The field counts from zero: 2 means version 3, which extensions require.
    X509_set_version(cert.get(), 2);
    // A random serial: two certificates of one test must not look alike to a TLS session cache.
    Owned<BIGNUM> serial(BN_new());
    // At most 63 bits, so the serial fits in eight bytes as a positive number.
    if (!serial || BN_rand(serial.get(), 63, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) != 1 ||
        !BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(cert.get())))
        fail("could not make a serial number");
    // Starting an hour back tolerates a clock that runs slightly behind.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60L * 60);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24L * 60 * 60);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* subject = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(cert.get(), subject);
    add_extension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    add_extension(cert.get(), NID_key_usage, "critical,digitalSignature,keyCertSign");
    add_extension(cert.get(), NID_ext_key_usage, "serverAuth");
    // Clients connecting by IP address check it against this entry.
    add_extension(cert.get(), NID_subject_alt_name, "IP:127.0.0.1");
    add_extension(cert.get(), NID_subject_key_identifier, "hash");
    if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) fail("could not sign the certificate");

    // No cipher is given, so the key is written unencrypted and loads without a password.
    write_pem(key_,
              [&](std::FILE* f) { return PEM_write_PrivateKey(f, key.get(), nullptr, nullptr, 0, nullptr, nullptr); });
    write_pem(certificate_, [&](std::FILE* f) { return PEM_write_X509(f, cert.get()); });
}

}  // namespace plat::testing
