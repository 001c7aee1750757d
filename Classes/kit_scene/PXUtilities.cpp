/*
 * Gives scenes, dialogs and kits one place to ask about window scaling, device traits, number
 * labels and screen pictures. The functions keep no state of their own and hand most questions on
 * to the engine, the device or the label class.
 */
#include "kit_scene/PXUtilities.h"

#include "Engine.h"
#include "app/Snapshot.h"
#include "bridge/Device.h"
#include "rendering/Renderer.h"

#include <algorithm>

using namespace engine;

float PXUtilities::calculateFillScaleTimes(Size size) {
    // The larger ratio is the one that covers both sides. A 320 x 400 picture in a 640 x 960
    // window gives 2 and 2.4; at 2.4 it becomes 768 x 960, and 128 of its width falls outside.
    // Neither side of the picture may be zero, as both are divisors.
    return std::max(windowSize().width / size.width, windowSize().height / size.height);
}

Vec2 PXUtilities::getPointInParentNode(const Touch& touch, const Node* node) { return node->toLocal(touch.location); }

bool PXUtilities::isShowHighRetinaImages() { return device::usesLargePictures(); }

bool PXUtilities::shouldShowHighRetinaImages() { return device::hasLargeLayout(); }

bool PXUtilities::isIpadShow() { return device::isTablet(); }

// Textures of any size come with OpenGL ES 3, so only the compression is in question.
bool PXUtilities::isGlVersionCorrect() {
    const Renderer* renderer = runtime().renderer();
    // Without a renderer the answer is false.
    return renderer && renderer->hasExtension("GL_IMG_texture_compression_pvrtc");
}

// For example, b4.png becomes bonus/b4.png.
std::string PXUtilities::getBonusPath(const std::string& picture) { return format("bonus/%s", picture.c_str()); }

VXImageLabelSpriteFormated* PXUtilities::font_gk_number(VXImageLabelSpriteFileType fileType,
                                                        VXImageLabelSpriteTextAlignment alignment, unsigned maxLength,
                                                        unsigned remainder) {
    return VXImageLabelSpriteFormated::create(fileType, alignment, maxLength, remainder)->withDigits("ul_lv-shuzi");
}

VXImageLabelSpriteFormated* PXUtilities::font_coins_number(VXImageLabelSpriteFileType fileType,
                                                           VXImageLabelSpriteTextAlignment alignment,
                                                           unsigned maxLength, unsigned remainder) {
    // Built in the same way as font_gk_number; only the arguments to withDigits differ.
    return VXImageLabelSpriteFormated::create(fileType, alignment, maxLength, remainder)->withDigits("ui_gold_", 1);
}

void PXUtilities::saveScreenToFile(const std::string& fileName, const std::vector<RefPtr<Node>>& nodes,
                                   std::function<void(const std::string&)> completion) {
    saveSnapshot(nodes, fileName, std::move(completion));
}
