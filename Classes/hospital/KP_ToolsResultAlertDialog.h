#pragma once

#include "kit_scene/CellGrid.h"
#include "kit_scene/PXPopLayer.h"

/// Ends a visit: lists the room's tools, pays for those that were used, and leads back to the hall.
/// The object itself is the scrolling list on the dialog's panel.
class KP_ToolsResultAlertDialog final : public CellGrid {
  public:
    /// Shows the tools that the room has handed to GameSharedService, and pays at once. Answers the shade.
    static PXUI::PXPopLayer* showPopupScrollViewWithDelegate();
    static KP_ToolsResultAlertDialog* createWithSize(engine::Size viewSize, engine::Node* container = nullptr);

    KP_ToolsResultAlertDialog(engine::Size viewSize, engine::Node* container);

    void initScrollView();
    void reloadData();
    void scrollViewMoveEndCallback();
    /// The Done button.
    void removeScrollView(engine::Ref* sender);

  private:
    void addSummary(engine::Node* panel);
    void glideToFirstRows();

    int earned = 0;
};
