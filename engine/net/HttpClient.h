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
// destructor returns, no callback of this client runs, so owners may capture `this` in callbacks. The
// destructor never waits on the network: a transfer that cannot stop at once (a name lookup) is abandoned
// to the worker thread, which ends when it returns and posts nothing.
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
    bool IsOffline() const { return shared_->offline.load(); }

private:
    struct Request {
        std::string url;
        Callback done;
        double timeoutSeconds = kDefaultTimeoutSeconds;
    };
    // What the worker thread uses. The worker holds its own reference, so that a client destroyed during
    // a transfer (a name lookup can block for seconds and cannot be interrupted) leaves the worker to
    // finish on its own instead of waiting for it.
    struct Shared {
        explicit Shared(MainThreadDispatcher& d) : dispatcher(d) {}
        MainThreadDispatcher& dispatcher;  // touched by the worker only under the mutex, before stopping
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<Request> queue;
        bool busy = false;  // the worker is inside a transfer (under the mutex)
        std::atomic<bool> stopping{false};
        std::atomic<bool> offline{false};
        std::shared_ptr<std::atomic<bool>> alive;  // the client's, for callbacks the worker posts
    };

    static void WorkerLoop(const std::shared_ptr<Shared>& shared);
    static HttpResponse Perform(const Request& request, const std::atomic<bool>& stopping);
    void Deliver(Callback done, HttpResponse response);

    // Shared with posted callbacks; cleared by the destructor so late callbacks are dropped.
    std::shared_ptr<std::atomic<bool>> alive_;
    std::shared_ptr<Shared> shared_;
    std::thread worker_;
};

}  // namespace engine
