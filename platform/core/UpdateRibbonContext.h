#pragma once
#include "platform/core/ERibbonTabLevel.h"

#include <string>

class IGenericModule;

// A request to switch the ribbon's context tabs, made by a module window or
// the frame: show the tabs of `module` (none: the main tabs only), or only
// select a tab of a level without changing which tabs are visible.
class UpdateRibbonContext {
public:
    UpdateRibbonContext() = default;
    UpdateRibbonContext(IGenericModule* module, bool preserveTabContext, std::wstring contextText = {})
        : m_module(module), m_preserveTabContext(preserveTabContext), m_contextText(std::move(contextText))
    {
    }
    // Only selects the first visible tab of `level`.
    static UpdateRibbonContext SelectTabOfLevel(ERibbonTabLevel level)
    {
        UpdateRibbonContext request;
        request.m_justChangeTabSelection = true;
        request.m_levelToSelect = level;
        return request;
    }

    IGenericModule* Module() const { return m_module; }
    bool PreseveRibbonTabContext() const { return m_preserveTabContext; }
    const std::wstring& ContextText() const { return m_contextText; }
    bool IsJustChangeTabSelectionRequest() const { return m_justChangeTabSelection; }
    ERibbonTabLevel LevelOfTabToSelect() const { return m_levelToSelect; }

private:
    IGenericModule* m_module = nullptr;
    bool m_preserveTabContext = false;
    std::wstring m_contextText;
    bool m_justChangeTabSelection = false;
    ERibbonTabLevel m_levelToSelect = ertlNone;
};
