#pragma once

// What the cloud service's HTTP statuses mean to the program.
struct CloudHttpStatus {
    // The session's token is refused: the user has to log in again.
    static constexpr long kUnauthorized = 401;

    static constexpr bool Succeeded(long status) { return status >= 200 && status < 300; }
};
