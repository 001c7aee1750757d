#pragma once

#include "hospital/Mother.h"

/// The patient as the rooms show her. Her clothes are the room's to add.
class SeatedMother final : public Mother {
  public:
    explicit SeatedMother(int patient);
};
