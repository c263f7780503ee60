#pragma once
#include <utility>
#include <vector>

struct PtrDescription;

// An indicator kind with one value for each of its parameters: what the
// user edits before an indicator is drawn or when its parameters change,
// shared between the libraries through the central object.
class PtrParams {
public:
    // The kind's defaults; no values for an unknown kind.
    explicit PtrParams(int kind);
    PtrParams(int kind, std::vector<double> values);

    int GetKind() const { return m_kind; }
    // Null for an unknown kind.
    const PtrDescription* GetDescription() const;
    const std::vector<double>& GetValues() const { return m_values; }
    void SetValues(std::vector<double> values) { m_values = std::move(values); }

private:
    int m_kind;
    std::vector<double> m_values;
};
