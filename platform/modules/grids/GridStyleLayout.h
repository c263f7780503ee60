#pragma once
#include <map>
#include <string>

// Where a grid window kind's style keeps its values and how they show as the
// window's display parameters. The related text-field styles of keys 1..n
// are the parts 0..n-1 (colours 2 to 7, font size 12); part n, the style
// part, holds the style's own values under their numbers, and after the
// colouring value the grid pen's line type, colour and width.
struct GridStyleLayout {
    int horizontalGrid = 3;
    int verticalGrid = 4;
    int colouring = 5;
    // Colouring modes: 0 rows, 1 columns, 2 trends where there are three.
    int colouringModes = 2;
    // Related text-field keys and their names in the stored style.
    std::map<int, std::wstring> fields;

    static constexpr int kRows = 0;
    static constexpr int kColumns = 1;
    static constexpr int kTrends = 2;

    int StylePart() const { return static_cast<int>(fields.size()); }
    int PenType() const { return colouring + 1; }
    int PenColour() const { return colouring + 2; }
    int PenWidth() const { return colouring + 3; }
    static int PartOfKey(int key) { return key - 1; }
    static int KeyOfPart(int part) { return part + 1; }
};
