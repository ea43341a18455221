// The game server offers TLS with a certificate made here; the client verifies it against the authority it
// is given and the address it dials, and a client that does not trust it, or speaks plain TCP, gets nowhere.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include "realtime/v2_realtime_records.h"
#include "server/game/game_server.h"
#include "tests/server/game_server/raw_game_client.h"

namespace Quendra {
namespace {

using Rsp = V2ClientRpcCode;
using Op = V2ServerRpcCode;
namespace fs = std::filesystem;
// The server gets this as its expected token and the clients present the same string, so
// authentication itself cannot be why a connection fails here.
constexpr const char* kToken = "token-hash";

// Holds the paths of the two PEM files, not their contents.
struct Pem {
    std::string Certificate, Key;
};

// A self-signed certificate for 127.0.0.1 and its key, as PEM files named `name` in `folder`.
Pem MakeCertificate(const fs::path& folder, const std::string& name) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), X509_free);
    EXPECT_TRUE(key && cert);
    // The version field counts from zero, so 2 means X.509 v3, the version that allows the
    // extensions added below.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    // Valid from a minute ago until an hour from now, so a check made right after creation falls
    // well inside the period.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
    X509_set_pubkey(cert.get(), key.get());
    X509_NAME* subject = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(name.c_str()), -1,
                               -1, 0);
    // Issuer equal to subject makes the certificate self-signed. The name is copied, so the
    // subject has to be complete before this call.
    X509_set_issuer_name(cert.get(), subject);
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, cert.get(), cert.get(), nullptr, nullptr, 0);
    // The common name is only `name`, so the alternative name is what ties the certificate to the
    // dialled address. CA:TRUE lets the same certificate serve as the authority a client is given.
    for (const auto& [nid, value] :
         {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
        X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
        EXPECT_NE(extension, nullptr);
        // Adding stores a copy, so the extension made here still has to be freed.
        X509_add_ext(cert.get(), extension, -1);
        X509_EXTENSION_free(extension);
    }
    // Signing comes last because the signature covers every field set above. It returns the
    // signature's size, or 0 on failure.
    EXPECT_GT(X509_sign(cert.get(), key.get(), EVP_sha256()), 0);
    const Pem files{(folder / (name + ".crt")).string(), (folder / (name + ".key")).string()};
    FILE* out = std::fopen(files.Certificate.c_str(), "w");
    PEM_write_X509(out, cert.get());
    std::fclose(out);
    out = std::fopen(files.Key.c_str(), "w");
    // With no cipher given, the key is written unencrypted and can be read without a passphrase.
    PEM_write_PrivateKey(out, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    std::fclose(out);
    return files;
}

class GameServerTlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        V2RealtimeRecords::InitSerializers();
        // The process id keeps test processes running at the same time out of each other's folder.
        mFolder = fs::temp_directory_path() / ("quendra-tls-" + std::to_string(::getpid()));
        fs::create_directories(mFolder);
        mServerPem = MakeCertificate(mFolder, "server");
        GameServer::Options options;
        options.ExpectedToken = kToken;
        options.CertificateFile = mServerPem.Certificate;
        options.PrivateKeyFile = mServerPem.Key;
        auto started = GameServer::Start(options);
        ASSERT_TRUE(started) << started.Error();
        mServer = std::move(started).Value();
        // The options name no port, so the address can only be built once the server runs.
        mAddress = "127.0.0.1:" + std::to_string(mServer->Port());
    }
    void TearDown() override {
        mServer.reset();
        fs::remove_all(mFolder);
    }
    // Connects and authenticates; true when the server answered the authentication.
    bool Authenticates(TestClient& client) {
        if (!client.Peer.Connect(mAddress, "QuendraGameServer1")) return false;
        // A disconnect ends the wait as well, so a refused link need not run into the timeout; the
        // state check after it tells the two outcomes apart.
        if (!ServiceUntil({&client},
                          [&] {
                              return client.Peer.PeerState() == RealtimePeer::State::Connected ||
                                     client.Peer.PeerState() == RealtimePeer::State::Disconnected;
                          }) ||
            client.Peer.PeerState() != RealtimePeer::State::Connected)
            return false;
        client.Send(Op::Auth, {{0, std::string(kToken)}});
        // The wait also succeeds on a disconnect, hence the second look at the count: only a
        // received answer makes this true.
        return ServiceUntil({&client},
                            [&] {
                                return client.Count(Rsp::Auth) > 0 ||
                                       client.Peer.PeerState() == RealtimePeer::State::Disconnected;
                            }) &&
               client.Count(Rsp::Auth) > 0;
    }

    fs::path mFolder;
    Pem mServerPem;
    std::unique_ptr<GameServer> mServer;
    std::string mAddress;
};

TEST_F(GameServerTlsTest, AClientThatVerifiesTheCertificateIsAnsweredOverTls) {
    TestClient client;
    client.Peer.RequireTls(mServerPem.Certificate);
    ASSERT_TRUE(Authenticates(client));
    // Any reply to the authentication satisfies the helper, so the code inside it is checked too.
    EXPECT_EQ(V2RealtimeRecords::Value<std::int32_t>(*client.Last(Rsp::Auth), 0),
              static_cast<int>(V2AuthCode::AuthPassed));
}

TEST_F(GameServerTlsTest, AnUntrustedCertificateOrAPlainClientGetsNoSession) {
    // Made for the same address and in the same way but with its own key, so trust is all that
    // differs from the passing case.
    const Pem other = MakeCertificate(mFolder, "other");
    TestClient untrusting;
    untrusting.Peer.RequireTls(other.Certificate);
    EXPECT_FALSE(Authenticates(untrusting));
    EXPECT_NE(std::find(untrusting.Statuses.begin(), untrusting.Statuses.end(), RealtimeStatus::ExceptionOnConnect),
              untrusting.Statuses.end());
    TestClient plain;
    // No TLS is required of this peer, so it speaks plain TCP to the TLS port.
    EXPECT_FALSE(Authenticates(plain));
}

} // namespace
} // namespace Quendra
