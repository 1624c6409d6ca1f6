/*
 * Holds the one current game screen and main view, plus the flag for going to the background, in a
 * shared global state. The references are weak, so installing a screen does not keep it alive, and
 * callers must check for null.
 */
#include "core/Shell.h"

#include "runtime/base/Globals.h"

namespace vq {

namespace {

struct ShellState {
    Weak<IGameScreen> gameScreen;
    Weak<IMainView> mainView;
    bool needDeactivate = true;
};

ShellState& shell() {
    return global<ShellState>();
}

} // namespace

IGameScreen* Shell::gameScreen() {
    return shell().gameScreen;
}

void Shell::installGameScreen(IGameScreen* screen) {
    shell().gameScreen = screen;
}

void Shell::withdrawGameScreen(IGameScreen* screen) {
    // A new screen may install itself before the old one withdraws; without this test the old one
    // would clear its successor.
    if (gameScreen() == screen)
        shell().gameScreen = nullptr;
}

IMainView* Shell::mainView() {
    return shell().mainView;
}

void Shell::installMainView(IMainView* view) {
    shell().mainView = view;
}

void Shell::withdrawMainView(IMainView* view) {
    if (mainView() == view)
        shell().mainView = nullptr;
}

void Shell::needToConnect() {
    if (IMainView* view = mainView())
        view->needToConnect();
}

bool Shell::needDeactivate() {
    return shell().needDeactivate;
}

void Shell::setNeedDeactivate(bool needDeactivate) {
    shell().needDeactivate = needDeactivate;
}

} // namespace vq
