#pragma once

// Runs the external updater.
class IUpdatesHandler {
public:
    virtual ~IUpdatesHandler() = default;
    // At every exit: the updater asks whether to install a waiting update.
    virtual void AskToUpdate() = 0;
    // At the end of a successful start: the updater looks for updates unseen.
    virtual void RunHidden() = 0;
    // On the user's command: the updater checks for updates.
    virtual void Check() = 0;
};
