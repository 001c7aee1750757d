#include "kit_scene/OverlayPopUp.h"

#include "core/GameSharedService.h"

#include <limits>

using namespace engine;

void OverlayPopUp::visitNode(Node* node) {
    node->walk(Node::Walk::All, [](Node& each) { each.setGlobalZOrder(std::numeric_limits<float>::max()); });
}

void OverlayPopUp::showOnOverlay(Node* root, int z) {
    visitNode(root);
    root->onEnter();
    GameSharedService::getGameInstance()->getNotificationRootNode()->addChild(root, z);
}

void OverlayPopUp::removeFromOverlay(Node* root) {
    root->removeAllChildren();
    root->onExit();
    root->removeFromParent();
}
