#pragma once
#include <memory>

// Strict weak ordering of objects by their own operator<, and of shared
// pointers by the objects they point to (an empty pointer first).
template <typename T>
struct funCompObjs {
    bool operator()(const T& a, const T& b) const { return a < b; }

    static bool CompareShPtrs(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b)
    {
        if (!a || !b)
            return !a && b;
        return *a < *b;
    }
};
