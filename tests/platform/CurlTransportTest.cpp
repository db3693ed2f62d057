/*
 * Runs the curl transport against a server on this machine, so that requests and answers cross a
 * real socket. A test adds its routes, calls Serve, which binds a port and listens on a second
 * thread, and then calls Fetch, which steps frames until the answer is there.
 */
#include "platform/http/CurlTransport.h"

#include "engine/services/Http.h"
#include "support/EngineTest.h"

#include <httplib.h>

namespace {

using Request = const httplib::Request&;
using Answer = httplib::Response&;

class CurlTransportTest : public EngineTest {
protected:
    CurlTransportTest() { Http::SetTransport(MakeCurlTransport(std::chrono::milliseconds(5))); }

    ~CurlTransportTest() override {
        // The engine goes first, while the server can still answer its transport. Stopping the
        // server then lets the listening call return; without that, the thread's destructor would
        // wait for it without end.
        engine.reset();
        server->stop();
    }

    void Serve(const char* scheme = "http") {
        // The port is bound before the thread starts, so the address is known by the time the
        // server listens.
        address = fmt::format("{}://127.0.0.1:{}", scheme, server->bind_to_any_port("127.0.0.1"));
        thread = std::jthread([this] { server->listen_after_bind(); });
        while (!server->is_running()) std::this_thread::yield();
    }

    HttpResponse Fetch(HttpRequest request) {
        request.url = address + request.url;
        const HttpTransfer transfer = Http::Send(request);
        // The limit turns a transfer that hangs into a failed expectation instead of a test that
        // does not end.
        for (int frame = 0; frame < 5000 && !transfer.IsDone(); ++frame) Step();
        EXPECT_TRUE(transfer.IsDone());
        bytesMoved = transfer.BytesMoved();
        return transfer.Response();
    }

    // Declared before the thread that uses it: members are destroyed in reverse order, so the
    // thread is joined before the server is freed.
    std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>();
    std::jthread thread;
    std::string address;
    std::uint64_t bytesMoved = 0;
};

TEST_F(CurlTransportTest, CarriesHeadersBodiesAndForms) {
    server->Get("/moved", [](Request, Answer answer) { answer.set_redirect("/get"); });
    server->Get("/get", [](Request request, Answer answer) {
        answer.set_header("X-Echo", request.get_header_value("X-Name"));
        // The length is given because the zero byte in the middle would otherwise end the text
        // after its first letter.
        answer.set_content(std::string("a\0b", 3), "image/png");
    });
    server->Post("/raw", [](Request request, Answer answer) {
        answer.set_content(request.get_header_value("Content-Type") + request.body, "text/plain");
    });
    server->Post("/form", [](Request request, Answer answer) {
        answer.set_content(request.get_file_value("photo").content, "text/plain");
    });
    Serve();

    // The redirect has to be followed with the request's own header, or the second route would
    // have no name to echo.
    const HttpResponse got = Fetch({.url = "/moved", .headers = {{"X-Name", "fox"}}});
    EXPECT_EQ(got.body, std::string("a\0b", 3));
    EXPECT_EQ(got.Header("x-echo"), "fox");
    // More than the three bytes of the body, so the count takes in more than the body alone.
    EXPECT_GT(bytesMoved, 3u);
    EXPECT_EQ(Fetch({.url = "/raw", .method = HttpMethod::Post, .body = "{}", .contentType = "a/b"}).body, "a/b{}");
    EXPECT_EQ(Fetch({.url = "/form", .method = HttpMethod::Post, .form = {{"photo", "bytes", "p.png"}}}).body, "bytes");

    // A 404 is an answer like others: it has a status and is no network error.
    const HttpResponse missing = Fetch({.url = "/missing"});
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.isNetworkError);
}

TEST_F(CurlTransportTest, RefusesHugeAnswersAndRedirectsToOtherSchemes) {
    server->Get("/huge", [](Request, Answer answer) { answer.set_content(std::string(5000, 'x'), "text/plain"); });
    // The redirect leads to a file that exists, so a transport that followed it would succeed and
    // fail the test.
    server->Get("/file", [&](Request, Answer answer) { answer.set_redirect("file://" + folder.Write("secret", "x")); });
    Serve();
    EXPECT_EQ(Fetch({.url = "/huge", .maxResponseBytes = 1000}).error, "The answer is too large");
    EXPECT_TRUE(Fetch({.url = "/file"}).isNetworkError);
}

TEST_F(CurlTransportTest, RefusesACertificateThatNobodyVouchesFor) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                                  &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    // Valid from a minute ago for an hour, so its dates are no reason to refuse it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // The issuer is the subject itself, which makes the certificate self-signed. The signature
    // comes last because it covers the fields set before it.
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    // Takes the place of the plain server, and has to do so before Serve binds and starts it.
    server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    Serve("https");

    const HttpResponse response = Fetch({.url = "/"});
    EXPECT_TRUE(ContainsText(response.error, "self-signed")) << response.error;
}

} // namespace
