#pragma once

#include <QPointer>
#include <functional>

class ContentBloc;
class PlayListBloc;
class UserBloc;

// What a screen hands to the repositories: the state holders the root keeps for the whole run
// and the shell's hooks for dialogs and navigation. Copied freely; a missing holder or hook is
// skipped by the callee.
struct AppContext {
    QPointer<PlayListBloc> playListBloc;
    QPointer<UserBloc> userBloc;
    QPointer<ContentBloc> contentBloc;
    // Shows the modal no-connection dialog; its reload button runs `retry`.
    std::function<void(std::function<void()> retry)> showNoConnectDialog;
    // Makes the home screen the only page.
    std::function<void()> showHomeScreen;
};
