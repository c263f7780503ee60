#pragma once
#include "platform/ui/Msg.h"
#include "platform/util/Geometry.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class ApplicationThemes;
class IGalleryHelpersHost;
class Image;
struct UDIGalleryRefresher;

// What the main tabs need of the program: the main frame's windows, the
// application themes, the shared gallery helpers' host and the indicator
// library. The program sets one before the ribbon is built; without one the
// tabs are built as for a program with no windows or themes.
// UI thread only.
class IMainTabsHost {
public:
    // A visible module window that may be closed on command.
    struct ModuleImage {
        WndHandle window{};
        std::shared_ptr<const Image> image;
        std::wstring caption;
    };
    // An indicator of the indicator library: its name and type.
    struct IndicatorDescription {
        std::wstring name;
        int type = 0;
    };
    // Indicator group (0 standard, 1 averages, 2 oscillators) → indicators.
    using IndicatorDescriptions = std::map<int, std::vector<IndicatorDescription>>;

    virtual ~IMainTabsHost() = default;

    // Open windows of every screen, in no particular order.
    virtual std::vector<ModuleImage> CollectModuleImages() const { return {}; }
    virtual void CloseRibbonPopups() {}
    // Activates the window's screen and brings the window forward.
    virtual void ShowModuleWnd(WndHandle /*window*/) {}
    // One line of text in the kit's regular font.
    virtual CSize MeasureText(const std::wstring& /*text*/) const { return {}; }

    // Null when the themes are not loaded.
    virtual const ApplicationThemes* GetThemes() const { return nullptr; }
    // Null without a frame: "Przenieś na" then has no gallery.
    virtual IGalleryHelpersHost* GetGalleryHelpersHost() { return nullptr; }
    // The indicator library's kinds by gallery group.
    virtual IndicatorDescriptions GetIndicatorDescriptions() const;
    // Hands the user-formula gallery to the central object.
    virtual void SetUdiGallery(std::shared_ptr<UDIGalleryRefresher> /*refresher*/) {}

    // The host the main tabs use: the one set, else one without anything.
    static IMainTabsHost& Get();
    static void Set(IMainTabsHost* host);
};
