/*
 * Cuts one strip image into square pictures and hands them out by symbol id. The constructor fills
 * two maps under the same keys: one owns the pictures, the other holds plain pointers to them for
 * lookup and iteration.
 */
#include "platform/modules/chart/FormationSymbolsContainer.h"

#include "platform/kit/ImageManager.h"
#include "platform/ui/Graphics.h"

FormationSymbolsContainer::FormationSymbolsContainer()
{
    const Image strip = ImageManager::LoadPng(kStripPngId);
    const int count = strip.GetWidth() / kSymbolSize;
    for (int i = 0; i < count; ++i) {
        // Cell 0 becomes id 1 (ArrowUp) and cell 2 id 3 (Circle), so the strip must keep the
        // enum's order.
        const auto id = static_cast<ESymbolId>(ArrowUp + i);
        auto picture = std::make_unique<Image>(strip.StripImage(i, kSymbolSize));
        // The move below hands over ownership, not the image itself, so this address stays valid.
        m_symbols[id] = picture.get();
        m_pictures[id] = std::move(picture);
    }
}

FormationSymbolsContainer::Iterator FormationSymbolsContainer::Begin()
{
    Iterator iterator(*this);
    iterator.First();
    return iterator;
}

const Image* FormationSymbolsContainer::Find(int id) const
{
    const auto found = m_symbols.find(static_cast<ESymbolId>(id));
    return found == m_symbols.end() || !found->second || found->second->IsNull() ? nullptr : found->second;
}

void FormationSymbolsContainer::DrawCentred(Graphics& graphics, const Image& symbol, CPoint centre)
{
    constexpr int kHalf = kSymbolSize / 2;
    graphics.DrawImage(symbol, {centre.x - kHalf, centre.y - kHalf, centre.x + kHalf, centre.y + kHalf},
                       {0, 0, symbol.GetWidth(), symbol.GetHeight()});
}

FormationSymbolsContainer* GetFormationSymbolsContainerInstance()
{
    static FormationSymbolsContainer container;
    return &container;
}
