#pragma once

// The mouse pointer's shape over a window.
enum class CursorShape {
    Arrow,
    SizeWestEast,   // a bar moved left and right
    SizeNorthSouth, // a bar moved up and down
    Hand,
    Cross,          // a point placed by a drawing tool
};
