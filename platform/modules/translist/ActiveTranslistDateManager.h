#pragma once
#include "platform/controls/IDateManager.h"

class TransListCons;

// The session-date picker's view of the active transaction list: its
// session's day, and the days from the oldest kept session to today.
class ActiveTranslistDateManager : public IDateManager {
public:
    explicit ActiveTranslistDateManager(TransListCons* consumer) : m_consumer(consumer) {}

    NDateTime GetDate() const override;
    NDateTime GetFirstAllowed() const override;
    NDateTime GetLastAllowed() const override;

private:
    NDateTime Today() const;

    TransListCons* m_consumer;
};
