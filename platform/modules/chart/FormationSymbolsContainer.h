#pragma once
#include "platform/core/IteratorInternalMap.h"
#include "platform/ui/Image.h"
#include "platform/util/Geometry.h"

#include <map>
#include <memory>

class Graphics;

// The symbols a drawing can place on a chart, each with its picture (our
// own drawings, strip "images/1600.png"), and the symbol the next drawing
// takes. The pictures belong to the container. UI thread only.
class FormationSymbolsContainer {
public:
    enum ESymbolId : int {
        ArrowUp = 1,
        ArrowDown,
        Circle,
        Cross,
        Star,
        Flag,
        Exclamation,
        Question,
    };
    static constexpr unsigned kStripPngId = 1600;
    static constexpr int kSymbolSize = 16;

    using Iterator = IteratorInternalMap<FormationSymbolsContainer, ESymbolId, const Image*>;

    FormationSymbolsContainer();

    ESymbolId CurrentSymbolId() const { return m_current; }
    void CurrentSymbolId(ESymbolId id) { m_current = id; }
    // At the first symbol, in id order.
    Iterator Begin();
    // The picture of symbol `id`; null when the strip has none for it.
    const Image* Find(int id) const;
    // `symbol` in its square centred on `centre`.
    static void DrawCentred(Graphics& graphics, const Image& symbol, CPoint centre);

private:
    friend Iterator;
    static std::map<ESymbolId, const Image*>& InternalContainer(FormationSymbolsContainer& owner)
    {
        return owner.m_symbols;
    }

    std::map<ESymbolId, std::unique_ptr<Image>> m_pictures;
    std::map<ESymbolId, const Image*> m_symbols;
    ESymbolId m_current = ArrowUp;
};

// The one container of the chart library.
FormationSymbolsContainer* GetFormationSymbolsContainerInstance();
