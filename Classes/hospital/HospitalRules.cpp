#include "hospital/HospitalRules.h"

#include "base/Entropy.h"
#include "core/GameKeys.h"
#include "storage/Settings.h"

#include <algorithm>

using namespace engine;

namespace hospital {

int savedLevel() { return std::clamp(settings().getInt(setting::kHospitalLevel, 1), 1, kTopLevel); }

int drawDoor(int level) {
    // The dearest room gets about half of the visits, and the other two share the rest.
    if (level >= kBabyCareDoor && randomBelow(100) > 50) {
        return kBabyCareDoor;
    }
    return level >= kDeliveryDoor ? randomBetween(kCheckUpDoor, kDeliveryDoor) : kCheckUpDoor;
}

} // namespace hospital
