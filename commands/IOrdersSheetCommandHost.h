#pragma once
#include "platform/ui/Color.h"

#include <memory>
#include <optional>
#include <string>

class IOrdersSheetCommandWindow;
class StyleBase;

// What the orders-sheet command target needs of the program: the two ways
// to the sheet it acts on, the module's default style, a yes/no question,
// the colour dialog and style-edit mode. UI thread only.
class IOrdersSheetCommandHost {
public:
    virtual ~IOrdersSheetCommandHost() = default;

    // The sheet window activated last and not deactivated since (the
    // module's own record); null for none.
    virtual IOrdersSheetCommandWindow* GetManagerSheet() const = 0;
    // The active module window when it is a sheet window, else null.
    virtual IOrdersSheetCommandWindow* GetActiveSheet() const = 0;
    virtual std::shared_ptr<StyleBase> GetDefaultSheetStyle() const = 0;
    // True on Yes.
    virtual bool AskYesNo(const std::wstring& caption, const std::wstring& text) = 0;
    // The chosen colour; nothing when cancelled.
    virtual std::optional<COLORREF> ChooseColour(COLORREF current) = 0;
    virtual void EditStyle(const std::wstring& title, const std::shared_ptr<StyleBase>& style) = 0;
};
