#pragma once
#include "platform/kit/StatusBarPane.h"
#include "platform/ui/Image.h"

#include <array>

class ProviderBase;

// A provider's icon pane: the image of the provider's state, centred.
class NotifyStatusBarPane : public StatusBarPane {
public:
    // The PNG resources of states 0, 1 and 2.
    static constexpr std::array<int, 3> StateImages = {231, 227, 229};

    NotifyStatusBarPane(unsigned id, StatusBar* bar, ProviderBase* provider)
        : StatusBarPane(id, bar), m_provider(provider)
    {
    }

    ProviderBase* GetProvider() const { return m_provider; }
    // False at the first state image that is missing or does not decode.
    bool LoadImages();
    // The image of the provider's state now; 0 for none (no provider, or a
    // state without an image).
    int GetStateImageId() const;
    // The loaded image of the provider's state, or null.
    const Image* GetStateImage() const;

    // The kit's pane, then the state image centred on it.
    void Draw(Graphics& graphics, const CRect& rect) override;
    // Where an image of `size` goes: centred, halves rounded down.
    static CRect CenterImage(const CRect& pane, CSize size);

private:
    // The provider's state as an index of StateImages; -1 for none.
    int StateIndex() const;

    std::array<Image, StateImages.size()> m_images;
    ProviderBase* m_provider;
};
