#pragma once

#include "scene/Layer.h"

class KP_ToolPurchaseDelegate {
  public:
    /// The price is taken, and what this saves is committed with it. This comes after the closing call.
    virtual void onToolPurchaseSucceeded(int toolId) = 0;
    /// Any of the dialog's buttons has closed it.
    virtual void onToolClosePurchaseCoins() = 0;

  protected:
    ~KP_ToolPurchaseDelegate() = default;
};

/// Sells a locked tool or, in its not-enough mode, says that the coins are too few and points to the mini-games.
/// Without a delegate to hand the tool to, nothing is charged.
class KP_CoinsNotEnoughDialog final : public engine::Layer {
  public:
    static KP_CoinsNotEnoughDialog* create(bool notEnough, int price, const std::string& toolPicture, int toolId) {
        return engine::create<KP_CoinsNotEnoughDialog>(notEnough, price, toolPicture, toolId);
    }
    /// Opens the not-enough mode on the running scene.
    static void showShortage(int price, int z);

    KP_CoinsNotEnoughDialog(bool notEnough, int price, std::string toolPicture, int toolId);
    bool init() override;
    void setToolPurchaseDelegate(KP_ToolPurchaseDelegate* owner) { delegate = owner; }

    void clickUnlock(engine::Ref* sender);
    void clickGetCoins(engine::Ref* sender);
    void clickClose(engine::Ref* sender);

  private:
    void addShortageNotice(engine::Node* panel);
    void addOffer(engine::Node* panel);

    bool notEnough;
    int price;
    std::string toolPicture;
    int toolId;
    KP_ToolPurchaseDelegate* delegate = nullptr;
};
