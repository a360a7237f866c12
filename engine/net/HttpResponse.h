#pragma once

#include <string>

namespace engine {

// The outcome of one HTTP request. A transport failure (offline, refused, DNS, timeout, bad URL) has
// status 0 and a non-empty error; an answer from the server has its status and body and an empty error.
struct HttpResponse {
    int status = 0;
    std::string body;
    std::string error;
    bool timedOut = false;

    bool ok() const { return status >= 200 && status <= 299; }
};

}  // namespace engine
