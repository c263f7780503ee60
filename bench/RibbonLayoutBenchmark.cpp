// The layout of a wide style tab (the chart window's: font boxes, colours in
// rows, a mode-ending group) at a width where nothing narrows, the baseline,
// and at widths where its groups split their rows and give captions. The
// ribbon lays its tab out on every paint; text is measured by Qt, as on
// screen.
#include "platform/qt/QtImageSurface.h"
#include "platform/kit/CommandBars.h"
#include "platform/kit/PaintManager.h"
#include "platform/kit/RibbonBar.h"
#include "platform/kit/RibbonGroupsLayout.h"
#include "platform/kit/RibbonTab.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Image.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowStyles.h"

#include "OffscreenBenchHost.h"

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <vector>

namespace {

// The fixture tab that the layout benchmark measures: the constructor fills `tab` through AddRows,
// AddFonts and Add, and gives the icons last, once `ids` is complete. `ribbon` and `tab` only
// point at objects made through `bars`, so they are good for as long as this struct lives.
struct StyleTab {
    StyleTab()
    {
        window.Create(L"", WS_VISIBLE, {0, 0, 1280, 800});
        ribbon = bars.Add<RibbonBar>(L"Ribbon", BarPosition::Top);
        tab = ribbon->AddTab(L"Styl okna wykresu", 1);
        AddFonts(L"Nagłówek", {L"Kolor czcionki nagłówka", L"Kolor czcionki gdy wzrost", L"Kolor czcionki gdy spadek"},
                 {}, L"Koloruj etykiety");
        RibbonTabGroup* lines = AddRows(L"Linie siatki");
        Add(*lines, ControlType::CheckBox, L"Pozioma");
        Add(*lines, ControlType::CheckBox, L"Pionowa");
        Add(*lines, ControlType::Popup, L"Kolor linii siatki", true);
        Add(*lines, ControlType::Popup, L"Kolor linii znaczącej siatki");
        Add(*lines, ControlType::ComboBox, L"Typ linii", true)->SetWidth(64);
        Add(*lines, ControlType::ComboBox, L"Grubość linii", true)->SetWidth(48);
        RibbonTabGroup* colours = AddRows(L"Kolory");
        Add(*colours, ControlType::Popup, L"Tło");
        Add(*colours, ControlType::Popup, L"Wskaźnik");
        AddFonts(L"Osie wartości i czasu",
                 {L"Kolor czcionki etykiety", L"Kolor czcionki etykiety gdy wzrost", L"Kolor czcionki etykiety gdy spadek"},
                 {L"Kolor tła etykiety gdy wzrost", L"Kolor tła etykiety gdy spadek"}, nullptr);
        // Made without AddRows, so this group gets neither the controls grouping nor the centering
        // that the other four have.
        RibbonTabGroup* changes = tab->AddGroup(std::make_unique<RibbonTabGroup>());
        changes->SetCaption(L"Zmiany");
        Add(*changes, ControlType::Popup, L"Skopiuj z...");
        Add(*changes, ControlType::Edit, L"", true)->SetWidth(128);
        Add(*changes, ControlType::Button, L"Odrzuć");
        Control* save = Add(*changes, ControlType::Button, L"Zapisz");
        // The flag is added to those the control already has, so none of them is lost.
        save->SetFlags(save->GetFlags() | RibbonGroupsLayout::kEndsModeFlag);
        // Has to follow the last Add, as the ids and the strip's width both come from `ids`. The
        // groups above add 6, 6, 2, 7 and 4 controls, so 25 ids (100 to 124) go with a strip of
        // 400x16 pixels, one 16-pixel cell each.
        bars.GetImageManager().SetIcons(600, ids, 16);
        bars.GetImageManager().SetStrip(600, Image(16 * static_cast<int>(ids.size()), 16, 0xFF000000));
    }

    RibbonTabGroup* AddRows(const wchar_t* caption)
    {
        RibbonTabGroup* group = tab->AddGroup(std::make_unique<RibbonTabGroup>());
        group->SetCaption(caption);
        group->SetControlsGrouping(true);
        group->SetControlsCentering(true);
        return group;
    }

    Control* Add(RibbonTabGroup& group, ControlType type, const wchar_t* caption, bool beginGroup = false)
    {
        // The id is taken from the size before the push, so ids run on from 100 without gaps or
        // duplicates across all groups.
        ids.push_back(100 + static_cast<unsigned>(ids.size()));
        Control* control = group.GetControls().Add(type, ids.back());
        control->SetCaption(caption);
        control->SetBeginGroup(beginGroup);
        return control;
    }

    void AddFonts(const wchar_t* caption, std::initializer_list<const wchar_t*> fonts,
                  std::initializer_list<const wchar_t*> backs, const wchar_t* check)
    {
        RibbonTabGroup* group = AddRows(caption);
        Add(*group, ControlType::ComboBox, L"Czcionka")->SetWidth(150);
        // Added past Add, so this 2-pixel spacer between the two combo boxes stays out of `ids`
        // and takes no cell of the icon strip. Both font groups use the same id for it.
        group->GetControls().Add(ControlType::Label, 0xFFFF)->SetWidth(2);
        Add(*group, ControlType::ComboBox, L"Rozmiar czcionki")->SetWidth(48);
        // The first colour of each list begins a group: with three font and two background
        // colours, the first and the fourth popup do. An empty list adds nothing.
        for (const auto* list : {&fonts, &backs}) {
            bool first = true;
            for (const wchar_t* colour : *list) {
                Add(*group, ControlType::Popup, colour, first);
                first = false;
            }
        }
        if (check)
            Add(*group, ControlType::CheckBox, check, true);
    }

    // Members are built in this order and destroyed in reverse: the loop is there before the
    // window is created and outlasts it, and `bars` takes the address of a window already built.
    UILoop loop{UILoop::TimeSource::Manual};
    Wnd window;
    CommandBars bars{&window};
    RibbonBar* ribbon = nullptr;
    RibbonTab* tab = nullptr;
    std::vector<unsigned> ids;
};

void BM_StyleTabLayout(benchmark::State& state)
{
    OffscreenBenchHost();
    StyleTab style;
    // Only lends a Graphics to measure text with; nothing is drawn, so its size need not match
    // `area`.
    QtImageSurface surface(8, 8);
    const CRect area{0, 0, static_cast<int>(state.range(0)), 92};
    int shown = 0;
    // The timing loop runs inside a single Paint call, so setting up the surface and the font is
    // not part of an iteration.
    surface.Paint([&](Graphics& graphics) {
        graphics.SetFont(PaintManager::Get().GetPalette().font);
        for (auto _ : state) {
            // A new layout object each time, so no iteration starts from the result of the one
            // before.
            RibbonGroupsLayout layout(graphics, &style.bars.GetImageManager());
            layout.Calc(*style.tab, area);
            shown = static_cast<int>(layout.GetControls().size());
            benchmark::DoNotOptimize(shown);
        }
    });
    state.counters["controls"] = shown;
}

} // namespace

// 3,000 pixels: nothing narrows (the baseline); 1,600, 1,280 and 1,000: the
// groups split their rows and give captions.
BENCHMARK(BM_StyleTabLayout)->Arg(3000)->Arg(1600)->Arg(1280)->Arg(1000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
