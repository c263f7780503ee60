/*
 * Adapts a grid module's consumer to the options interface through a table of member pointers, so
 * one template serves several consumer types. The consumer is fetched anew for every call and
 * never stored.
 */
#pragma once
#include "moreoptions/IMoreOptionsModule.h"
#include "platform/modules/grids/GridConsumerCalls.h"

// The display parameters of the active window of a grid module (details,
// offers, transaction list), through its consumer's calls.
template <class Consumer>
class GridConsumerOptionsModule : public IMoreOptionsModule {
public:
    GridConsumerOptionsModule(Consumer* (*consumer)(), const GridConsumerCalls<Consumer>& calls)
        : m_consumer(consumer), m_calls(calls)
    {
    }

    // Only this method tests the consumer for null; the others dereference it at once, so ask here
    // first.
    bool Exists() const override { return Consumers() && Consumers()->GetActiveWindow(); }
    int Get(int group, int parameter) const override { return (Consumers()->*m_calls.get)(group, parameter); }
    void Change(int group, int parameter, int value) override
    {
        (Consumers()->*m_calls.change)(group, parameter, value);
    }
    void Apply() override { (Consumers()->*m_calls.apply)(); }
    void Cancel() override { (Consumers()->*m_calls.cancel)(); }
    void Restore() override { (Consumers()->*m_calls.restore)(); }
    void Redraw() override { (Consumers()->*m_calls.redraw)(); }
    std::shared_ptr<StyleBase> CurrentStyle() const override { return (Consumers()->*m_calls.style)(); }
    // The preview names the style, and applyPreview, which takes no id, then makes it stay.
    void UseStyle(int styleId) override
    {
        (Consumers()->*m_calls.preview)(styleId);
        (Consumers()->*m_calls.applyPreview)();
    }

private:
    Consumer* Consumers() const { return m_consumer(); }

    Consumer* (*m_consumer)();
    // Held by reference, so the table must outlive this object.
    const GridConsumerCalls<Consumer>& m_calls;
};
