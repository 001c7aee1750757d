/*
 * Picks the body picture and the face layout for a patient and passes them to Mother. Patients
 * count from 1, and a number beyond the table makes at() throw.
 */
#include "rooms/SeatedMother.h"

#include "Engine.h"
#include "hospital/HospitalRules.h"

using namespace engine;

namespace {

// The last entry of a row is optional, and the second and third patients have none.
constexpr std::array<Mother::Face, hospital::kPatientCount> kFaces{{
    {{182, 135}, {266, 135}, {178, 168}, {268, 168}, {204, 230}, Vec2{175, 149}},
    {{183, 168}, {271, 167}, {188, 184}, {270, 184}, {221, 248}, std::nullopt},
    {{187, 146}, {265, 147}, {182, 183}, {265, 183}, {222, 247}, std::nullopt},
    {{185, 165}, {256, 165}, {188, 183}, {274, 183}, {230, 248}, Vec2{219, 189}},
}};

} // namespace

SeatedMother::SeatedMother(int patient) : Mother(patient, format("nv%d.png", patient), kFaces.at(patient - 1)) {}
