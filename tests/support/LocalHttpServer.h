#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace testsupport {

// One scripted answer of the local server.
struct ScriptedResponse {
    int status = 200;
    std::string body;
    double delaySeconds = 0.0;        // wait this long before answering
    bool closeWithoutAnswer = false;  // read the request, then hang up
    std::string redirectTo;           // path or URL sent as Location (status should be 3xx)

    static ScriptedResponse Answer(int status, std::string body);
    static ScriptedResponse Redirect(std::string location, int status = 302);
    static ScriptedResponse Delayed(double seconds, std::string body);
    static ScriptedResponse Hangup();
};

// A tiny HTTP/1.1 server for tests. Listens on 127.0.0.1 only, on an ephemeral port, answers every
// request with the response scripted for its path (404 for unknown paths) and closes the connection.
// It serves at most `maxConnections` connections and stops by itself after `lifetimeSeconds`.
class LocalHttpServer {
public:
    explicit LocalHttpServer(int maxConnections = 64, double lifetimeSeconds = 20.0);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    void Route(const std::string& path, ScriptedResponse response);
    // Binds and starts serving; false (with the reason in the test log) if the socket could not be opened.
    bool Start();
    void Stop();

    uint16_t Port() const { return port_; }
    std::string Url(std::string_view path) const;
    // Requests received for `path` so far (counted once the request head has been read).
    int RequestCount(const std::string& path) const;

    // A loopback port that nothing listens on, for connection-refused cases.
    static uint16_t UnusedPort();

private:
    void AcceptLoop();
    void Serve(int fd);
    bool WaitOrStop(double seconds);

    int maxConnections_;
    double lifetimeSeconds_;
    int listenFd_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::condition_variable stopSignal_;
    std::map<std::string, ScriptedResponse> routes_;
    std::map<std::string, int> counts_;
    std::thread acceptThread_;
    std::vector<std::thread> connections_;
};

}  // namespace testsupport
