#pragma once
#include "platform/kit/PopupControl.h"

class MessagePopupManager;

// A notification popup that belongs to its manager's list: once its window
// is gone, however it closed, it leaves the list and is deleted.
class PopupControlEx : public PopupControl {
public:
    explicit PopupControlEx(MessagePopupManager& manager) : m_manager(manager) {}

protected:
    void PostNcDestroy() override;

private:
    MessagePopupManager& m_manager;
};
