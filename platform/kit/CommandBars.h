#pragma once
#include "platform/kit/CommandBar.h"
#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/ImageManager.h"
#include "platform/kit/ToolTipContext.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The bars of a frame window: owns them, their icons, their tooltip look
// and the gallery item collections shared by command id.
class CommandBars {
public:
    explicit CommandBars(Wnd* site) : m_site(site) {}
    CommandBars(const CommandBars&) = delete;
    CommandBars& operator=(const CommandBars&) = delete;

    Wnd* GetSite() const { return m_site; }

    // A new bar of class T, docked at `position`; its window is a child of
    // the site when the site has one. Null when that window fails.
    template <class T>
    T* Add(const std::wstring& title, BarPosition position)
    {
        return static_cast<T*>(Add(std::make_unique<T>(), title, position));
    }
    CommandBar* Add(std::unique_ptr<CommandBar> bar, const std::wstring& title, BarPosition position);
    int GetCount() const { return static_cast<int>(m_bars.size()); }
    CommandBar* GetAt(int index) const;

    // Closes the open popups of these bars' controls, if any.
    void CloseAllPopups();

    // Docked bars take their heights from the top and bottom of `area`;
    // what is left.
    CRect RecalcLayout(CRect area);

    ImageManager& GetImageManager() { return m_images; }
    ToolTipContext& GetToolTipContext() { return m_toolTips; }
    // How the bars' controls show their tooltips; by default the title.
    using ToolTipFormatter = std::function<std::wstring(const Control&)>;
    void SetToolTipFormatter(ToolTipFormatter formatter) { m_toolTipFormatter = std::move(formatter); }
    std::wstring FormatToolTip(const Control& control) const
    {
        return m_toolTipFormatter ? m_toolTipFormatter(control) : control.GetTooltip();
    }

    // A new item collection kept under the id, replacing one kept before.
    std::shared_ptr<ControlGalleryItems> CreateItems(unsigned id);
    std::shared_ptr<ControlGalleryItems> FindItems(unsigned id) const;

private:
    Wnd* m_site;
    std::vector<std::unique_ptr<CommandBar>> m_bars;
    ImageManager m_images;
    ToolTipContext m_toolTips;
    ToolTipFormatter m_toolTipFormatter;
    std::map<unsigned, std::shared_ptr<ControlGalleryItems>> m_items;
};
