#pragma once

#include "widgets/Menu.h"
#include "widgets/ScrollView.h"

class MiniGameScrollView;

/// Supplies the cells of a grid.
class MiniGameScrollViewDelegate {
  public:
    virtual ~MiniGameScrollViewDelegate() = default;

    virtual int numberOfCellInScrollView(MiniGameScrollView* view) = 0;
    virtual int numberOfCellInARow(MiniGameScrollView* view) = 0;
    /// For a window 320 wide.
    virtual engine::Size sizeOfCellInScrollView(MiniGameScrollView* view) = 0;
    virtual engine::MenuItem* itemInScrollViewAtIndex(MiniGameScrollView* view, int index) = 0;
};

/// The hub's grid of buttons, which scrolls up and down. A drag is never taken for a tap.
class MiniGameScrollView final : public engine::ScrollView, public engine::ScrollViewDelegate {
  public:
    using ScrollView::ScrollView;

    static MiniGameScrollView* createWithSize(engine::Size viewSize, engine::Node* container);
    /// Fills the scene on stage with a grid, and answers the layer that holds it.
    static engine::Layer* showPopupScrollViewWithDelegate(MiniGameScrollViewDelegate* source);

    void initScrollView() { setDelegate(this); }
    void setPXDelegate(MiniGameScrollViewDelegate* source) { dataSource = source; }
    void reloadData();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override { onTouchEnded(touch); }
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* /*view*/) {}

  private:
    MiniGameScrollViewDelegate* dataSource = nullptr;
    engine::Menu* menu = nullptr;
    float dragStart = 0;
    bool scrolls = true;
};
