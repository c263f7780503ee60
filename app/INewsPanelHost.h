#pragma once
#include <string>

// What the news view needs of the main frame. The frame implements it;
// tests use a fake. UI thread only.
class INewsPanelHost {
public:
    virtual ~INewsPanelHost() = default;

    // Closes the first panel whose active view is the news view.
    virtual void CloseNewsPanel() = 0;
    // The frame's selected panel shows the news view.
    virtual bool IsNewsPanelActive() const = 0;
    // The news view became active: the frame forgets its active module
    // window and shows the ribbon's main tabs.
    virtual void OnNewsViewActivated() = 0;
    // The page could not be fetched: the user is told why.
    virtual void OnNewsFailed(const std::wstring& /*error*/) {}
};
