/*
 * Maps an edition code to the position, font height and colour index of the version text; codes 1
 * to 11 have data, and for others the pointer is empty and no version gets drawn.
 */
#include "app/AboutDlgData.h"

std::shared_ptr<AboutDlgData> MakeAboutDlgData(int editionCode)
{
    switch (editionCode) {
    case 1:
    case 2:
    case 5:
    case 11:
        return std::make_shared<AboutDlgData>(163, 72, 0, 0);
    case 3:
        return std::make_shared<AboutDlgData>(165, 150, 0, 1);
    case 4:
        return std::make_shared<AboutDlgData>(184, 163, -15, 0);
    case 6:
    case 7:
        return std::make_shared<AboutDlgData>(167, 44, 0, 0);
    case 8:
        return std::make_shared<AboutDlgData>(307, 174, 0, 0);
    case 9:
        return std::make_shared<AboutDlgData>(10, 10, 0, 2);
    case 10:
        return std::make_shared<AboutDlgData>(47, 35, 0, 1);
    default:
        return {};
    }
}
