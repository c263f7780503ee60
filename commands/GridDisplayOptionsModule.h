#pragma once
#include "commands/IDisplayOptionsModule.h"
#include "platform/modules/grids/GridConsumerCalls.h"

// A grid module's display parameters and styles as the display-options
// pattern drives them, through its consumer's calls; the target sets the
// consumer before each use. The style kind and part are not passed on: a
// grid window has one style, and its parameters go back all at once.
template <class Consumer>
class GridDisplayOptionsModule : public IDisplayOptionsModule {
public:
    explicit GridDisplayOptionsModule(const GridConsumerCalls<Consumer>& calls) : m_calls(calls) {}

    // The consumer of the calls that follow; null while there is none.
    void SetConsumer(Consumer* consumer) { m_consumer = consumer; }
    Consumer* GetConsumer() const { return m_consumer; }

    void ChangeParam(int part, int param, int value) override { (m_consumer->*m_calls.change)(part, param, value); }
    int GetParam(int part, int param) const override { return (m_consumer->*m_calls.get)(part, param); }
    void ApplyParams() override { (m_consumer->*m_calls.apply)(); }
    void CancelParams() override { (m_consumer->*m_calls.cancel)(); }
    void Restore(int) override { (m_consumer->*m_calls.restore)(); }
    void RestoreAll() override { (m_consumer->*m_calls.restore)(); }
    int GetStyleId(int) const override { return (m_consumer->*m_calls.styleId)(); }
    // Redrawn only when the library reports a change.
    bool PreviewStyle(int, int styleId) override { return (m_consumer->*m_calls.preview)(styleId); }
    void CancelPreviewStyle(int) override { (m_consumer->*m_calls.cancelPreview)(); }
    void ApplyPreviewStyle(int) override { (m_consumer->*m_calls.applyPreview)(); }
    std::shared_ptr<StyleBase> GetDefaultStyle(int) const override { return m_consumer->DefaultStyle(); }
    void Redraw(int) override { (m_consumer->*m_calls.redraw)(); }

private:
    const GridConsumerCalls<Consumer>& m_calls;
    Consumer* m_consumer = nullptr;
};
