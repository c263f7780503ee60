#pragma once
#include <string>

// An error of a script: where it is (line and column from 1, in characters)
// and what is wrong, in Polish.
struct FormulaError {
    int line = 0;
    int column = 0;
    std::wstring message;

    // "Linia 3, kolumna 7: <message>"
    std::wstring ToString() const
    {
        return L"Linia " + std::to_wstring(line) + L", kolumna " + std::to_wstring(column) + L": " + message;
    }
};
