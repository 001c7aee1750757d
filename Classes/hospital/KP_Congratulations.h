#pragma once

#include "scene/Layer.h"

/// Both calls come after the dialog has left the scene.
class KP_CongratulationsDelegate {
  public:
    virtual void closeCongratulationsAlert() = 0;
    virtual void okCongratulationsAlert() = 0;

  protected:
    ~KP_CongratulationsDelegate() = default;
};

/// Closes a visit to a room: praise when every step is done, a question when the rest is being skipped.
class KP_Congratulations final : public engine::Layer {
  public:
    static KP_Congratulations* create(bool skipped) { return engine::create<KP_Congratulations>(skipped); }

    explicit KP_Congratulations(bool skipped) : skipped(skipped) {}
    bool init() override;
    void setCongratulationsDelegate(KP_CongratulationsDelegate* owner) { delegate = owner; }

    void clickOK(engine::Ref* sender);
    void clickClose(engine::Ref* sender);

  private:
    void leave(void (KP_CongratulationsDelegate::*report)());

    bool skipped;
    KP_CongratulationsDelegate* delegate = nullptr;
};
