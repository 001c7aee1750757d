#pragma once

#include "Engine.h"
#include "core/GameSharedService.h"
#include "hospital/CoinBar.h"
#include "hospital/KP_CoinsNotEnoughDialog.h"
#include "hospital/KP_Congratulations.h"
#include "hospital/KP_PurchaseCoinsLayer.h"
#include "kit_scene/PXIAPScene.h"
#include "rooms/Notebook.h"

#include <optional>

/// The frame of all three rooms: layers, coin bar, notebook, locks, hints, the gift, and the way out through Next or
/// Skip. A room furnishes it with a patient and tools. Step i of the notebook is done with tool i.
///
/// The room hears every touch that no tool or button takes.
class TreatmentRoom : public PXIAPScene,
                      public VXTouchableSpriteDelegate,
                      public KP_PurchaseCoinsDelegate,
                      public KP_ToolPurchaseDelegate,
                      public KP_CongratulationsDelegate {
  public:
    enum class Side { Left, Right };

    /// A place on the screen: a fraction of its height, less a distance.
    struct Level {
        float fraction;
        float less = 0;
    };

    /// The z-orders of the layers. Those that share one are drawn in this order.
    struct LayerOrder {
        int patient, tools, gift, notebook, coinBar, buttons;
    };

    /// What tells one room's frame from another's.
    struct Plan {
        const char* analyticsEvent;
        const char* background;
        LayerOrder layers;
        CoinBar::Style coinBar;
        float coinBarGap; ///< Below the top strip, as is the next.
        float buttonGap;
        Level notebookHome;
        Level tickSparkle;
        float firstRow;
        const char* tickPicture;
        Side gift;
    };

    /// A tool that must be bought, once and for all visits.
    struct Lock {
        int tag;
        int price;
        const char* dialogPicture;
        int toolId;
        int dialogZ;
        const char* key;
    };

    bool init() final;
    void onEnter() override;
    void onExit() override;

    void onPurchaseSucceeded() override { updateMyCoinsLabel(); }
    void onClosePurchaseCoins() override { updateMyCoinsLabel(); }
    void onToolPurchaseSucceeded(int toolId) override;
    void onToolClosePurchaseCoins() override { updateMyCoinsLabel(); }
    void okCongratulationsAlert() override;

  protected:
    /// The colour of a tool whose turn has not come.
    static constexpr engine::Color kWaitingGrey{50, 50, 50};

    enum class Exit { Next, Skip };

    explicit TreatmentRoom(const Plan& plan) : plan(plan) {}

    /// The foot of the coin bar's plus button, in the room's space: what stands below the bar keeps clear of it.
    float belowPlus() const;

    /// For a room's `scene()`: the background, the room and its layers.
    static engine::Scene* sceneFor(TreatmentRoom* room);

    /// Builds the patient, the tray and the tools. The notebook and the buttons follow.
    virtual void furnish() = 0;

    // Tools

    /// The tools' heads rest at this fraction of the screen's height.
    static constexpr float kToolLine = 0.2F;
    /// The tray on the tool layer, `width` across, from `foot` up to its edge. It is cut to that size from a picture
    /// large enough for any room and screen, rather than stretched.
    engine::Sprite* layTray(float foot, float width, int z = 0);
    /// Just above the tools, however tall the screen.
    static float trayEdge();
    /// The tool of the next step, on the tool layer. Its first position is its home.
    VXTouchableSprite* addTool(const char* picture, const char* icon, int coins, engine::Vec2 home,
                               const engine::Placement& placement);
    int stepOf(const engine::Node* tool) const;
    engine::Vec2 homeOf(const engine::Node* tool) const { return homes.at(stepOf(tool)); }
    /// Marks the tool to use next with a pulse, and with a sparkle at that fraction of its size.
    static void playToolAnimation(engine::Node* tool, engine::Vec2 sparkleAt = engine::anchor::kCentre);
    /// A point of one node's space, as another sees it.
    static engine::Vec2 carry(engine::Vec2 point, const engine::Node* from, const engine::Node* to) {
        return to->toLocal(from->toWorld(point));
    }
    /// The point at that fraction of a node's size, as another node sees it: the top of what a tool goes to.
    static engine::Vec2 pointOf(const engine::Node* node, engine::Vec2 fraction, const engine::Node* to) {
        return carry(node->size().at(fraction.x, fraction.y), node, to);
    }
    static bool isTouchOn(const engine::Touch& touch, const engine::Node* node);

    /// Whether a tool in hand is on its target, as the space where the target is drawn sees them both. It is when
    /// `tried`, the point or the band by which the tool is tried, meets `area`; or when its working part meets `area`
    /// or what is drawn of the target. The working part is the painted part of the tool's head or tip, in fractions of
    /// its picture; `area` is what is drawn of the target unless it is given.
    static bool isTaken(const engine::Node* tool, const engine::Rect& workingPart, const engine::Node* target,
                        const engine::Rect& tried, const std::optional<engine::Rect>& area = std::nullopt);
    /// The tool's anchor, where its target is drawn: the point by which most tools are tried.
    static engine::Rect anchorOver(const engine::Node* tool, const engine::Node* target) {
        return {carry(tool->position(), tool->parent(), target->parent()), engine::Size{}};
    }
    /// Whether the tool lies wholly outside the window, where no finger can reach it.
    static bool isOffTheWindow(const engine::Node* tool);
    /// For a room's `didStartMovingSprite`: drops a drag that no finger can have begun, on a tool that is off the
    /// window, and answers whether it did. The tool can be taken again once it is back.
    static bool refusesDrag(VXTouchableSprite* tool);

    // Locks

    /// Hangs a padlock at that point of the tool, unless it has been bought. The tool's drag is the room's to set.
    void toolsAddLockItem(VXTouchableSprite* tool, const Lock& lock, engine::Vec2 position);
    bool isLocked(const engine::Node* tool) const;
    /// For `onTouchBegan`: answers whether the touch is on a locked tool, and if so offers that tool.
    bool offerTouchedLock(const engine::Touch& touch);
    /// Opens the dialog that sells the tool, unless the notebook is open.
    virtual void toolsUnLockMenuCallback(VXTouchableSprite* tool);
    /// The padlock has just gone.
    virtual void onToolBought(VXTouchableSprite* tool) = 0;

    // The hint of the tool in hand

    virtual std::string hintPictureFor(const engine::Node* tool) const = 0;
    /// How far below the top strip the middle of a hint hangs.
    virtual float hintDrop(float hintHeight) const = 0;
    void replaceIconPicture(const engine::Node* tool);
    void removeIconPicture();

    // The notebook

    virtual void bookItemClickCallback(engine::Ref* sender) = 0;
    virtual void bookCloseItemCallback(engine::Ref* sender) = 0;
    /// Ticks a step, and offers Next when that was the last one wanted.
    virtual void bookPlayAnimation(int step);
    bool isTicked(int step) const { return tools.at(step)->isToolUsed; }
    /// From `first` up to, but not including, `end`.
    bool areTicked(int first, int end) const;
    virtual bool checkToolUsedFinish() const { return areTicked(0, static_cast<int>(tools.size())); }
    /// Whether Next is due, now that this step is ticked.
    virtual bool isFinishedBy(int /*step*/) const { return checkToolUsedFinish(); }

    // Leaving

    virtual void toNext(engine::Ref* sender) = 0;
    virtual void toSkip(engine::Ref* sender) = 0;
    /// Next takes the place of Skip.
    virtual void offerNext();
    /// Clicks, hands the tools over to be paid for, and congratulates.
    void closeVisit(Exit exit);
    void handOverTools() const;
    void congratulate(Exit exit);

    void updateMyCoinsLabel() { coinBar->refresh(); }

    // These become the scene's children, beside this layer.
    engine::RefPtr<engine::Layer> patientLayer = Layer::create();
    engine::RefPtr<engine::Layer> toolLayer = Layer::create();

    const int patientIndex = GameSharedService::getGameInstance()->getPeopleIndex();
    GameSharedService::Tools tools;
    std::vector<engine::Vec2> homes;
    Notebook* notebook = nullptr;
    bool notebookOpen = false;
    engine::MenuItem* nextButton = nullptr;
    engine::MenuItem* skipButton = nullptr;
    engine::MenuItem* giftButton = nullptr;

  private:
    struct LockedTool {
        VXTouchableSprite* tool;
        Lock lock;
    };

    void addTopStrip();
    void uiTopCoinBarInit();
    void bookInit();
    void initMenu();
    void addGift();
    void topbarByCoinsClickCallback(engine::Ref* sender);

    Plan plan;
    engine::RefPtr<engine::Layer> giftLayer = Layer::create();
    engine::RefPtr<engine::Layer> notebookLayer = Layer::create();
    engine::RefPtr<engine::Layer> coinBarLayer = Layer::create();
    engine::RefPtr<engine::Layer> buttonLayer = Layer::create();

    float belowStrip = 0; // Everything at the top hangs from here.
    CoinBar* coinBar = nullptr;
    engine::Sprite* hint = nullptr;
    std::vector<LockedTool> lockedTools;
};
