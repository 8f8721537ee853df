#include "game/scenes/face/PatientLook.hpp"

namespace face {

// The data itself is generated from resources/patients.json (PatientTable.cpp in the build tree).
const PatientLook& patientLook(int patientId) {
    if (patientId < kFirstPatient || patientId > kLastPatient)
        return detail::kPatientLooks[0];
    return detail::kPatientLooks[patientId - kFirstPatient];
}

std::string facePicture(int patientId, const char* part) {
    return std::string(patientLook(patientId).prefix) + "_" + part + ".png";
}

} // namespace face
