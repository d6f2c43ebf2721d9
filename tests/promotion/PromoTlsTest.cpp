// https against the local server with a certificate made for the test: verified as the client
// always verifies, refused while nothing vouches for it, accepted once the test trusts it.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>

#include "helpers/HeadlessFixture.h"
#include "platform/services/HttpClient.h"
#include "promotion/HttpPostAndGet.h"
#include "promotion/PromoRequests.h"
#include "promotion/PromoServerRun.h"

namespace fs = std::filesystem;
using namespace seaside;
using seatest::PromoServerRun;

namespace {

/// Writes a fresh self-signed certificate for 127.0.0.1 and its key as PEM files.
bool MakeCertificate(const fs::path& cert, const fs::path& key) {
    EVP_PKEY* pkey = EVP_EC_gen("P-256");
    X509* x = X509_new();
    bool ok = pkey && x;
    if (ok) {
        // The version is counted from zero, so 2 means X.509 v3, which the extensions below
        // require.
        X509_set_version(x, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
        // Valid from a minute ago for one hour, so a small clock difference does not make it look
        // not yet valid.
        X509_gmtime_adj(X509_getm_notBefore(x), -60);
        X509_gmtime_adj(X509_getm_notAfter(x), 3600);
        X509_set_pubkey(x, pkey);
        X509_NAME* name = X509_get_subject_name(x);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1,
                                   -1, 0);
        // Issuer and subject are the same name, which makes the certificate self-signed.
        X509_set_issuer_name(x, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, x, x, nullptr, nullptr, 0);
        // The client connects to an IP address, so that address must be listed as an alternative
        // name. CA:TRUE lets the certificate serve as its own trust anchor.
        for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"},
                                  std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
            ok = ok && ext && X509_add_ext(x, ext, -1);
            // X509_add_ext stores a copy, so the extension is freed in each pass, whether or not
            // it was added.
            X509_EXTENSION_free(ext);
        }
        // Signing comes last because the signature covers all the fields and extensions set above.
        ok = ok && X509_sign(x, pkey, EVP_sha256()) > 0;
    }
    if (ok) {
        FILE* f = std::fopen(cert.c_str(), "w");
        ok = f && PEM_write_X509(f, x);
        if (f) std::fclose(f);
        f = std::fopen(key.c_str(), "w");
        // Without a cipher the key is written unencrypted, so the server can load it without a
        // passphrase.
        ok = ok && f && PEM_write_PrivateKey(f, pkey, nullptr, nullptr, 0, nullptr, nullptr);
        if (f) std::fclose(f);
    }
    // Both free functions accept null, so this single exit also serves a failed allocation.
    X509_free(x);
    EVP_PKEY_free(pkey);
    return ok;
}

class PromoTlsTest : public seatest::HeadlessFixture {
  protected:
    PromoServerRun server;
};

TEST_F(PromoTlsTest, TheCertificateIsVerified) {
    // The process id keeps test runs going on side by side out of each other's files.
    const fs::path dir = fs::temp_directory_path() / ("seaside-tls-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    ASSERT_TRUE(MakeCertificate(dir / "cert.pem", dir / "key.pem"));
    server.Server().Stop();
    ASSERT_GT(server.Server().Start(0, (dir / "cert.pem").string(), (dir / "key.pem").string()), 0);
    // The URL is built from the restarted server because PromotionServers still holds the plain
    // http address and the old port.
    const std::string url = server.Server().BaseUrl() + PromoRequests::Path(IntlEndpoint::AppList);
    ASSERT_EQ(url.rfind("https://127.0.0.1:", 0), 0u);

    // Each call starts with an empty result, so the second request cannot inherit anything from
    // the refused one.
    auto post = [&] {
        sea::HttpResult got;
        bool done = false;
        HttpPostAndGet::HttpPost(url, PromoRequests::Fields(IntlEndpoint::AppList, {}, "2"), {},
                                 [&](const sea::HttpResult& r) {
                                     got = r;
                                     done = true;
                                 });
        EXPECT_TRUE(PromoServerRun::StepUntil(*this, [&] { return done; }));
        return got;
    };
    // Nothing vouches for the certificate: refused, nothing read.
    sea::HttpResult refused = post();
    EXPECT_EQ(refused.status, 0);
    EXPECT_TRUE(refused.body.empty());
    EXPECT_FALSE(refused.error.empty());

    // Trusted: the same request goes through.
    sea::HttpClient::Instance().TextOptions().caFile = (dir / "cert.pem").string();
    // caFile is part of the text options, which PromoServerRun saved before the test and puts back
    // in its destructor, so the trust ends with the test.
    sea::HttpResult trusted = post();
    EXPECT_EQ(trusted.status, 200) << trusted.error;
    nlohmann::json doc;
    std::string why;
    EXPECT_TRUE(PromoRequests::Accept(trusted.body, false, doc, why)) << why;
    // Two requests were posted but only one was counted: the first ended in the TLS handshake,
    // before any HTTP was sent.
    EXPECT_EQ(server.Server().HitCount("/v1/api/appList"), 1u);
    fs::remove_all(dir);
}

}  // namespace
