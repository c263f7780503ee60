#pragma once
#include <memory>

class StyleBase;

// A grid module consumer's calls on its active window by what they do,
// under the names the module gives them, so that the ribbon and the options
// popups drive each grid module alike. The calls are virtual: a subclass's
// override is the one made.
template <class Consumer>
struct GridConsumerCalls {
    // Display parameters: changed, read, committed, dropped, back to the
    // style's values.
    void (Consumer::*change)(int part, int param, int value);
    int (Consumer::*get)(int part, int param) const;
    void (Consumer::*apply)();
    void (Consumer::*cancel)();
    void (Consumer::*restore)();
    void (Consumer::*redraw)();
    // The style and its previews.
    int (Consumer::*styleId)() const;
    std::shared_ptr<StyleBase> (Consumer::*style)() const;
    bool (Consumer::*preview)(int styleId);
    void (Consumer::*cancelPreview)();
    void (Consumer::*applyPreview)();
};
