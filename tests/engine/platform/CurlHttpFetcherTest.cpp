#include "engine/platform/CurlHttpFetcher.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace engine {
namespace {

// A server on the loopback address that takes connections and never says a word: a download
// from it (plain or TLS) hangs until its time-out.
class SilentServer {
public:
    SilentServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 8);
        socklen_t length = sizeof address;
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] {
            for (;;) {
                const int client = ::accept(listener_, nullptr, nullptr);
                if (client < 0 || stop_) break;
                clients_.push_back(client);
            }
        });
    }
    ~SilentServer() {
        stop_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
        for (int c : clients_) ::close(c);
    }
    int port() const { return port_; }

private:
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::vector<int> clients_;
    std::thread thread_;
};

// Quitting while a download hangs: the fetcher goes at once (it used to block exit for the
// whole time-out, and a TLS transfer crashed on state torn down under it).
TEST(CurlHttpFetcherTest, GoingAwayCancelsATransferInFlightAtOnce) {
    SilentServer server;
    for (const char* scheme : {"http", "https"}) {
        SCOPED_TRACE(scheme);
        bool called = false;
        auto fetcher = std::make_unique<CurlHttpFetcher>();
        fetcher->Get(std::string(scheme) + "://127.0.0.1:" + std::to_string(server.port()) + "/icon.png",
                     {30.0f, 1024}, [&](HttpResult) { called = true; });
        // Long enough for the connection to be made and the wait for an answer to begin.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const auto started = std::chrono::steady_clock::now();
        fetcher.reset();
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        EXPECT_LT(seconds, 2.0);
        EXPECT_FALSE(called) << "no callback after the fetcher is gone";
    }
}

TEST(CurlHttpFetcherTest, WithoutAnInstalledFetcherDownloadsAreRefused) {
    HttpFetcher::Install(nullptr);
    HttpResult got;
    bool called = false;
    HttpFetcher::Current().Get("https://example.com/x.png", {}, [&](HttpResult r) {
        got = std::move(r);
        called = true;
    });
    EXPECT_FALSE(called) << "results come back on the frame loop only";
    HttpFetcher::Current().DeliverFinished();
    ASSERT_TRUE(called);
    EXPECT_FALSE(got.ok);
    EXPECT_EQ(got.error, "no downloads in this run");
}

} // namespace
} // namespace engine
