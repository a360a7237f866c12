#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/core/MainThreadDispatcher.h"
#include "engine/net/HttpResponse.h"
#include "engine/net/NetworkReachability.h"

namespace engine {

// HTTP GET client. Requests are queued and run one after the other on a worker thread owned by the
// client; every completion callback is posted to the dispatcher, so it runs on the main thread during a
// later Pump and never inside Get. Redirects are followed up to kMaxRedirects, and only http and https
// URLs are accepted (also as redirect targets).
//
// Lifetime: destroying the client aborts the transfer in flight, discards queued requests and drops
// every callback that has not run yet, including those already posted to the dispatcher. After the
// destructor returns, no callback of this client runs, so owners may capture `this` in callbacks.
// Create, use and destroy the client on the main thread.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    static constexpr double kDefaultTimeoutSeconds = 10.0;
    static constexpr long kMaxRedirects = 8;
    // Answers with a longer body fail rather than exhaust memory.
    static constexpr size_t kMaxBodyBytes = 32u * 1024u * 1024u;

    explicit HttpClient(MainThreadDispatcher& dispatcher);
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Sends a GET to `url`; `done` receives the response on the main thread. `timeoutSeconds` bounds the
    // whole transfer, redirects included; a value that is not positive uses the default.
    void Get(std::string url, Callback done, double timeoutSeconds = kDefaultTimeoutSeconds);

    NetworkReachability Reachability() const;
    // While offline, every request fails at once with the error "offline" without touching the network.
    // True when the environment restricts requests to loopback hosts (MG_LOOPBACK_ONLY, set for test runs).
    static bool LoopbackOnly();
    static bool IsLoopbackUrl(const std::string& url);
    void SetOffline(bool offline);
    bool IsOffline() const { return offline_.load(); }

private:
    struct Request {
        std::string url;
        Callback done;
        double timeoutSeconds = kDefaultTimeoutSeconds;
    };

    void WorkerLoop();
    HttpResponse Perform(const Request& request);
    void Deliver(Callback done, HttpResponse response);

    MainThreadDispatcher& dispatcher_;
    // Shared with posted callbacks; cleared by the destructor so late callbacks are dropped.
    std::shared_ptr<std::atomic<bool>> alive_;
    std::atomic<bool> offline_{false};
    std::atomic<bool> stopping_{false};
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Request> queue_;
    std::thread worker_;
};

}  // namespace engine
