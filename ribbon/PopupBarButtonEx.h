#pragma once
#include "platform/kit/PopupBarButton.h"

// A button of the popup panels with two PNG resources of the program as
// its normal and hot images; a missing one leaves that image empty.
class PopupBarButtonEx : public PopupBarButton {
public:
    PopupBarButtonEx(int normalPngId, int hotPngId);
    // With its own image while disabled.
    PopupBarButtonEx(int normalPngId, int hotPngId, int disabledPngId);
};
