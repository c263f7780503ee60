#pragma once
#include "platform/ui/CmdTarget.h"

class TransListCons;

// The ribbon command target of transaction lists; it keeps its consumer from
// construction. Stand-in until the module command targets arrive.
class CmdTargetTransList : public CmdTarget {
public:
    explicit CmdTargetTransList(TransListCons* consumer) : m_consumer(consumer) {}
    TransListCons* GetConsumer() const { return m_consumer; }

private:
    TransListCons* m_consumer;
};
