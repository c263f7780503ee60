#pragma once
#include <string>

// What an HTTPS request brought back: the body of a successful answer, or
// the reason it failed.
struct HttpsResponse {
    // The final HTTP status; 0 when no answer came.
    long status = 0;
    std::string body;
    // The Content-Type header of the final answer, as sent.
    std::string contentType;
    // Empty on success.
    std::wstring error;

    bool Succeeded() const { return error.empty(); }
};
