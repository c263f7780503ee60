/*
 * Manages the grid windows of one module: opens, names and saves them and passes ribbon commands
 * to the active one. OpenWindow adds a window to m_windows and OnWindowDestroyed takes it out; the
 * list holds plain pointers and does not own what it points to. OnWindowActivated sets m_active,
 * and the methods for the active window do nothing or return a fallback while it is null. The
 * module's default style is made on first use, kept in m_defaultStyle and replaced by
 * SetModuleStyle.
 */
#include "platform/modules/grids/GridConsumer.h"

#include "platform/core/IAppMediator.h"
#include "platform/core/ModuleDefaultStyle.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/core/Settings.h"
#include "platform/core/StyleBase.h"
#include "platform/core/StylesContainer.h"
#include "platform/modules/grids/GridInstrumentWnd.h"
#include "platform/modules/grids/GridStyle.h"
#include "platform/v5/V5ModuleWindowState.h"

#include <algorithm>

GridConsumer::GridConsumer(std::wstring moduleName, std::wstring extension, std::wstring fileKind,
                           std::wstring v5ModuleName, std::wstring v5Extension)
    : m_moduleName(std::move(moduleName)), m_extension(std::move(extension)), m_fileKind(std::move(fileKind))
{
    SetV5ModuleName(std::move(v5ModuleName));
    SetV5FileExtension(std::move(v5Extension));
}

GridConsumer::~GridConsumer() = default;

std::wstring GridConsumer::GetSaveFileFilter(bool) const
{
    // The extension must bring its own dot, as it directly follows the asterisk. With kind
    // "Tabela" and extension ".abc" the filter is "Tabela (*.abc)|*.abc||", where the double bar
    // ends the list.
    return m_fileKind + L" (*" + m_extension + L")|*" + m_extension + L"||";
}

std::wstring GridConsumer::GetWindowFileName(const ModuleWndBase* window) const
{
    return window ? window->GetWindowName() : std::wstring();
}

// Compares addresses only and never reads through the pointer, so null or a window of another
// module simply finds nothing.
GridWnd* GridConsumer::FindWindow(const Wnd* window) const
{
    const auto found =
        std::ranges::find(m_windows, window, [](const GridWnd* grid) { return static_cast<const Wnd*>(grid); });
    return found == m_windows.end() ? nullptr : *found;
}

bool GridConsumer::SaveWindowToFile(Wnd* window, const std::wstring& path, int, bool embedStyles)
{
    const GridWnd* grid = FindWindow(window);
    return grid && grid->SaveToFile(path, embedStyles);
}

bool GridConsumer::SaveWindowToV5File(Wnd* window, const std::wstring& path, int, bool)
{
    const GridWnd* grid = FindWindow(window);
    if (!grid)
        return false;
    Settings state;
    // The window's state passes through a Settings tree, the same kind of tree that LoadState
    // reads.
    grid->SaveState(state);
    return SaveModuleWindowToV5File(path, GetV5ModuleName(), *window, state);
}

bool GridConsumer::OpenWindowFromFile(Wnd* parentView, const std::wstring& path, int)
{
    const wchar_t* function = L"GridConsumer::OpenWindowFromFile";
    // The window is made before the file is read, because the file's root element is checked
    // against the name this window gives. If anything below fails, the unique_ptr deletes it.
    std::unique_ptr<GridWnd> window = MakeWindow();
    Settings tree;
    // Preset for a failed read, where nothing else fills it in; LoadState gets the same string to
    // put its own reason in.
    std::wstring error = L"nie udało się odczytać pliku";
    if (!parentView || !tree.LoadFromFile(path, window->RootName()) || !window->LoadState(tree, error)) {
        LogError(m_moduleName, function, __LINE__, L"Nie udało się otworzyć okna z pliku " + path + L": " + error);
        return false;
    }
    return OpenWindow(*parentView, std::move(window)) != nullptr;
}

GridWnd* GridConsumer::OpenWindow(Wnd& parentView, std::unique_ptr<GridWnd> window, const std::wstring& name)
{
    window->SetWindowName(name.empty() ? UniqueWindowName(NameStem(*window)) : name);
    GridWnd* grid = window.release();
    // Listed before it is created, so that a window destroyed during CreateIn can be taken out by
    // OnWindowDestroyed. The erase below then tells the cases apart: 1 means the window is still
    // ours to delete, 0 means it is already gone.
    m_windows.push_back(grid);
    if (!grid->CreateIn(parentView)) {
        // A window destroyed while it was being made left the list and
        // deleted itself; one that was never made goes here.
        if (std::erase(m_windows, grid) != 0)
            delete grid;
        LogError(m_moduleName, L"GridConsumer::OpenWindow", __LINE__, L"Nie udało się utworzyć okna.");
        return nullptr;
    }
    // A window opened by the user goes over the others of its panel; a
    // desktop being loaded keeps the order it was saved in.
    if (!ModuleWndBase::IsTakeIntoAccountWndId())
        grid->BringWindowToTop();
    grid->ForceActivate();
    return grid;
}

// Windows showing one instrument get its short name after the module's, the others just the
// module's name.
std::wstring GridConsumer::NameStem(const GridWnd& window) const
{
    const auto* instrumentWindow = dynamic_cast<const GridInstrumentWnd*>(&window);
    return instrumentWindow ? m_moduleName + L" " + instrumentWindow->GetAsset().GetShortName() : m_moduleName;
}

// Tries the bare stem, then "(2)", "(3)" and so on, and takes the first free one: with "X" and "X
// (3)" open the result is "X (2)". The window in except is ignored, so it may keep its own name.
std::wstring GridConsumer::UniqueWindowName(const std::wstring& stem, const GridWnd* except) const
{
    for (unsigned n = 1;; ++n) {
        std::wstring name = stem + (n > 1 ? L" (" + std::to_wstring(n) + L")" : std::wstring());
        if (std::ranges::none_of(m_windows, [&](const GridWnd* window) {
                return window != except && window->GetWindowName() == name;
            }))
            return name;
    }
}

void GridConsumer::RenameAfterInstrument(GridWnd& window)
{
    const std::wstring name = UniqueWindowName(NameStem(window), &window);
    if (name == window.GetWindowName())
        return;
    window.SetWindowName(name);
    // The name is stored in any case, but the title can be set only once the system window exists.
    if (Wnd::IsWindow(window.GetSafeHwnd()))
        window.SetWindowText(name);
    if (IAppMediator* mediator = GetAppMediator())
        mediator->UpdateRibbonCaption();
}

void GridConsumer::CollectWindowsData(std::vector<std::shared_ptr<DataForConnectedWindow>>& data)
{
    for (GridWnd* window : m_windows)
        if (window->TakesOneInstrument())
            data.push_back(window->GetConnectedWindowData());
}

void GridConsumer::OnWindowActivated(GridWnd* window)
{
    m_active = window;
}

void GridConsumer::OnWindowDestroyed(GridWnd* window)
{
    std::erase(m_windows, window);
    // The active role passes to the window opened last among those left, which need not be the one
    // used before.
    if (m_active == window)
        m_active = m_windows.empty() ? nullptr : m_windows.back();
}

// Stops live updates but keeps the windows open and listed.
void GridConsumer::StopWork()
{
    for (GridWnd* window : m_windows)
        window->StopLive();
    ConsumerBase::StopWork();
}

void GridConsumer::Release()
{
    StopWork();
}

bool GridConsumer::AreActiveColumnsLocked() const
{
    return m_active && m_active->AreColumnsLocked();
}

void GridConsumer::LockActiveColumns(bool lock)
{
    if (m_active)
        m_active->LockColumns(lock);
}

void GridConsumer::ChangeActiveParam(int part, int param, int value)
{
    if (m_active)
        m_active->Params().Change(part, param, value);
}

int GridConsumer::GetActiveParam(int part, int param) const
{
    // Without an active window the value comes from the module's default style, so the caller
    // still gets a usable number.
    return m_active ? m_active->Params().Get(part, param) : DefaultStyleLook().Value(part, param);
}

void GridConsumer::ApplyActiveParams()
{
    if (m_active) {
        m_active->Params().Apply();
        // Repaints so that the applied values show at once.
        m_active->Redraw();
    }
}

void GridConsumer::CancelActiveParams()
{
    if (m_active)
        m_active->Params().Cancel();
}

void GridConsumer::RestoreActiveParams()
{
    if (m_active)
        m_active->Params().Restore();
}

void GridConsumer::RedrawActive()
{
    if (m_active)
        m_active->Redraw();
}

std::shared_ptr<StyleBase> GridConsumer::DefaultStyle() const
{
    if (!m_defaultStyle)
        m_defaultStyle = KeptOrNewDefaultStyle();
    return m_defaultStyle;
}

GridLook GridConsumer::DefaultStyleLook() const
{
    // A missing style, or one of another type, casts to null and leads to the built-in look.
    const auto grid = std::dynamic_pointer_cast<GridStyle>(DefaultStyle());
    return grid ? grid->Look() : DefaultLook();
}

std::shared_ptr<StyleBase> GridConsumer::KeptOrNewDefaultStyle() const
{
    // This sample serves only to learn the style's type, by which the kept default is looked up. A
    // module that makes no default style gets null.
    const std::shared_ptr<StyleBase> sample = MakeDefaultStyle();
    return sample ? ModuleDefaultStyle::KeptOrNew(sample->GetType(), [this] { return MakeDefaultStyle(); }) : nullptr;
}

int GridConsumer::GetActiveStyleId() const
{
    return m_active ? m_active->GetStyleId() : GridWnd::kDefaultStyleId;
}

std::shared_ptr<StyleBase> GridConsumer::GetActiveStyle() const
{
    return m_active ? m_active->GetStyleWithParams() : nullptr;
}

// A named style on any window without changed parameters wins over changed ones: if the first
// window has overrides and the second has style 7, the result is 7. Overrides count only when no
// such style is found, and 0 means that all windows use the default.
int GridConsumer::GetFirstNamedWindowStyleId() const
{
    bool own = false;
    for (const GridWnd* window : m_windows) {
        // Display parameters changed over the style make a style of its own.
        if (!window->Params().Overrides().empty())
            own = true;
        else if (const int id = window->GetCommittedStyleId(); id != GridWnd::kDefaultStyleId)
            return id;
    }
    return own ? StyleBase::OWN_STYLE_ID : 0;
}

void GridConsumer::SetModuleStyle(int styleId)
{
    const std::shared_ptr<StyleBase> sample = MakeDefaultStyle();
    const auto found = sample ? StylesContainer::Instance().FindStyle(styleId, sample->GetType()) : nullptr;
    // An id not found for this module's style type falls back to the default style. The member is
    // replaced before the windows are told, so one that asks for the default style gets the new
    // one.
    m_defaultStyle = found ? found : KeptOrNewDefaultStyle();
    for (GridWnd* window : m_windows)
        window->TakeStyleLook();
}

// Starts a preview that ApplyActivePreviewStyle or CancelActivePreviewStyle ends. Returns false
// when no window is active.
bool GridConsumer::PreviewActiveStyle(int styleId)
{
    return m_active && m_active->PreviewStyle(styleId);
}

void GridConsumer::CancelActivePreviewStyle()
{
    if (m_active)
        m_active->CancelPreviewStyle();
}

void GridConsumer::ApplyActivePreviewStyle()
{
    if (m_active)
        m_active->ApplyPreviewStyle();
}
