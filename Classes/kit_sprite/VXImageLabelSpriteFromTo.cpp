#include "kit_sprite/VXImageLabelSpriteFromTo.h"

#include "base/Log.h"
#include "kit_sprite/VXImageLabelSpriteFormated.h"

VXImageLabelSpriteFromTo* VXImageLabelSpriteFromTo::create(float seconds, long long from, long long to) {
    auto* action = engine::create<VXImageLabelSpriteFromTo>();
    action->initWithDuration(seconds, from, to);
    return action;
}

void VXImageLabelSpriteFromTo::initWithDuration(float seconds, long long first, long long last) {
    setDuration(seconds);
    from = first;
    to = last;
}

void VXImageLabelSpriteFromTo::step(float progress) {
    // A float cannot hold a large difference exactly, so the last step does not go through one.
    const long long value = progress < 1 ? from + static_cast<long long>(static_cast<float>(to - from) * progress) : to;
    if (auto* label = dynamic_cast<VXImageLabelSpriteFormated*>(target())) {
        label->displayString(engine::format("%lld", value));
    }
}
