// The engine tests' loopback HTTP server, compiled into this test program too for the rate-feed tests.
#include "tests/engine/net/LocalHttpServer.cpp"
