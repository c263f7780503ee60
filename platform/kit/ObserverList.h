#pragma once
#include <algorithm>
#include <vector>

// Observers that may come and go while they are being told something: each
// is told only while it is still in the list. Not owned.
template <class Observer>
class ObserverList {
public:
    void Add(Observer* observer)
    {
        if (observer && !Contains(observer))
            m_observers.push_back(observer);
    }
    void Remove(Observer* observer) { std::erase(m_observers, observer); }
    bool Contains(const Observer* observer) const
    {
        return std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end();
    }
    bool IsEmpty() const { return m_observers.empty(); }

    // Calls `tell` on each observer, the latest added first, until one
    // answers true; answers that.
    template <class Tell>
    bool TellUntilHandled(Tell tell) const
    {
        const std::vector<Observer*> snapshot = m_observers;
        for (auto each = snapshot.rbegin(); each != snapshot.rend(); ++each)
            if (Contains(*each) && tell(**each))
                return true;
        return false;
    }

private:
    std::vector<Observer*> m_observers;
};
