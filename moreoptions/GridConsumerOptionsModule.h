#pragma once
#include "moreoptions/IMoreOptionsModule.h"

// The display parameters of the active window of a grid module (details,
// offers, transaction list), through the calls its consumer names them by.
template <class Consumer>
class GridConsumerOptionsModule : public IMoreOptionsModule {
public:
    struct Calls {
        Consumer* (*consumer)();
        void (Consumer::*change)(int, int, int);
        int (Consumer::*get)(int, int) const;
        void (Consumer::*apply)();
        void (Consumer::*cancel)();
        void (Consumer::*restore)();
        void (Consumer::*redraw)();
        std::shared_ptr<StyleBase> (Consumer::*style)() const;
        bool (Consumer::*preview)(int);
        void (Consumer::*applyPreview)();
    };

    explicit GridConsumerOptionsModule(const Calls& calls) : m_calls(calls) {}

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
    void UseStyle(int styleId) override
    {
        (Consumers()->*m_calls.preview)(styleId);
        (Consumers()->*m_calls.applyPreview)();
    }

private:
    Consumer* Consumers() const { return m_calls.consumer(); }

    Calls m_calls;
};
