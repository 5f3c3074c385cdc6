/*
 * Runs the HTTP client against real loopback servers and checks outcomes, bodies, progress, files
 * on disk and timing. The fixture serves from its own thread, while the test thread starts
 * transfers with get() and drives them with poll() until a callback stores the result; fetch()
 * wraps that sequence for one request. The client must go before the server stops, since the
 * server waits for open connections. Two tests do without the fixture: one runs in a child process
 * with the network library replaced, the other brings its own TLS server.
 */
#include <arpa/inet.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#include "platform/http.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using namespace rz::platform;
using Outcome = HttpResult::Outcome;
using rz::test::slurp;
using rz::test::TempDir;

std::string bigBody()
{
    std::string s(1 << 20, '\0');
    // The shifted term changes the pattern every 2048 bytes, so neighbouring blocks differ: byte 0
    // is 0, but byte 2048 is 1. A dropped or swapped block therefore shows up in the comparison,
    // which a plain 256-byte cycle could hide.
    for (size_t i = 0; i < s.size(); ++i) s[i] = char(i * 31 + (i >> 11));
    return s;
}

// A loopback server with one route per behaviour under test.
class HttpTest : public ::testing::Test
{
  protected:
    void SetUp() override
    {
        server.Get("/text", [](const httplib::Request&, httplib::Response& r) {
            r.set_content("hello, Tamsel", "text/plain");
        });
        server.Get("/big", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(bigBody(), "application/octet-stream");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& r) {
            r.status = 404;
            r.set_content("nope", "text/plain");
        });
        server.Get("/redirect",
                   [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/text"); });
        server.Get("/loop",
                   [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/loop"); });
        // 100 KB without a length, as a stream.
        server.Get("/chunked", [](const httplib::Request&, httplib::Response& r) {
            r.set_chunked_content_provider("text/plain", [](size_t sent, httplib::DataSink& sink) {
                // `sent` is the number of bytes already handed over, so ten chunks of 10000 make
                // exactly 100000 bytes. The test case with that same cap shows that the cap itself
                // is still allowed.
                if (sent >= 100000) {
                    sink.done();
                    return true;
                }
                std::string chunk(10000, 'c');
                return sink.write(chunk.data(), chunk.size());
            });
        });
        // One byte, then silence until the test ends (at most a few seconds).
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& r) {
            r.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink& sink) {
                if (!sink.write("x", 1)) return false;
                auto end = steady_clock::now() + seconds(4);
                // The wait has three ways out: the fixture is stopping, four seconds have passed,
                // or the client has gone. Without the first and last, a cancelled or timed-out
                // transfer would keep a server thread busy and hold up TearDown.
                while (!stopping && steady_clock::now() < end) {
                    std::this_thread::sleep_for(milliseconds(10));
                    if (!sink.is_writable()) return false;
                }
                sink.done();
                return true;
            });
        });
        // The system picks a free port, so test runs side by side do not collide. Binding before
        // the thread starts means the port is known to url() from then on.
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server.listen_after_bind(); });
        // Waits up to about a second for the accept loop, so that requests and stop() meet a
        // running server.
        for (int i = 0; i < 1000 && !server.is_running(); ++i) {
            std::this_thread::sleep_for(milliseconds(1));
        }
    }

    void TearDown() override
    {
        http.reset();  // closes its kept-alive connections, which the server would wait for
        // Set before stop(), so that a /slow handler still waiting ends within about 10 ms instead
        // of using up its four seconds.
        stopping = true;
        server.stop();
        if (thread.joinable()) thread.join();
    }

    std::string url(const char* path) const
    {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }

    // Polls until `done` or a deadline well beyond any case here.
    void pollUntil(const std::function<bool()>& done, milliseconds limit = seconds(10))
    {
        auto end = steady_clock::now() + limit;
        while (!done() && steady_clock::now() < end) {
            http->poll();
            std::this_thread::sleep_for(milliseconds(1));
        }
    }

    // Runs one request to its end. If no result comes within ten seconds, it records a test
    // failure and returns a default HttpResult, so the caller can still read the fields.
    HttpResult fetch(HttpRequest req, std::vector<HttpProgress>* progress = nullptr)
    {
        std::optional<HttpResult> result;
        http->get(std::move(req), {.onProgress =
                                       [&](const HttpProgress& p) {
                                           if (progress) progress->push_back(p);
                                       },
                                   .onDone = [&](HttpResult r) { result = std::move(r); }});
        pollUntil([&] { return result.has_value(); });
        EXPECT_TRUE(result.has_value());
        return result.value_or(HttpResult{});
    }

    httplib::Server server;
    std::thread thread;
    int port = 0;
    // Written by the test thread and read by server threads, hence atomic.
    std::atomic<bool> stopping{false};
    // Held by pointer so that TearDown can destroy the client while the server still runs.
    std::unique_ptr<Http> http = std::make_unique<Http>();
    TempDir dir;
};

TEST_F(HttpTest, TextRequests)
{
    auto anywhere = [](std::string_view) { return true; };
    auto nowhere = [](std::string_view) { return false; };
    struct Case
    {
        const char* what;
        const char* path;
        std::function<bool(std::string_view)> allow;
        std::uint64_t maxBytes;
        Outcome outcome;
        int status;
        std::string body;
    };
    // An empty `allow` refuses redirects just as a refusing check does, and the status stays 302.
    // /loop is refused although its check agrees to each hop, so the number of hops has a limit of
    // its own. The oversized cases still report 200, because the status arrives ahead of the body.
    const Case cases[] = {
        {"text", "/text", {}, 1000, Outcome::Done, 200, "hello, Tamsel"},
        {"not found", "/missing", {}, 1000, Outcome::Done, 404, "nope"},
        {"a redirect the check allows", "/redirect", anywhere, 1000, Outcome::Done, 200,
         "hello, Tamsel"},
        {"a redirect without a check", "/redirect", {}, 1000, Outcome::RedirectRefused, 302, ""},
        {"a redirect the check refuses", "/redirect", nowhere, 1000, Outcome::RedirectRefused, 302,
         ""},
        {"endless redirects", "/loop", anywhere, 1000, Outcome::RedirectRefused, 302, ""},
        {"a stream over the size cap", "/chunked", {}, 10000, Outcome::TooLarge, 200, ""},
        {"a declared length over the size cap", "/big", {}, 1000, Outcome::TooLarge, 200, ""},
        {"a stream within the size cap",
         "/chunked",
         {},
         100000,
         Outcome::Done,
         200,
         std::string(100000, 'c')},
    };
    for (const auto& c : cases) {
        HttpResult r =
            fetch({.url = url(c.path), .maxBytes = c.maxBytes, .allowRedirect = c.allow});
        EXPECT_EQ(r.outcome, c.outcome) << c.what << ": " << r.error;
        EXPECT_EQ(r.status, c.status) << c.what;
        // For the other outcomes the body column is just a filler and is not compared.
        if (c.outcome == Outcome::Done) {
            EXPECT_EQ(r.body, c.body) << c.what;
        }
        // Done means that an answer arrived, not that it was a good one: the 404 case is Done, yet
        // ok() is false.
        EXPECT_EQ(r.ok(), c.outcome == Outcome::Done && c.status == 200) << c.what;
    }
    std::vector<std::string> hops;
    HttpResult r = fetch({.url = url("/redirect"), .allowRedirect = [&](std::string_view u) {
                              hops.emplace_back(u);
                              return true;
                          }});
    // The server redirects to the bare path "/text", but the check is given the full address, so
    // it can judge the host too. The starting address is not passed to it.
    EXPECT_EQ(hops, std::vector<std::string>{url("/text")});
    EXPECT_EQ(r.url, url("/text"));
}

TEST_F(HttpTest, StreamsToAFileWithProgress)
{
    const fs::path file = dir / "what equals to...._Tovian.zip";
    std::vector<HttpProgress> progress;
    HttpResult r = fetch({.url = url("/big"), .toFile = file}, &progress);
    ASSERT_TRUE(r.ok()) << r.error;
    // With toFile set, the bytes go to the file and the body stays empty.
    EXPECT_TRUE(r.body.empty());
    EXPECT_EQ(slurp(file), bigBody());
    EXPECT_FALSE(fs::exists(file.string() + ".part"));

    ASSERT_FALSE(progress.empty());
    for (size_t i = 1; i < progress.size(); ++i) {
        // Strictly greater: a progress call without new bytes would fail here.
        EXPECT_GT(progress[i].received, progress[i - 1].received);
    }
    EXPECT_EQ(progress.back().received, 1u << 20);
    // The total is known because set_content sends a length; both figures must be 1048576, the
    // size of bigBody().
    EXPECT_EQ(progress.back().total, std::optional<std::uint64_t>(1u << 20));
}

// A fast server hands over a large body at once: no poll may take it all, nor wait for the file
// to reach the disk.
TEST_F(HttpTest, NoPollHoldsTheLoopForALargeDownload)
{
    const std::string huge = [] {
        std::string s(48u << 20, '\0');
        for (size_t i = 0; i < s.size(); ++i) s[i] = char(i * 131 + (i >> 13));
        return s;
    }();
    server.Get("/huge", [&](const httplib::Request&, httplib::Response& r) {
        r.set_content(huge, "application/octet-stream");
    });
    const fs::path file = dir / "huge.zip";
    std::optional<HttpResult> result;
    // The cap equals the body's size, 48 MB, so the download just fits.
    http->get({.url = url("/huge"), .toFile = file, .maxBytes = huge.size()},
              {.onDone = [&](HttpResult r) { result = std::move(r); }});
    // What a poll takes of the loop's processor, however busy the machine is with others; and,
    // more loosely, the time it holds the loop, which waiting for the disk would swell.
    auto cpuNow = [] {
        // This clock counts the processor time of the calling thread alone, so the server's work
        // and any other thread's stay out of the figure.
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return seconds(t.tv_sec) + nanoseconds(t.tv_nsec);
    };
    nanoseconds longest{0}, longestHeld{0};
    int polls = 0;
    auto end = steady_clock::now() + seconds(20);
    while (!result && steady_clock::now() < end) {
        auto t0 = steady_clock::now();
        auto c0 = cpuNow();
        http->poll();
        // The longest single poll counts, not the average: one long poll among many short ones
        // would still hold up the loop.
        longest = std::max(longest, cpuNow() - c0);
        longestHeld = std::max(longestHeld, nanoseconds(steady_clock::now() - t0));
        ++polls;
        std::this_thread::sleep_for(milliseconds(1));
    }
    ASSERT_TRUE(result.has_value());
    ASSERT_TRUE(result->ok()) << result->error;
    // Compared with == inside EXPECT_TRUE, so that a mismatch does not print two 48 MB strings.
    EXPECT_TRUE(slurp(file) == huge);
    EXPECT_FALSE(fs::exists(file.string() + ".part"));
    EXPECT_LT(longest, milliseconds(20)) << polls << " polls";
    EXPECT_LT(longestHeld, milliseconds(250)) << polls << " polls";
}

TEST_F(HttpTest, FailedDownloadsLeaveNoFile)
{
    struct Case
    {
        const char* what;
        const char* path;
        std::uint64_t maxBytes;
        double stallSeconds;
        double timeoutSeconds;
        Outcome outcome;
    };
    // A 404 is Done, yet its error page must not be saved as the download. The two /slow cases
    // separate the limits: in the first, 0.3 s of silence ends the transfer; in the second, the
    // stall limit of 30 s is out of reach, so the total limit of 0.5 s has to.
    const Case cases[] = {
        {"not found", "/missing", 1000, 30, 0, Outcome::Done},
        {"over the size cap", "/chunked", 50000, 30, 0, Outcome::TooLarge},
        {"stalled", "/slow", 1000, 0.3, 0, Outcome::TimedOut},
        {"past its time limit", "/slow", 1000, 30, 0.5, Outcome::TimedOut},
    };
    for (const auto& c : cases) {
        const fs::path file = dir / "pack.zip";
        auto t0 = steady_clock::now();
        HttpResult r = fetch({.url = url(c.path),
                              .toFile = file,
                              .maxBytes = c.maxBytes,
                              .stallSeconds = c.stallSeconds,
                              .timeoutSeconds = c.timeoutSeconds});
        EXPECT_EQ(r.outcome, c.outcome) << c.what << ": " << r.error;
        EXPECT_FALSE(r.ok()) << c.what;
        // Checks the whole directory, so neither the target nor a partly written file may remain.
        EXPECT_TRUE(fs::is_empty(dir.path())) << c.what;
        // Three seconds is less than the four that /slow stays silent, so a transfer that merely
        // waited for the server to finish would fail here.
        EXPECT_LT(steady_clock::now() - t0, seconds(3)) << c.what;
    }
}

TEST_F(HttpTest, CancelStopsWithoutCallbacks)
{
    const fs::path file = dir / "pack.zip";
    bool done = false;
    int progressed = 0;
    // Declared ahead of get() because the progress callback captures it. The callback must not run
    // inside get(), or it would cancel 0 instead of the real id.
    int id = 0;
    id = http->get({.url = url("/slow"), .toFile = file},
                   {.onProgress =
                        [&](const HttpProgress&) {
                            ++progressed;
                            // Cancelling from the transfer's own callback is the awkward case: the
                            // client is still handling the transfer that it is told to drop.
                            http->cancel(id);
                        },
                    .onDone = [&](HttpResult) { done = true; }});
    pollUntil([&] { return progressed > 0; });
    ASSERT_EQ(progressed, 1);
    EXPECT_EQ(http->active(), 0u);
    // Keeps polling for 200 ms, to give a late callback the chance to show itself.
    pollUntil([] { return false; }, milliseconds(200));
    EXPECT_FALSE(done);
    EXPECT_EQ(progressed, 1);
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

// A loopback port where nothing listens.
int closedPort()
{
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    // The address has port 0, so bind picks a free port and getsockname reads back which one.
    // Closing the socket leaves nothing listening there, and a connection is refused.
    EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), len), 0);
    EXPECT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len), 0);
    ::close(fd);
    return ntohs(a.sin_port);
}

TEST_F(HttpTest, NothingCompletesInsideGet)
{
    std::optional<HttpResult> result;
    http->get({.url = "http://127.0.0.1:" + std::to_string(closedPort()) + "/"},
              {.onDone = [&](HttpResult r) { result = std::move(r); }});
    // A scheme the client can't fetch must take the same path as a refused connection: failure
    // through onDone, not from within get().
    http->get({.url = "gopher://example.org/"},
              {.onDone = [&](HttpResult r) { EXPECT_EQ(r.outcome, Outcome::Failed); }});
    EXPECT_FALSE(result.has_value());
    // Waiting for active() to reach 0 makes sure that the second transfer has ended too, as
    // `result` tells of the first alone.
    pollUntil([&] { return result.has_value() && http->active() == 0; });
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->outcome, Outcome::Failed);
    EXPECT_FALSE(result->error.empty());
}

TEST_F(HttpTest, TransfersWaitWhileTheLibraryIsHeld)
{
    // The hold is static and so applies to every Http in the process; it has to be released before
    // later tests run.
    Http::holdLoading(true);
    std::optional<HttpResult> result;
    http->get({.url = url("/text")}, {.onDone = [&](HttpResult r) { result = std::move(r); }});
    pollUntil([&] { return result.has_value(); }, milliseconds(200));
    EXPECT_FALSE(result.has_value());
    // The held transfer still counts as active: it is waiting, not dropped.
    EXPECT_EQ(http->active(), 1u);
    Http::holdLoading(false);
    pollUntil([&] { return result.has_value(); });
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->ok());
    EXPECT_EQ(result->body, "hello, Tamsel");
}

// Where the network library cannot be loaded, every transfer fails at once, also those asked for
// after the loading ended: none waits for the stall timeout. The test runs in a fresh copy of the
// program that finds, in place of the library, one without any of its functions.
TEST(HttpWithoutTheLibrary, EveryTransferFailsAtOnce)
{
    TempDir dir;
    Dl_info libc{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&std::printf), &libc), 0);
    // The file that contains printf is the C library. Under curl's file name it loads without
    // error, but looking up a curl function in it fails.
    fs::create_symlink(libc.dli_fname, dir / "libcurl.so.4");
    const char* was = std::getenv("LD_LIBRARY_PATH");
    // Copied, because setenv may invalidate the text getenv returned. Afterwards `was` serves just
    // to tell whether the variable was set.
    const std::string before = was ? was : "";
    setenv("LD_LIBRARY_PATH", (dir.path().string() + (was ? ":" + before : "")).c_str(), 1);
    const std::string style = GTEST_FLAG_GET(death_test_style);
    // The dynamic loader reads LD_LIBRARY_PATH when a program starts, so the change has no effect
    // on this process. The "threadsafe" style starts the program anew for the death test, and that
    // copy sees the new path.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto failsAtOnce = [] {
        Http http;
        // The first round may still be waiting for the load to fail; the second asks after that
        // failure is known.
        for (int round = 0; round < 2; ++round) {
            std::optional<HttpResult> result;
            http.get({.url = "http://127.0.0.1:9/text"},
                     {.onDone = [&](HttpResult r) { result = std::move(r); }});
            auto end = steady_clock::now() + seconds(5);
            while (!result && steady_clock::now() < end) {
                http.poll();
                std::this_thread::sleep_for(milliseconds(1));
            }
            // Exit code 10 or 11 tells which round went wrong. _Exit ends the child without
            // running destructors or exit handlers.
            if (!result || result->outcome != Outcome::Failed) std::_Exit(10 + round);
        }
        std::_Exit(0);
    };
    EXPECT_EXIT(failsAtOnce(), ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
    if (was) {
        setenv("LD_LIBRARY_PATH", before.c_str(), 1);
    } else {
        unsetenv("LD_LIBRARY_PATH");
    }
}

// A certificate for 127.0.0.1 that nobody vouches for.
void makeSelfSignedCertificate(const fs::path& certFile, const fs::path& keyFile)
{
    EVP_PKEY* key = EVP_EC_gen("P-256");
    X509* cert = X509_new();
    ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
    // Valid from now for an hour, so the dates give no reason to refuse it.
    X509_gmtime_adj(X509_getm_notBefore(cert), 0);
    X509_gmtime_adj(X509_getm_notAfter(cert), 3600);
    X509_set_pubkey(cert, key);
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    // Issuer and subject are the same name, and the certificate is signed with its own key: that
    // makes it self-signed.
    X509_set_issuer_name(cert, name);
    // Names the address the test connects to, so that a host mismatch can't be the cause of the
    // refusal.
    X509_EXTENSION* ip = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name,
                                             const_cast<char*>("IP:127.0.0.1"));
    X509_add_ext(cert, ip, -1);
    X509_EXTENSION_free(ip);
    // Signing comes last, since the signature covers all the fields set above.
    X509_sign(cert, key, EVP_sha256());
    BIO* out = BIO_new_file(certFile.c_str(), "w");
    PEM_write_bio_X509(out, cert);
    BIO_free(out);
    out = BIO_new_file(keyFile.c_str(), "w");
    PEM_write_bio_PrivateKey(out, key, nullptr, nullptr, 0, nullptr, nullptr);
    BIO_free(out);
    X509_free(cert);
    EVP_PKEY_free(key);
}

TEST(Https, RefusesACertificateNobodyVouchesFor)
{
    TempDir dir;
    makeSelfSignedCertificate(dir / "cert.pem", dir / "key.pem");
    httplib::SSLServer server((dir / "cert.pem").c_str(), (dir / "key.pem").c_str());
    ASSERT_TRUE(server.is_valid());
    server.Get("/text", [](const httplib::Request&, httplib::Response& r) {
        r.set_content("secret", "text/plain");
    });
    int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });

    std::optional<HttpResult> result;
    {
        // The inner scope destroys the client before server.stop(), which could otherwise wait for
        // a connection kept open.
        Http http;
        http.get({.url = "https://127.0.0.1:" + std::to_string(port) + "/text"},
                 {.onDone = [&](HttpResult r) { result = std::move(r); }});
        for (int i = 0; i < 10000 && !result; ++i) {
            http.poll();
            std::this_thread::sleep_for(milliseconds(1));
        }
    }
    server.stop();
    serving.join();
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->outcome, Outcome::Failed);
    // A server that could not be reached would also give Failed; the word in the error shows that
    // the certificate was the reason.
    EXPECT_NE(result->error.find("certificate"), std::string::npos) << result->error;
    EXPECT_TRUE(result->body.empty());
}

}  // namespace
