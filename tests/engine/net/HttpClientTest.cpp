/*
 * Sends real requests through HttpClient to a scripted server on this machine and checks answers,
 * failures, order and threading. A worker does the transfer and queues the result on the
 * dispatcher, and the callback runs when the test pumps, as the frame loop would. Requests refused
 * for their scheme or while offline also report through the dispatcher, so their callbacks do not
 * run inside Get. The tests either pump until a result arrives, or wait without pumping to look at
 * the state in between.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/MainThreadDispatcher.h"
#include "engine/net/HttpClient.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"

using engine::HttpClient;
using engine::HttpResponse;
using engine::MainThreadDispatcher;
using engine::NetworkReachability;
using testsupport::LocalHttpServer;
using testsupport::ScriptedResponse;

namespace {

// Pumps the dispatcher like the frame loop does until `done` holds or the wall-clock limit passes.
bool PumpUntil(MainThreadDispatcher& dispatcher, const std::function<bool()>& done,
               double limitSeconds = 5.0) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    // The condition is tested before the deadline, so a result delivered by the last pump still
    // counts even if the limit has just passed.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        // The dispatcher is told 0.016 s each round while the loop sleeps about 2 ms, so its time
        // is not wall-clock time.
        dispatcher.Pump(0.016);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Waits like PumpUntil but never pumps: it watches what other threads do while queued callbacks
// stay queued. Returns false when the limit passes.
bool WaitFor(const std::function<bool()>& done, double limitSeconds = 5.0) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

class HttpClientTest : public ::testing::Test {
protected:
    // A fatal failure here keeps the test body from running without a server.
    void SetUp() override { ASSERT_TRUE(server.Start()); }

    // Sends one GET and pumps until its answer arrives.
    HttpResponse Fetch(const std::string& url, double timeoutSeconds = 5.0) {
        std::optional<HttpResponse> result;
        client.Get(
            url, [&](const HttpResponse& r) { result = r; }, timeoutSeconds);
        // The wait is five seconds longer than the request's own timeout, so a timeout reaches the
        // test as the client's answer and not as a failed wait. EXPECT is used because ASSERT
        // cannot return from a method that has a return value.
        EXPECT_TRUE(PumpUntil(
            dispatcher, [&] { return result.has_value(); }, timeoutSeconds + 5.0))
            << url;
        // Without an answer the caller gets a default response and goes on; the failure is already
        // recorded above.
        return result.value_or(HttpResponse{});
    }

    LocalHttpServer server;
    MainThreadDispatcher dispatcher;
    // Members are destroyed in reverse order, so the client goes before the dispatcher it was
    // built on and before the server it talks to.
    HttpClient client{dispatcher};
};

TEST_F(HttpClientTest, AnswersAndTransportFailures) {
    server.Route("/rates", ScriptedResponse::Answer(200, "{\"usd\":1}"));
    server.Route("/old", ScriptedResponse::Redirect("/new"));
    server.Route("/new", ScriptedResponse::Answer(200, "moved here"));
    // This route leads back to itself, so only the client's own limit can end the chain.
    server.Route("/loop", ScriptedResponse::Redirect("/loop"));
    server.Route("/to-file", ScriptedResponse::Redirect("file:///etc/hostname"));
    server.Route("/hangup", ScriptedResponse::Hangup());

    struct Case {
        const char* path;
        int status;
        const char* body;
        bool failed;  // transport failure: status 0 and an error text
    };
    const Case cases[] = {
        {"/rates", 200, "{\"usd\":1}", false},
        {"/missing", 404, "not found", false},
        {"/old", 200, "moved here", false},
        {"/loop", 0, "", true},     // redirects are bounded
        {"/to-file", 0, "", true},  // redirects only to http/https
        {"/hangup", 0, "", true},   // connection closed without an answer
    };
    for (const Case& c : cases) {
        HttpResponse r = Fetch(server.Url(c.path));
        SCOPED_TRACE(c.path);
        EXPECT_EQ(r.status, c.status);
        // A 404 is an answer and not a transport failure: it has a body and no error text, yet
        // ok() is false.
        EXPECT_EQ(r.ok(), c.status == 200);
        EXPECT_EQ(r.body, c.body);
        EXPECT_EQ(r.error.empty(), !c.failed) << r.error;
        EXPECT_FALSE(r.timedOut);
    }
    EXPECT_EQ(server.RequestCount("/new"), 1);
    // The first request plus at most kMaxRedirects followed ones.
    EXPECT_LE(server.RequestCount("/loop"), HttpClient::kMaxRedirects + 1);
}

bool CurlLoaded() {
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so asking does not
    // load it. A handle that is found adds a reference, which dlclose gives back.
    void* handle = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
    if (handle) dlclose(handle);
    return handle != nullptr;
}

// The client loads libcurl at its first transfer, not when it is made or refuses a request: a start-up
// that makes no request maps none of it.
TEST_F(HttpClientTest, LibcurlIsLoadedByTheFirstTransferOnly) {
    if (CurlLoaded()) {
        // Run alone (as the test command runs every test), nothing can have loaded it before.
        ASSERT_GT(::testing::UnitTest::GetInstance()->test_to_run_count(), 1)
            << "libcurl was loaded at start";
        GTEST_SKIP() << "an earlier test of this process made a transfer";
    }
    // Two requests that make no transfer come first, one with a refused scheme and no callback,
    // one while offline. The library must still be absent after both.
    client.Get("ftp://example.org/x", {});
    client.SetOffline(true);
    EXPECT_EQ(Fetch(server.Url("/x")).error, "offline");
    client.SetOffline(false);
    EXPECT_FALSE(CurlLoaded());
    server.Route("/x", ScriptedResponse::Answer(200, "ok"));
    EXPECT_EQ(Fetch(server.Url("/x")).body, "ok");
    EXPECT_TRUE(CurlLoaded());
}

TEST_F(HttpClientTest, QueuedRequestsAllCompleteInOrder) {
    for (int i = 0; i < 4; ++i)
        server.Route("/r" + std::to_string(i), ScriptedResponse::Answer(200, std::to_string(i)));
    std::vector<std::string> bodies;
    for (int i = 0; i < 4; ++i) {
        client.Get(server.Url("/r" + std::to_string(i)),
                   [&](const HttpResponse& r) { bodies.push_back(r.body); });
    }
    ASSERT_TRUE(PumpUntil(dispatcher, [&] { return bodies.size() == 4; }));
    // The bodies must come in the order of the Get calls, not merely be complete.
    EXPECT_EQ(bodies, (std::vector<std::string>{"0", "1", "2", "3"}));
}

TEST_F(HttpClientTest, SlowAnswerTimesOut) {
    // The server waits 3 s, ten times the limit of 0.3 s given below, which leaves the timeout a
    // wide margin.
    server.Route("/slow", ScriptedResponse::Delayed(3.0, "late"));
    HttpResponse r = Fetch(server.Url("/slow"), 0.3);
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.timedOut);
    EXPECT_FALSE(r.error.empty());
    EXPECT_TRUE(r.body.empty());
}

TEST_F(HttpClientTest, RefusedConnectionFailsWithError) {
    // Nobody listens on this port, so the connection is refused at once: an error text, but no
    // timeout.
    std::string url = "http://127.0.0.1:" + std::to_string(LocalHttpServer::UnusedPort()) + "/x";
    HttpResponse r = Fetch(url);
    EXPECT_EQ(r.status, 0);
    EXPECT_FALSE(r.error.empty());
    EXPECT_FALSE(r.timedOut);
}

TEST_F(HttpClientTest, OfflineFailsAtOnceWithoutNetwork) {
    server.Route("/ping", ScriptedResponse::Answer(200, "pong"));
    EXPECT_EQ(client.Reachability(), NetworkReachability::ReachableViaLocalArea);

    client.SetOffline(true);
    EXPECT_EQ(client.Reachability(), NetworkReachability::NotReachable);
    std::optional<HttpResponse> result;
    client.Get(server.Url("/ping"), [&](const HttpResponse& r) { result = r; });
    EXPECT_FALSE(result.has_value()) << "callback must wait for the pump";
    // One pump with no time passing is enough, because Get has already queued the failure.
    dispatcher.Pump(0.0);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->status, 0);
    EXPECT_EQ(result->error, "offline");
    // The route exists, so a count of 0 shows that nothing was sent.
    EXPECT_EQ(server.RequestCount("/ping"), 0);

    client.SetOffline(false);
    EXPECT_EQ(Fetch(server.Url("/ping")).body, "pong");
}

TEST_F(HttpClientTest, RefusesOtherSchemesWithLoggedWarning) {
    // Restored when the test ends, however it ends.
    testsupport::LogCapture log;
    // Two other schemes, an empty text, a scheme without a host and an address without a scheme.
    // Each must fail within one pump and log exactly one warning.
    const std::string urls[] = {"ftp://127.0.0.1/x", "file:///etc/hostname", "", "http://", "127.0.0.1/x"};
    for (const std::string& url : urls) {
        std::optional<HttpResponse> result;
        client.Get(url, [&](const HttpResponse& r) { result = r; });
        EXPECT_FALSE(result.has_value()) << url;
        dispatcher.Pump(0.0);
        ASSERT_TRUE(result.has_value()) << url;
        EXPECT_EQ(result->status, 0) << url;
        EXPECT_FALSE(result->error.empty()) << url;
    }
    EXPECT_EQ(log.Messages(engine::LogLevel::Warning).size(), std::size(urls));
    // Upper-case schemes are still web schemes.
    server.Route("/ok", ScriptedResponse::Answer(200, "fine"));
    EXPECT_EQ(Fetch("HTTP://127.0.0.1:" + std::to_string(server.Port()) + "/ok").body, "fine");
}

TEST_F(HttpClientTest, CallbackRunsOnlyInPumpOnMainThread) {
    server.Route("/ping", ScriptedResponse::Answer(200, "pong"));
    std::optional<std::thread::id> calledOn;
    client.Get(server.Url("/ping"), [&](const HttpResponse&) { calledOn = std::this_thread::get_id(); });
    // The worker has finished once its continuation is queued; still nothing ran.
    ASSERT_TRUE(WaitFor([&] { return dispatcher.PendingCount() > 0; }));
    EXPECT_FALSE(calledOn.has_value());
    dispatcher.Pump(0.0);
    ASSERT_TRUE(calledOn.has_value());
    // The test's own thread does the pumping and so stands for the main thread; a callback run by
    // the worker would give another id.
    EXPECT_EQ(*calledOn, std::this_thread::get_id());
}

// Does without the fixture, because the client has to be destroyed halfway while the server and
// the dispatcher live on.
TEST(HttpClientLifetime, DestroyingTheClientDropsEveryPendingCallback) {
    LocalHttpServer server;
    ASSERT_TRUE(server.Start());
    server.Route("/fast", ScriptedResponse::Answer(200, "done"));
    server.Route("/slow", ScriptedResponse::Delayed(10.0, "late"));
    MainThreadDispatcher dispatcher;
    // Each copy of the callback shares ownership of the counter, so a call that came after the
    // client's end would still be counted.
    auto calls = std::make_shared<int>(0);
    auto count = [calls](const HttpResponse&) { ++*calls; };

    // An answer already posted but not yet pumped.
    auto client = std::make_unique<HttpClient>(dispatcher);
    client->Get(server.Url("/fast"), count);
    ASSERT_TRUE(WaitFor([&] { return dispatcher.PendingCount() > 0; }));
    client.reset();
    dispatcher.Pump(0.0);
    EXPECT_EQ(*calls, 0);

    // A transfer in flight plus queued requests behind it.
    client = std::make_unique<HttpClient>(dispatcher);
    // The timeout of 30 s is longer than the server's delay of 10 s, so neither can end the
    // transfer before the client is destroyed.
    client->Get(server.Url("/slow"), count, 30.0);
    client->Get(server.Url("/fast"), count);
    // A refused request owes a callback too, and it must be dropped like the others.
    client->Get("ftp://127.0.0.1/x", count);
    // Once the server has seen the request, the transfer is in flight and not just queued.
    ASSERT_TRUE(WaitFor([&] { return server.RequestCount("/slow") == 1; }));
    client.reset();
    dispatcher.Pump(0.0);
    // The pause and the second pump give a worker that finishes late the chance to queue
    // something, which would show in the counter or as pending work.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    dispatcher.Pump(0.0);
    EXPECT_EQ(*calls, 0);
    EXPECT_EQ(dispatcher.PendingCount(), 0u);
}

}  // namespace
