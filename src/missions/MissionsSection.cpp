/*
 * Opens and closes the missions as the tutorial ends and starts. activate() enters
 * followTutorial(), which arms a one-shot watcher, applies the present tutorial state and
 * announces the size; later notices lead back there through a posted call. Whether the mediator
 * holds a panel is the record of being open, and open() and close() both test it first.
 */
#include "missions/MissionsSection.h"

#include "core/events/AppEventBus.h"
#include "data/model/TutorialModel.h"
#include "data/model/Universe.h"
#include "missions/MissionCommands.h"
#include "missions/MissionsMediator.h"
#include "missions/model/MissionsModel.h"
#include "missions/panel/MissionsPanelView.h"
#include "missions/popups/MissionPopupManager.h"
#include "ui/views/DesignSize.h"

#include <cmath>

namespace vq {

namespace {

/// The highest popups are centred by it, which puts their cards between the toolbar and the screen's lower edge.
constexpr int POPUP_AREA_HEIGHT = 632;

bool isTutorialRunning() {
    return TutorialModel::instance().state() != TutorialModel::STATE_INACTIVE;
}

} // namespace

MissionsSection::MissionsSection(const Ref<Sprite>& panelHolder)
    : m_panelHolder(panelHolder), m_mediator(make<MissionsMediator>()) {}

void MissionsSection::activate() {
    if (areMissionsEnabled())
        followTutorial();
}

void MissionsSection::destroy() {
    close();
    retire();
}

double MissionsSection::panelBottom() const {
    const Ref<MissionsPanelView> panel = m_mediator->view();
    if (!panel)
        return 0;
    // The height counts as a y in the holder, so it goes through global coordinates to reach this
    // sprite's own.
    return std::round(globalToLocal(m_panelHolder->localToGlobal({0, panel->restingHeight()})).y);
}

void MissionsSection::announceSize() {
    dispatchEvent(Event(PANEL_RESIZED));
}

void MissionsSection::followTutorial() {
    const Callback watcher{this, &MissionsSection::handleTutorialChange};
    // Removing the watcher before adding it keeps a single registration when activate() is called
    // again.
    AppEventBus::removeCall(AppEventBus::TUTORIAL_STATE_CHANGE, watcher);
    AppEventBus::addOnce(AppEventBus::TUTORIAL_STATE_CHANGE, watcher);
    if (isTutorialRunning())
        close();
    else
        open();
    announceSize();
}

// A callback of the bus must not add itself again within the same notice.
void MissionsSection::handleTutorialChange() {
    post({this, &MissionsSection::followTutorial});
}

void MissionsSection::open() {
    if (m_mediator->view())
        return;
    // The catalogue has to be in place before setView() pulls the active missions, as the model
    // skips ids that it cannot find.
    MissionsModel::instance().init(Universe::shared().missionCatalogue());
    MissionPopupManager::setContainer(this, toInt(DESIGN_WIDTH), POPUP_AREA_HEIGHT);
    const auto panel = m_panelHolder->addChild(make<MissionsPanelView>());
    panel->setX(DESIGN_WIDTH / 2);
    panel->addEventListener(MissionsPanelView::TOGGLED, {this, &MissionsSection::announceSize});
    m_mediator->setView(panel);
}

void MissionsSection::close() {
    const Ref<MissionsPanelView> panel = m_mediator->view();
    if (!panel)
        return;
    // Listening ends first, so that the panel is taken down and the model emptied with the
    // mediator already detached.
    m_mediator->setView(nullptr);
    panel->removeFromParent();
    panel->retire();
    MissionPopupManager::removeAll();
    MissionsModel::instance().destroy();
}

} // namespace vq
