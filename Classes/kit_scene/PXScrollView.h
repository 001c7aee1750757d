#pragma once

#include "kit_scene/CellGrid.h"
#include "kit_scene/PXPopLayer.h"

class PXScrollView;

/// Supplies the cells of a PXScrollView, and hears when it is cancelled.
class PXScrollViewDelegate {
  public:
    virtual int numberOfCellInScrollView(PXScrollView* view) = 0;
    virtual int numberOfCellInARow(PXScrollView* view) = 0;
    virtual engine::Size sizeOfCellInScrollView(PXScrollView* view) = 0;
    /// Counted from the top left. The view places and scales the cell.
    virtual engine::MenuItem* itemInScrollViewAtIndex(PXScrollView* view, int index) = 0;
    virtual void closeScrollView() = 0;

  protected:
    ~PXScrollViewDelegate() = default;
};

/// A full-screen chooser: a grid of buttons under a header. The cells pop in as it opens, and shrink as it closes.
class PXScrollView final : public CellGrid {
  public:
    /// Opens it on the running scene, and answers the shade that holds it.
    static PXUI::PXPopLayer* showPopupScrollViewWithDelegate(PXScrollViewDelegate* source);
    static PXScrollView* createWithSize(engine::Size viewSize, engine::Node* container = nullptr);

    PXScrollView(engine::Size viewSize, engine::Node* container);

    void initScrollView();
    void setPXDelegate(PXScrollViewDelegate* source) { dataSource = source; }
    void reloadData();

    /// The cancel button.
    void removeScrollView();
    /// Closes without a word to the delegate.
    void removePopScrollView();
    void removeCallFunc();

  private:
    void addHeader();

    PXScrollViewDelegate* dataSource = nullptr;
    engine::MenuItem* cancelButton = nullptr;
};
