#pragma once

#include "kit_scene/CellGrid.h"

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

/// The hub's grid of games.
class MiniGameScrollView final : public CellGrid {
  public:
    MiniGameScrollView(engine::Size viewSize, engine::Node* container);

    static MiniGameScrollView* createWithSize(engine::Size viewSize, engine::Node* container);
    /// Fills the scene on stage with a grid, and answers the layer that holds it.
    static engine::Layer* showPopupScrollViewWithDelegate(MiniGameScrollViewDelegate* source);

    void initScrollView();
    void setPXDelegate(MiniGameScrollViewDelegate* source) { dataSource = source; }
    void reloadData();

  private:
    MiniGameScrollViewDelegate* dataSource = nullptr;
};
