#pragma once

#include "kit_scene/PXMenu.h"
#include "widgets/ScrollView.h"

/// What the scrolling lists have in common: buttons in rows from the top, and a guard that keeps a drag from being
/// taken for a tap. A grid that fits its view refuses every touch, which leaves them all to the cells; one whose rows
/// all show, though they do not fit, takes a drag but does not move.
class CellGrid : public engine::ScrollView, public engine::ScrollViewDelegate {
  public:
    /// Content that moves further than `tolerance` switches the cells off until the finger lifts.
    struct DragGuard {
        enum class Measure { EachStep, SinceTouchBegan };

        float tolerance = 0;
        Measure measure = Measure::EachStep;
    };

    CellGrid(engine::Size viewSize, engine::Node* container, DragGuard guard);

    void scrollViewDidScroll(engine::ScrollView* view) override;
    /// A grid keeps its size, so there is nothing to follow.
    void scrollViewDidZoom(engine::ScrollView* /*view*/) {}

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

  protected:
    struct Layout {
        engine::Size cellSize;
        int cellCount = 0;
        int cellsPerRow = 1;
        int spareRows = 0;  ///< Empty room above the cells.
        engine::Vec2 shift; ///< Moves every cell.
    };

    /// Forgets the cells and the last drag.
    void resetGrid();
    /// Replaces the content with the cells that `makeCell` answers for each index, and shows the top of it.
    void layOutCells(const Layout& layout, const std::function<engine::MenuItem*(int index)>& makeCell);

    std::vector<engine::MenuItem*> cells() const;
    /// Switches the cells off for good, and the scrolling too.
    void freeze();

  private:
    void setCellsEnabled(bool enabled);

    DragGuard guard;
    engine::RefPtr<PXMenu> cellMenu;
    float referenceOffset = 0; // What the guard measures from.
    float travel = 0;          // The finger's, measured as the guard measures.
    bool scrolls = true;
    bool frozen = false;
};
