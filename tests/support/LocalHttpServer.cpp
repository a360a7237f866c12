/*
 * Answers HTTP requests on a loopback socket with one accepting thread and a thread for each
 * connection. Start binds the socket and launches AcceptLoop, which hands accepted sockets to
 * Serve; Serve reads the request head, counts the path, looks up its response and sends it. mutex_
 * guards routes_ and counts_, so routes may change while the server runs. Stop raises stopping_,
 * wakes delayed answers and joins the threads.
 */
#include "tests/support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace testsupport {
namespace {

using Clock = std::chrono::steady_clock;

// Keeps a client that never sends the blank line from growing the head without end. The last recv
// may overshoot this by up to 1023 bytes.
constexpr size_t kMaxRequestHead = 16 * 1024;
// Limits each wait for more bytes, not the request as a whole.
constexpr int kReadTimeoutMs = 2000;

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

sockaddr_in Loopback(uint16_t port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Reads up to the end of the request head; returns the request path, or empty on failure.
std::string ReadRequestPath(int fd) {
    std::string head;
    char buffer[1024];
    while (head.find("\r\n\r\n") == std::string::npos && head.size() < kMaxRequestHead) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, kReadTimeoutMs) <= 0) return {};
        ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return {};
        head.append(buffer, static_cast<size_t>(n));
    }
    // "GET /path HTTP/1.1"
    size_t first = head.find(' ');
    // With no first space npos is carried over, so the single check below covers both searches.
    size_t second = first == std::string::npos ? first : head.find(' ', first + 1);
    if (second == std::string::npos) return {};
    // In "GET /a HTTP/1.1" the spaces are at 3 and 6, so this takes 2 characters from position 4,
    // "/a". A query string stays in the path, and a route has to include it to match.
    return head.substr(first + 1, second - first - 1);
}

void SendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a write to a
        // closed connection into an error instead of a SIGPIPE that would end the test process.
        ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

}  // namespace

ScriptedResponse ScriptedResponse::Answer(int status, std::string body) {
    ScriptedResponse r;
    r.status = status;
    r.body = std::move(body);
    return r;
}

ScriptedResponse ScriptedResponse::Redirect(std::string location, int status) {
    ScriptedResponse r;
    r.status = status;
    r.redirectTo = std::move(location);
    return r;
}

ScriptedResponse ScriptedResponse::Delayed(double seconds, std::string body) {
    ScriptedResponse r = Answer(200, std::move(body));
    r.delaySeconds = seconds;
    return r;
}

ScriptedResponse ScriptedResponse::Hangup() {
    ScriptedResponse r;
    r.closeWithoutAnswer = true;
    return r;
}

LocalHttpServer::LocalHttpServer(int maxConnections, double lifetimeSeconds)
    : maxConnections_(maxConnections), lifetimeSeconds_(lifetimeSeconds) {}

LocalHttpServer::~LocalHttpServer() {
    Stop();
}

void LocalHttpServer::Route(const std::string& path, ScriptedResponse response) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Replaces an earlier answer for the path; a request that has already copied its answer keeps
    // the old one.
    routes_[path] = std::move(response);
}

bool LocalHttpServer::Start() {
    listenFd_ = socket(AF_INET, SOCK_STREAM, 0);
    if (listenFd_ < 0) {
        std::perror("LocalHttpServer socket");
        return false;
    }
    int yes = 1;
    setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    // Port 0 lets the system pick a free port, which getsockname then reads back into address.
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    if (bind(listenFd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listenFd_, 16) != 0 ||
        getsockname(listenFd_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        std::perror("LocalHttpServer bind");
        close(listenFd_);
        listenFd_ = -1;
        return false;
    }
    port_ = ntohs(address.sin_port);
    // The socket is already listening, so a client may connect as soon as Start returns, even if
    // this thread has not run yet.
    acceptThread_ = std::thread([this] { AcceptLoop(); });
    return true;
}

void LocalHttpServer::Stop() {
    {
        // The flag is set under the mutex so that a WaitOrStop that has just tested it, but is not
        // yet asleep, cannot miss the notification.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_.store(true);
    }
    stopSignal_.notify_all();
    // Joined before the connection threads because it is the one that adds to connections_;
    // afterwards the vector can be walked without a lock.
    if (acceptThread_.joinable()) acceptThread_.join();
    for (auto& t : connections_) {
        if (t.joinable()) t.join();
    }
    connections_.clear();
    if (listenFd_ >= 0) {
        close(listenFd_);
        listenFd_ = -1;
    }
}

std::string LocalHttpServer::Url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

int LocalHttpServer::RequestCount(const std::string& path) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = counts_.find(path);
    return it == counts_.end() ? 0 : it->second;
}

uint16_t LocalHttpServer::UnusedPort() {
    // Bind an ephemeral port and release it without listening; connecting there is refused.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return 1;
    sockaddr_in address = Loopback(0);
    socklen_t length = sizeof address;
    uint16_t port = 1;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        port = ntohs(address.sin_port);
    }
    close(fd);
    return port;
}

void LocalHttpServer::AcceptLoop() {
    auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(lifetimeSeconds_));
    int served = 0;
    while (!stopping_.load() && served < maxConnections_ && Clock::now() < deadline) {
        pollfd p{listenFd_, POLLIN, 0};
        // The 20 ms timeout bounds how long a stop or the deadline goes unnoticed, and accept is
        // called only once a connection is waiting.
        if (poll(&p, 1, 20) <= 0) continue;
        int fd = accept(listenFd_, nullptr, nullptr);
        if (fd < 0) continue;
        ++served;
        // Finished threads stay in the vector until Stop joins them; maxConnections_ bounds their
        // number.
        connections_.emplace_back([this, fd] { Serve(fd); });
    }
    // Past its lifetime or connection budget the server refuses further connections.
    close(listenFd_);
    listenFd_ = -1;
}

// True when the full time has passed, false when Stop cut it short. wait_for releases mutex_ while
// it sleeps, so other requests are served meanwhile.
bool LocalHttpServer::WaitOrStop(double seconds) {
    std::unique_lock<std::mutex> lock(mutex_);
    return !stopSignal_.wait_for(lock, std::chrono::duration<double>(seconds),
                                 [this] { return stopping_.load(); });
}

void LocalHttpServer::Serve(int fd) {
    std::string path = ReadRequestPath(fd);
    // Returns before the count, so a client that connects and leaves does not show in
    // RequestCount.
    if (path.empty()) {
        close(fd);
        return;
    }
    ScriptedResponse response;
    bool known = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++counts_[path];
        auto it = routes_.find(path);
        if (it != routes_.end()) {
            // Copied so that the delay and the sending below run without the lock.
            response = it->second;
            known = true;
        }
    }
    if (!known) response = ScriptedResponse::Answer(404, "not found");
    // A stop during the delay drops the connection unanswered, so Stop does not have to sit out a
    // long delay.
    if (response.delaySeconds > 0.0 && !WaitOrStop(response.delaySeconds)) {
        close(fd);
        return;
    }
    if (!response.closeWithoutAnswer) {
        std::string head =
            "HTTP/1.1 " + std::to_string(response.status) + " " + Reason(response.status) +
            "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(response.body.size()) +
            "\r\nConnection: close\r\n";
        if (!response.redirectTo.empty()) head += "Location: " + response.redirectTo + "\r\n";
        SendAll(fd, head + "\r\n" + response.body);
    }
    shutdown(fd, SHUT_RDWR);
    close(fd);
}

}  // namespace testsupport
