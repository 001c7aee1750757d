#pragma once

#include "arcade/MiniGameResultBase.h"

/// The result of an unlock run: won if the score reached the target. It pays no coins.
class MiniGameResultLayer final : public MiniGameResultBase {
  public:
    /// The setting that says whether a stage is open for a patient.
    static std::string stageKey(int stageIndex, int patient);

    static engine::Scene* scene(int score, int coins, int best) { return create()->present(score, coins, best); }
    static MiniGameResultLayer* create() { return engine::create<MiniGameResultLayer>(); }

    void initResultLayer() override;

    void Done(engine::Ref* sender);
    void Restart(engine::Ref* sender);
    void Quit(engine::Ref* sender);
    /// Pays the run's coins as gems.
    void upLoadData();

  private:
    void addRetryButtons(engine::Node* panel, engine::Vec2 position);
};
