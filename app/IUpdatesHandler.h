#pragma once

// Runs the external updater.
class IUpdatesHandler {
public:
    virtual ~IUpdatesHandler() = default;
    // Each answers whether the updater was started.
    // At every exit: the updater asks whether to install a waiting update.
    virtual bool AskToUpdate() = 0;
    // At the end of a successful start: the updater looks for updates unseen.
    virtual bool RunHidden() = 0;
    // On the user's command: the updater checks for updates.
    virtual bool Check() = 0;
};
