#pragma once

#include "dialogs_alt/SellingDialog.h"

class UI_ToolPurchaseDelegate {
  public:
    /// The price is already paid.
    virtual void toolPurchaseFinished(engine::Node* tool) = 0;

  protected:
    ~UI_ToolPurchaseDelegate() = default;
};

/// Sells a tool ahead of the level that it belongs to. Without a delegate to hand it to, nothing is charged.
class UI_UnlockToolDialog final : public SellingDialog {
  public:
    static UI_UnlockToolDialog* create(engine::Node* tool, int price, int level) {
        return engine::create<UI_UnlockToolDialog>(tool, price, level);
    }

    UI_UnlockToolDialog(engine::Node* tool, int price, int level)
        : SellingDialog(price, kUnlockTerms), tool(tool), level(level) {}
    bool init() override;
    void setToolPurchaseDelegate(UI_ToolPurchaseDelegate* buyer) { delegate = buyer; }

    void clickUnlock(engine::Ref* sender);

  private:
    void addBuyButton(engine::Node* panel);
    void addTitleWithLevel(engine::Node* panel) const;

    engine::RefPtr<engine::Node> tool;
    int level;
    UI_ToolPurchaseDelegate* delegate = nullptr;
};
