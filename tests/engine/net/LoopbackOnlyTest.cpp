/*
 * Checks which URLs count as loopback, then that a client asked for an outside host while
 * MG_LOOPBACK_ONLY is set answers with status 0 and an error instead of a feed.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/MainThreadDispatcher.h"
#include "engine/net/HttpClient.h"

namespace {

TEST(HttpLoopbackOnly, TestRunsNeverLeaveTheMachine) {
    struct Case {
        const char* url;
        bool loopback;
    };
    // 127.0.0.1.example.com is an ordinary host name that only starts like a loopback address, so
    // a prefix match would wrongly accept it.
    const Case cases[] = {
        {"http://127.0.0.1:8080/feed.json", true},
        {"http://localhost/x", true},
        {"https://[::1]:99/", true},
        {"https://127.5.5.5", true},
        {"https://example.com/feed", false},
        {"http://127.0.0.1.example.com/", false},
        {"http://10.0.0.1/", false},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::HttpClient::IsLoopbackUrl(c.url), c.loopback) << c.url;

    const char* before = std::getenv("MG_LOOPBACK_ONLY");
    // Copied, because setenv may invalidate the pointer that getenv returned.
    std::string saved = before ? before : "";
    setenv("MG_LOOPBACK_ONLY", "1", 1);
    engine::MainThreadDispatcher dispatcher;
    engine::HttpClient client(dispatcher);
    engine::HttpResponse got;
    bool called = false;
    client.Get("https://example.com/feed.json", [&](const engine::HttpResponse& r) {
        got = r;
        called = true;
    });
    dispatcher.Pump(0.0);
    EXPECT_TRUE(called);
    EXPECT_EQ(got.status, 0);
    EXPECT_NE(got.error.find("loopback"), std::string::npos);
    // A variable that was unset is removed again, not left behind as an empty one.
    if (before) {
        setenv("MG_LOOPBACK_ONLY", saved.c_str(), 1);
    } else {
        unsetenv("MG_LOOPBACK_ONLY");
    }
}

}  // namespace
