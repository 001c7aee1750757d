/*
 * Lays out nine number buttons, each tagged with the number it shows, and sends all their taps to
 * one empty callback.
 */
#include "dev_scenes/HelloWorld.h"

#include "Engine.h"

using namespace engine;

namespace {

constexpr std::array<TextButton, 9> kAges{
    {{"01", 1}, {"03", 3}, {"06", 6}, {"12", 12}, {"18", 18}, {"22", 22}, {"26", 26}, {"29", 29}, {"30", 30}}};

} // namespace

bool HelloWorld::init() {
    addTextButtons(this, kAges, handler(this, &HelloWorld::menuSelectAgeCallback), 40);
    scheduleUpdate();
    setTouchMode(TouchMode::Shared);
    return true;
}
