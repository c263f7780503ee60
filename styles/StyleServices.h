#pragma once
#include <functional>

// What style editing asks of the application: writing every style (with the
// clean-up of removed styles' files) and telling the consumers that styles
// changed. Set by the application at start; unset, nothing is done.
class StyleServices {
public:
    static void SetSaveStyles(std::function<bool()> save) { SaveSlot() = std::move(save); }
    static void SetNotifyStylesChanged(std::function<void()> notify) { NotifySlot() = std::move(notify); }

    // False when nothing was saved.
    static bool SaveStyles() { return SaveSlot() && SaveSlot()(); }
    static void NotifyStylesChanged()
    {
        if (NotifySlot())
            NotifySlot()();
    }

private:
    static std::function<bool()>& SaveSlot()
    {
        static std::function<bool()> save;
        return save;
    }
    static std::function<void()>& NotifySlot()
    {
        static std::function<void()> notify;
        return notify;
    }
};
