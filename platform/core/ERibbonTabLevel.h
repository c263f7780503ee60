#pragma once

// Level of a ribbon tab: main tabs are always there, module tabs follow the
// active module window, object tabs an object selected inside it.
enum ERibbonTabLevel : int {
    ertlNone = 0,
    ertlMain = 1,
    ertlModule = 2,
    ertlObject = 3,
};
