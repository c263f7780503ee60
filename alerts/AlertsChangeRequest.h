#pragma once
#include <memory>
#include <vector>

class AlertsListManager;
class BLAlert;

// The hand-over of an argument source's id change from the alerts worker
// thread to the UI thread. The worker collects copies of the alerts that use
// the old source and posts message 1624 to the main frame; the frame's
// message hook re-points the copies and stores them in place of the old
// alerts.
//
// Each change travels with its own list of alerts, and one change is handed
// over at a time: the worker collects the next change only after the UI
// thread stored this one, so a chain A->B, B->C finds the alerts already on B.
class AlertsChangeRequest {
public:
    static constexpr unsigned kMessage = 1624;

    struct Request {
        unsigned oldId = 0;
        unsigned newId = 0;
        std::vector<std::shared_ptr<BLAlert>> alerts;
    };

    explicit AlertsChangeRequest(AlertsListManager& owner) : m_owner(owner) {}

    // Worker thread: keeps the request and posts 1624; false when the main
    // frame has no window (the request waits and is posted again with the
    // next change).
    bool PostToMainWindow(std::shared_ptr<Request> request);
    // Worker thread: answers true while the previous change is not stored
    // yet: a request still waiting for the UI thread is posted again, and one
    // being applied calls the worker back when it is done. The next change
    // must not be collected before then, or it would miss the alerts that
    // are between removal and storing.
    bool RepostPending();
    // UI thread: false for every message but 1624; for 1624 the waiting
    // request (if any) is applied, then the worker may collect the next one.
    bool PreTranslateMessage(unsigned message);

private:
    std::shared_ptr<Request> TakePending();
    bool Post() const;
    void Apply(const Request& request) const;

    AlertsListManager& m_owner;
    std::shared_ptr<Request> m_pending;   // guarded by the alert list's lock
    bool m_applying = false;              // guarded by the alert list's lock
};
