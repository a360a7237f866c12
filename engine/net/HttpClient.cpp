/*
 * Runs GET requests one at a time on a worker thread, through a libcurl that is loaded at run
 * time. Get either turns a request down at once through Deliver or queues it under the mutex;
 * WorkerLoop takes the oldest, runs Perform and posts the callback to the dispatcher. On both
 * routes the posted job reads the alive flag just before calling back, so destroying the client
 * silences it. The queue and flags sit in Shared, which the worker co-owns and can go on using
 * after the destructor has detached it.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <mutex>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Used by both Get and WorkerLoop, so a request fails with the same text whether it was refused up
// front or was already queued.
constexpr const char* kOfflineError = "offline";
constexpr const char* kWebProtocols = "http,https";

// libcurl, loaded when the first transfer starts (on the worker thread): a run that makes no request never
// maps it and the thirty libraries it pulls in, and start-up does not wait for their relocation. Loaded
// and set up once, never unloaded: clients may live in static storage and outlive any cleanup hook.
struct CurlLibrary {
    CURLcode (*globalInit)(long flags) = nullptr;
    CURL* (*easyInit)() = nullptr;
    CURLcode (*easySetopt)(CURL* handle, CURLoption option, ...) = nullptr;
    CURLcode (*easyPerform)(CURL* handle) = nullptr;
    CURLcode (*easyGetinfo)(CURL* handle, CURLINFO info, ...) = nullptr;
    void (*easyCleanup)(CURL* handle) = nullptr;
    const char* (*easyStrerror)(CURLcode code) = nullptr;
};

template <typename Fn>
bool Bind(void* library, const char* name, Fn& out) {
    out = reinterpret_cast<Fn>(dlsym(library, name));
    if (!out) Log::Error(std::string("HttpClient: libcurl has no ") + name);
    return out != nullptr;
}

// The loaded and set-up library, or null (logged once) when it cannot be loaded.
const CurlLibrary* Curl() {
    // The worker and the client's destructor can both get here. call_once makes the later caller
    // wait until the first has finished, so ready and library are settled before they are read.
    static std::once_flag once;
    static CurlLibrary library;
    static bool ready = false;
    std::call_once(once, [] {
        // RTLD_NOW resolves every symbol during the load, so an unresolved one fails here and not
        // in the middle of a transfer.
        void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            // dlerror may return null, which must not be appended to a std::string.
            const char* why = dlerror();
            Log::Error(std::string("HttpClient: cannot load libcurl: ") + (why ? why : "unknown error"));
            return;
        }
        CurlLibrary& l = library;
        // Stops at the first missing function. The lambda then returns normally, so call_once
        // counts as done: the load is not tried again and every later call returns null.
        bool bound = Bind(handle, "curl_global_init", l.globalInit) &&
                     Bind(handle, "curl_easy_init", l.easyInit) &&
                     Bind(handle, "curl_easy_setopt", l.easySetopt) &&
                     Bind(handle, "curl_easy_perform", l.easyPerform) &&
                     Bind(handle, "curl_easy_getinfo", l.easyGetinfo) &&
                     Bind(handle, "curl_easy_cleanup", l.easyCleanup) &&
                     Bind(handle, "curl_easy_strerror", l.easyStrerror);
        if (!bound) return;
        CURLcode code = l.globalInit(CURL_GLOBAL_DEFAULT);
        ready = code == CURLE_OK;
        if (!ready) Log::Error(std::string("HttpClient: libcurl set-up failed: ") + l.easyStrerror(code));
    });
    return ready ? &library : nullptr;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    // std::equal reads as many characters from text as prefix has, so a shorter text has to be
    // ruled out first.
    if (text.size() < prefix.size()) return false;
    return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
        // tolower is undefined for negative values, which a plain char above 127 can be.
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

bool HasWebScheme(std::string_view url) {
    for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
        if (StartsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
    }
    return false;
}

// Leaves status at 0, so ok() is false for every response built here.
HttpResponse Failure(std::string error, bool timedOut = false) {
    HttpResponse response;
    response.error = std::move(error);
    response.timedOut = timedOut;
    return response;
}

// Lives on Perform's stack for one transfer; both libcurl callbacks receive it as their user
// pointer.
struct Transfer {
    std::string body;
    bool tooLarge = false;
    const std::atomic<bool>* stopping = nullptr;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    size_t bytes = size * count;
    // The limit is inclusive: a body of exactly kMaxBodyBytes is accepted, one byte more stops the
    // transfer. Perform reads tooLarge to tell this from other write errors.
    if (transfer->body.size() + bytes > HttpClient::kMaxBodyBytes) {
        transfer->tooLarge = true;
        return 0;  // makes libcurl stop with a write error
    }
    // An exception must not unwind through libcurl's C code, so a failed allocation is reported
    // like an oversized body.
    try {
        transfer->body.append(data, bytes);
    } catch (...) {
        transfer->tooLarge = true;
        return 0;
    }
    return bytes;
}

// Called by libcurl regularly during the transfer; a non-zero answer aborts it.
int CheckStop(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto* transfer = static_cast<Transfer*>(user);
    return transfer->stopping->load() ? 1 : 0;
}

}  // namespace

HttpClient::HttpClient(MainThreadDispatcher& dispatcher)
    : alive_(std::make_shared<std::atomic<bool>>(true)), shared_(std::make_shared<Shared>(dispatcher)) {
    // Must be set before the thread starts, because the worker copies it into the callbacks it
    // posts.
    shared_->alive = alive_;
    worker_ = std::thread([shared = shared_] { WorkerLoop(shared); });
}

HttpClient::~HttpClient() {
    // Callbacks already waiting in the dispatcher read this flag when they run and then do
    // nothing.
    alive_->store(false);
    bool busy = false;
    {
        // Setting stopping under the mutex means the worker cannot miss it between testing its
        // wait condition and going to sleep. The worker also posts only while holding this mutex,
        // so it no longer touches the dispatcher once this block ends.
        std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->stopping.store(true);
        shared_->queue.clear();
        busy = shared_->busy;
    }
    shared_->wake.notify_all();
    if (!worker_.joinable()) return;
    // An idle worker ends at once. A busy one sees the stop when its transfer returns (a transfer stops at
    // its next progress check, a name lookup only when it is done) and then ends without posting.
    if (busy) {
        // A worker that is loading libcurl finishes the load first (no network in it): a process that
        // exits right after must not unload the libraries under a load in progress.
        Curl();
        // The detached worker keeps its own reference to Shared, so the mutex and flags outlive
        // this client.
        worker_.detach();
    } else {
        worker_.join();
    }
}

bool HttpClient::LoopbackOnly() {
    const char* v = std::getenv("MG_LOOPBACK_ONLY");
    // Unset, empty and "0" mean off; any other value, even "false", means on.
    return v && *v && std::string(v) != "0";
}

bool HttpClient::IsLoopbackUrl(const std::string& url) {
    size_t start = url.find("://");
    if (start == std::string::npos) return false;
    start += 3;
    size_t end = url.find_first_of(":/?#", url[start] == '[' ? url.find(']', start) : start);
    std::string host = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    for (auto& c : host) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (host == "localhost" || host == "[::1]") return true;
    if (host.rfind("127.", 0) != 0) return false;
    int dots = 0;
    for (char c : host) {
        if (c == '.') {
            ++dots;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return dots == 3;
}

void HttpClient::Get(std::string url, Callback done, double timeoutSeconds) {
    // NaN and infinity also fall back to the default; NaN would slip through the comparison alone.
    if (!std::isfinite(timeoutSeconds) || timeoutSeconds <= 0.0) timeoutSeconds = kDefaultTimeoutSeconds;
    if (!HasWebScheme(url)) {
        Log::Warning("HttpClient: refused URL '" + url + "': only http and https are supported");
        Deliver(std::move(done), Failure("unsupported URL (only http and https): " + url));
        return;
    }
    if (shared_->offline.load()) {
        Deliver(std::move(done), Failure(kOfflineError));
        return;
    }
    if (LoopbackOnly() && !IsLoopbackUrl(url)) {
        // Test runs keep their traffic on this machine (MG_LOOPBACK_ONLY is set by the test command).
        Deliver(std::move(done), Failure("network restricted to loopback: " + url));
        return;
    }
    {
        std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->queue.push_back({std::move(url), std::move(done), timeoutSeconds});
    }
    shared_->wake.notify_one();
}

// Reflects only the SetOffline switch; the network is not probed and a carrier connection is never
// reported.
NetworkReachability HttpClient::Reachability() const {
    return shared_->offline.load() ? NetworkReachability::NotReachable
                                   : NetworkReachability::ReachableViaLocalArea;
}

// Affects new and queued requests. A transfer already in flight carries on, since the worker reads
// the flag only before Perform.
void HttpClient::SetOffline(bool offline) {
    shared_->offline.store(offline);
}

void HttpClient::WorkerLoop(const std::shared_ptr<Shared>& shared) {
    for (;;) {
        Request request;
        {
            std::unique_lock<std::mutex> lock(shared->mutex);
            // The condition covers spurious wake-ups and requests queued before the wait began.
            shared->wake.wait(lock, [&] { return shared->stopping.load() || !shared->queue.empty(); });
            if (shared->stopping.load()) return;
            request = std::move(shared->queue.front());
            shared->queue.pop_front();
            // Set in the same locked step that takes the request, so the destructor never sees an
            // idle worker that already holds one.
            shared->busy = true;
        }
        // Going offline also fails requests that were queued before.
        HttpResponse response =
            shared->offline.load() ? Failure(kOfflineError) : Perform(request, shared->stopping);
        // Held through Post: the destructor cannot set stopping between the check below and the
        // use of the dispatcher. The transfer itself ran unlocked, so Get is not blocked by it.
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->busy = false;
        if (shared->stopping.load()) return;  // the client (and maybe its dispatcher) is gone
        if (request.done)
            shared->dispatcher.Post(
                [alive = shared->alive, done = std::move(request.done), response = std::move(response)] {
                    if (alive->load()) done(response);
                });
    }
}

HttpResponse HttpClient::Perform(const Request& request, const std::atomic<bool>& stopping) {
    const CurlLibrary* curl = Curl();
    if (!curl) return Failure("HTTP transport unavailable");
    CURL* handle = curl->easyInit();
    if (handle == nullptr) return Failure("could not start an HTTP transfer");

    Transfer transfer;
    transfer.stopping = &stopping;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // Capped at 24 hours before the cast, so a huge double cannot overflow the long; 1.5 seconds
    // becomes 1500.
    auto timeoutMs = static_cast<long>(std::min(request.timeoutSeconds * 1000.0, 24.0 * 3600.0 * 1000.0));

    curl->easySetopt(handle, CURLOPT_URL, request.url.c_str());
    curl->easySetopt(handle, CURLOPT_PROTOCOLS_STR, kWebProtocols);
    curl->easySetopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kWebProtocols);
    // easySetopt is variadic and converts nothing, so numeric options must be passed as long.
    curl->easySetopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl->easySetopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A tiny timeout such as 0.0004 seconds truncates to 0, which libcurl takes as no limit, hence
    // the minimum of 1 ms.
    curl->easySetopt(handle, CURLOPT_TIMEOUT_MS, std::max(timeoutMs, 1L));
    // Keeps libcurl from using signals for timeouts, which do not suit a multi-threaded process.
    curl->easySetopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl->easySetopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl->easySetopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl->easySetopt(handle, CURLOPT_USERAGENT, "mg-engine-http/1");
    curl->easySetopt(handle, CURLOPT_ERRORBUFFER, errorBuffer);
    curl->easySetopt(handle, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl->easySetopt(handle, CURLOPT_WRITEDATA, &transfer);
    // Progress reporting is off by default, and CheckStop would then not be called.
    curl->easySetopt(handle, CURLOPT_NOPROGRESS, 0L);
    curl->easySetopt(handle, CURLOPT_XFERINFOFUNCTION, &CheckStop);
    curl->easySetopt(handle, CURLOPT_XFERINFODATA, &transfer);

    CURLcode code = curl->easyPerform(handle);
    HttpResponse response;
    // An HTTP error such as 404 also lands here, with its status and body and an empty error.
    if (code == CURLE_OK) {
        long status = 0;
        curl->easyGetinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        response.body = std::move(transfer.body);
    } else if (transfer.tooLarge) {
        response = Failure("response body larger than " + std::to_string(kMaxBodyBytes) + " bytes");
    } else if (code == CURLE_ABORTED_BY_CALLBACK) {
        response = Failure("cancelled");
    } else {
        // The buffer holds the more specific message when libcurl wrote one; otherwise the generic
        // text for the code is used.
        std::string detail = errorBuffer[0] != '\0' ? errorBuffer : curl->easyStrerror(code);
        response = Failure(std::move(detail), code == CURLE_OPERATION_TIMEDOUT);
    }
    curl->easyCleanup(handle);
    return response;
}

void HttpClient::Deliver(Callback done, HttpResponse response) {
    if (!done) return;
    // Captures alive_ rather than this, because the job may run after the client is gone.
    shared_->dispatcher.Post([alive = alive_, done = std::move(done), response = std::move(response)] {
        if (alive->load()) done(response);
    });
}

}  // namespace engine
