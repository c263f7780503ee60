#include "platform/modules/chart/FormationSymbolsContainer.h"

#include "platform/kit/ImageManager.h"

FormationSymbolsContainer::FormationSymbolsContainer()
{
    const Image strip = ImageManager::LoadPng(kStripPngId);
    const int count = strip.GetWidth() / kSymbolSize;
    for (int i = 0; i < count; ++i) {
        const auto id = static_cast<ESymbolId>(ArrowUp + i);
        auto picture = std::make_unique<Image>(strip.StripImage(i, kSymbolSize));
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

FormationSymbolsContainer* GetFormationSymbolsContainerInstance()
{
    static FormationSymbolsContainer container;
    return &container;
}
