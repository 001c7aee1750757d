#pragma once

#include "rooms/Baby.h"
#include "rooms/baby_care/BabyCareRules.h"

/// The baby in the cot, with her complaints and the marks that blink on her where a tool goes. Their pictures belong
/// to the baby's picture, and the baby's to the layer that she lies on; this keeps track of them.
class BabyCarePatient {
  public:
    /// A complaint comes in twos: the right eye's and the left's, or the first and the second.
    using Pair = std::array<KP_Element*, 2>;

    /// Patients are numbered 1 to 4.
    explicit BabyCarePatient(int patient) : patient(patient) {}

    /// The baby, on that layer, with her head below `ceiling`.
    void initBody(engine::Node* layer, float ceiling);
    /// Sticky eyes, a runny nose and a rash.
    void initIll();
    /// The sniffle of the snot ("biti"), until a tissue ends it.
    void playBitiAnimation();
    /// Whether a step has nothing left to cure.
    bool isCured(baby_care::Step step) const;

    /// The marker on the forehead, for the thermometer or the patch. Once.
    void showThermometerPrompt();
    void changeThermometerPrompt();
    /// The markers on the rashes that are left.
    void showPrompt();
    /// Removes the marker of rash 1 or 2, or with 0 both.
    void changePrompt(int rash);

    Baby* body() const { return baby; }
    KP_Element* gunkOn(const engine::Node* eye) const { return gunkPair[eye == baby->eyes()[0] ? 0 : 1]; }
    const Pair& snots() const { return snotPair; }
    const Pair& rashes() const { return rashPair; }
    /// Null when it is not up.
    engine::Sprite* foreheadMarker() const { return forehead; }
    const baby_care::FaceSpec& faceSpec() const { return baby_care::kFaces.at(patient - 1); }

  private:
    int patient;
    Baby* baby = nullptr;
    Pair gunkPair{};
    Pair snotPair{};
    Pair rashPair{};
    engine::Sprite* forehead = nullptr;
    std::array<engine::Sprite*, 2> rashMarkers{};
};
