#include "kit_scene/PXAddShortcut.h"

#include "Engine.h"
#include "bridge/ZQAD.h"

using namespace engine;

namespace {

constexpr const char* kAskCountKey = "UDK_RESUME_APP_NUM";
constexpr int kAsksPerOffer = 5;

} // namespace

void PXAddShortcut::showDialog(bool force) {
    if (dialogRootNode || hasShortcut()) {
        return;
    }
    const int asks = settings().getInt(kAskCountKey) + 1;
    settings().save(kAskCountKey, asks);
    if (!force) {
        if (asks % kAsksPerOffer != 0) {
            return;
        }
        ZQAD::logFlurryEvent("AutoDisplayzenqoInterstitial");
    }
    scheduleOnce(&PXAddShortcut::_showDialog, 0);
}

bool PXAddShortcut::hasShortcut() const { return settings().getBool(kAcceptedKey); }

void PXAddShortcut::turnoffShortcut() { settings().set(kAcceptedKey, true); }

void PXAddShortcut::_showDialog(float /*seconds*/) {
    dialogRootNode = Node::create();
    dialogLayer = dialogRootNode->addChild(PXAddShortcutLayer::create());
    dialogLayer->setDelegate(this);
    showOnOverlay(dialogRootNode);
}

void PXAddShortcut::onRemoveDialog() {
    if (dialogRootNode) {
        removeFromOverlay(dialogRootNode);
        dialogRootNode = nullptr;
        dialogLayer = nullptr;
    }
}
