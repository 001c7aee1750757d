/*
 * Paints nodes into an image of the window's size in design units and saves it as a PNG.
 */
#include "app/Snapshot.h"

#include "app/Runtime.h"
#include "base/Log.h"
#include "base/MainThread.h"
#include "rendering/Renderer.h"
#include "scene/Director.h"
#include "storage/Files.h"

namespace engine {

void saveSnapshot(const std::vector<RefPtr<Node>>& nodes, const std::string& fileName,
                  std::function<void(const std::string& path)> saved) {
    const std::string path = files().writablePath() + fileName;
    const PixelSize size{static_cast<int>(windowSize().width), static_cast<int>(windowSize().height)};
    Renderer* renderer = runtime().renderer();
    const auto paint = [&] {
        for (const Node* node : nodes) {
            // The parent's transform puts a node where it stands on the stage; one without a
            // parent is drawn from the identity.
            node->render(*renderer, node->parent() ? node->parent()->toWorldTransform() : Affine{});
        }
    };
    // The null check comes first because `paint` dereferences the renderer.
    if (renderer && renderer->renderToImage(size, paint).savePng(path)) {
        runOnMainThread([path, saved = std::move(saved)] { saved(path); });
    } else {
        reportProblem("Cannot save the picture " + path);
    }
}

} // namespace engine
