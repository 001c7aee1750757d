#include "kit_scene/PXUtilities.h"

#include "Engine.h"
#include "app/Snapshot.h"
#include "rendering/Renderer.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kSmallPhoneWidth = 320;

bool runsOn(Platform platform) { return runtime().platform() == platform; }

} // namespace

float PXUtilities::calculateFillScaleTimes(Size size) {
    return std::max(windowSize().width / size.width, windowSize().height / size.height);
}

Vec2 PXUtilities::getPointInParentNode(const Touch& touch, const Node* node) { return node->toLocal(touch.location); }

bool PXUtilities::isShowHighRetinaImages() {
    const bool smallPhone = runsOn(Platform::IPhone) && runtime().view()->frameSize().width <= kSmallPhoneWidth;
    return !runsOn(Platform::Android) && !smallPhone;
}

bool PXUtilities::shouldShowHighRetinaImages() {
    return isIpadShow() || (runsOn(Platform::IPhone) && windowSize().width > kSmallPhoneWidth);
}

bool PXUtilities::isIpadShow() { return runsOn(Platform::IPad); }

// Textures of any size come with OpenGL ES 3, so only the compression is in question.
bool PXUtilities::isGlVersionCorrect() {
    const Renderer* renderer = runtime().renderer();
    return renderer && renderer->hasExtension("GL_IMG_texture_compression_pvrtc");
}

std::string PXUtilities::getBonusPath(const std::string& picture) { return format("bonus/%s", picture.c_str()); }

VXImageLabelSpriteFormated* PXUtilities::font_gk_number(VXImageLabelSpriteFileType fileType,
                                                        VXImageLabelSpriteTextAlignment alignment, unsigned maxLength,
                                                        unsigned remainder) {
    return VXImageLabelSpriteFormated::create(fileType, alignment, maxLength, remainder)->withDigits("ul_lv-shuzi");
}

VXImageLabelSpriteFormated* PXUtilities::font_coins_number(VXImageLabelSpriteFileType fileType,
                                                           VXImageLabelSpriteTextAlignment alignment,
                                                           unsigned maxLength, unsigned remainder) {
    return VXImageLabelSpriteFormated::create(fileType, alignment, maxLength, remainder)->withDigits("ui_gold_", 1);
}

void PXUtilities::saveScreenToFile(const std::string& fileName, const std::vector<RefPtr<Node>>& nodes,
                                   std::function<void(const std::string&)> completion) {
    saveSnapshot(nodes, fileName, std::move(completion));
}
