/*
 * Enrols the development scenes, each wrapped so that opening it builds the scene afresh, slips a
 * backdrop behind it and puts it on stage.
 */
#include "Engine.h"
#include "dev_scenes/HelloWorld.h"
#include "dev_scenes/HelloWorld2.h"
#include "dev_scenes/LabelTest.h"
#include "dev_scenes/SpineTestA.h"
#include "dev_scenes/SpineTestB.h"
#include "dev_scenes/SpineTestC.h"
#include "dev_scenes/SpineTestD.h"
#include "dev_scenes/SpineTestE.h"
#include "screens/Screens.h"

using namespace engine;

namespace desktop {
namespace {

constexpr const char* kTheatre = "development/theatre.jpg";
constexpr const char* kPool = "development/pool.jpg";

/// These scenes bring no background, so one is put beneath them. It is fixed to the bottom edge, as the figures are.
template <class T> Screen inFrontOf(const char* backdrop, const char* name) {
    // The closure keeps the bare pointer and uses it much later, so a backdrop must outlive the
    // catalogue, as a string literal does.
    return {name, [backdrop] {
                const Size window = windowSize();
                const Size picture = pictureSize(backdrop);
                // Covers the window both ways and never shrinks the picture. A 500 by 400 picture
                // in a 1000 by 600 window gives 2 and 1.5, so it is drawn at 2.
                const float scale = std::max({1.0F, window.width / picture.width, window.height / picture.height});
                Scene* scene = T::createScene();
                // The picture is added after the scene's own children, so only its negative z puts
                // it behind them.
                addSprite(scene, backdrop, window.at(0.5F, 0), {.anchor = anchor::kBottom, .z = -1, .scale = scale});
                replaceNow(scene);
            }};
}

const ScreenFamily kDevelopmentScreens{
    inFrontOf<HelloWorld>(kTheatre, "HelloWorld"), inFrontOf<HelloWorld2>(kTheatre, "HelloWorld2"),
    inFrontOf<LabelTest>(kTheatre, "LabelTest"),   inFrontOf<SpineTestA>(kTheatre, "SpineTestA"),
    inFrontOf<SpineTestB>(kPool, "SpineTestB"),    inFrontOf<SpineTestC>(kTheatre, "SpineTestC"),
    inFrontOf<SpineTestD>(kTheatre, "SpineTestD"), inFrontOf<SpineTestE>(kTheatre, "SpineTestE"),
};

} // namespace
} // namespace desktop
