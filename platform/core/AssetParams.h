#pragma once

// What kind of instrument an asset is, as bit flags the provider assigns
// (shares, bonds, indices ...). An asset typed in by hand gets the
// provider-neutral value AssetParams::AnyKind.
class AssetParams {
public:
    static constexpr unsigned AnyKind = 7;

    AssetParams() = default;
    explicit AssetParams(unsigned kind) : m_kind(kind) {}

    unsigned GetKind() const { return m_kind; }

    bool operator==(const AssetParams&) const = default;

private:
    unsigned m_kind = 0;
};
