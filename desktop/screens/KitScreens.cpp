/*
 * Enrols the general-purpose widgets, which need a little scenery to be seen at work. The scroll
 * view is fed by a small delegate that supplies its cells, and opens over the title. The
 * motion-driven sprites each get an empty scene of their own, pushed above the title so that the
 * cross can pop back to it.
 */
#include "Engine.h"
#include "kit_scene/PXBgLayer.h"
#include "kit_scene/PXScrollView.h"
#include "kit_sprite/VXPourOutAccelerateSprite.h"
#include "kit_sprite/VXShakeAccelerateSprite.h"
#include "screens/Screens.h"

#include <array>

using namespace engine;

namespace desktop {
namespace {

/// A shelf of tools to look through.
class ToolShelf final : public PXScrollViewDelegate {
  public:
    int numberOfCellInScrollView(PXScrollView* /*view*/) override { return kIcons.size(); }
    int numberOfCellInARow(PXScrollView* /*view*/) override { return kColumns; }
    // Three cells fill a row exactly: a view 960 wide gets cells of 320 by 200, and the eighteen
    // icons make six rows.
    Size sizeOfCellInScrollView(PXScrollView* view) override { return {view->width() / kColumns, 200}; }
    MenuItem* itemInScrollViewAtIndex(PXScrollView* /*view*/, int index) override {
        auto* cell = MenuItemImage::create({"ui_cell1.png", "ui_cell2.png"});
        // The icon becomes a child of the cell and so moves with it. An index outside the list
        // throws here instead of reading past its end.
        addSprite(cell, kIcons.at(index), cell->size().at(0.5F, 0.53F), {.scale = 1.4F});
        return cell;
    }
    void closeScrollView() override {}

  private:
    static constexpr int kColumns = 3;
    static constexpr std::array kIcons{"xintiao.png",      "zhengguan.png",      "bichaoyao.png",     "bichao.png",
                                       "taixin.png",       "bjb_xieyaji.png",    "bjb_xindiantu.png", "bjb_tiwenji.png",
                                       "bjb_diaozhen.png", "bjb_yangqizhao.png", "bjb_niezi.png",     "bjb_jianzi.png",
                                       "bjb_shabu.png",    "bjb_maojin.png",     "bjb_yanyao.png",    "bjb_chouzhi.png",
                                       "bjb_fenpu.png",    "bjb_tuiretie.png"};
};

void openChooser() {
    // The view is given a bare pointer and goes on asking for cells after this function returns,
    // so the shelf must not be a local that dies with the call.
    static ToolShelf shelf;
    PXScrollView::showPopupScrollViewWithDelegate(&shelf);
}

/// Puts a tool and its hint in the middle of an empty screen, whose cross leads back to the title.
template <class Tool> Tool* showTool(const std::string& picture) {
    auto* scene = Scene::create();
    scene->addChild(PXBgLayer::layerWithFile("bg.png"));
    // The cross sits 70 in from the top right corner: in a 1000 by 600 window its position is 930,
    // 530.
    addButton(
        scene, {"x1.png", "x2.png"}, [](Ref*) { director().popScene(); }, windowSize().at(1, 1) - Vec2{70, 70});
    pushNow(scene);
    auto* tool = place(scene, Tool::spriteWithFileName(picture), windowSize().centre());
    // The sprite is told to listen for tilt only once it has its place in a scene that is already
    // on stage.
    tool->setAccelerometerEnabled(true);
    tool->startAccelerateTipAction();
    return tool;
}

// The pouring sprite needs its range of angles set as well, which is why showTool returns the tool
// it placed.
const ScreenFamily kKitScreens{
    {"PXScrollView", openChooser},
    {"VXPourOutAccelerateSprite",
     [] { showTool<VXPourOutAccelerateSprite>("yanyaoshui.png")->setPourOutAngleRange(0, -90, 0); }},
    {"VXShakeAccelerateSprite", [] { showTool<VXShakeAccelerateSprite>("feiziefen1.png"); }},
};

} // namespace
} // namespace desktop
