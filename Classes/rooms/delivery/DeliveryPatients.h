#pragma once

#include "rooms/Baby.h"
#include "rooms/SeatedMother.h"

/// The delivery room's patients: a mother in labour, and then her baby. Their pictures belong to the layers that they
/// are laid on; this keeps track of them.
class DeliveryPatients {
  public:
    /// Patients are numbered 1 to 4.
    explicit DeliveryPatients(int patient) : patient(patient) {}

    /// The mother, in her gown under a quilt, in a container of her own on that layer.
    void initBody(engine::Node* layer);
    /// The baby, with a rash and its cord, in a container of its own on that layer, crying.
    void initBabyBody(engine::Node* layer, int z);
    /// "Tong ku": the mother's straining brows.
    void playTongKuAnimation() const { motherPicture->wince(); }
    /// "Da ku": the baby's crying face.
    void playDaKuAnimation() const;
    /// Swaps the cord for the stump that the cut leaves of it, and answers the stump.
    engine::Node* cutCord();

    engine::Node* bodyContainer() const { return motherContainer; }
    SeatedMother* mother() const { return motherPicture; }
    /// In the window: where the drip goes.
    engine::Vec2 armPoint() const { return arm; }

    // Null until the baby is born.
    engine::Node* babyContainer() const { return babyHolder; }
    Baby* baby() const { return babyPicture; }
    engine::Sprite* cord() const { return cordPicture; }
    /// Null until the cord is cut.
    engine::Node* stump() const { return stumpPicture; }

  private:
    /// "Ill": the baby's rash.
    void initIll() const;

    int patient;
    engine::Node* motherContainer = nullptr;
    SeatedMother* motherPicture = nullptr;
    engine::Vec2 arm;
    engine::Node* babyHolder = nullptr;
    Baby* babyPicture = nullptr;
    engine::Sprite* cordPicture = nullptr;
    engine::Node* stumpPicture = nullptr;
};
