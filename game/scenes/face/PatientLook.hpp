#pragma once
// PatientLook: where each patient's face parts, face-bound blemishes and ear sit, in artwork pixels.

#include "engine/base/Vec2.hpp"

#include <string>

namespace face {

/// One patient's drawing data. Points are artwork pixels (half a point each):
/// face parts, freckles, red nose and scalp patches are (x, y) from the head's
/// top-left corner with y negative downwards; forehead marks and the ear target
/// are measured up from the head's bottom-left corner. The values come from
/// resources/patients.json, which the art is drawn from as well.
struct PatientLook {
    const char* prefix;      ///< file prefix of every face picture ("boy1", "girl", ...)
    const char* headPicture; ///< the head's picture file
    engine::Vec2 leftEye, rightEye, leftBrow, rightBrow, mouth;
    float leftPupilX;  ///< pupil x as a share of its eye's width (left eye)
    float rightPupilX; ///< same for the right eye
    engine::Vec2 freckles; ///< first freckle; the other six are spaced by the freckle's own size
    float freckleK;        ///< height factor of the seventh freckle's offset
    engine::Vec2 redNose;
    engine::Vec2 patches[3];
    engine::Vec2 marks[2];         ///< "xian_1.png", "xian_2.png", always there
    engine::Vec2 optionalMarks[2]; ///< the same pictures, each made on a lucky draw
    const char* smileBrowLeft;     ///< smile brow pictures; null means P_brow_left_2.png
    const char* smileBrowRight;    ///< null means P_brow_right_2.png
    engine::Vec2 earTarget;        ///< the drawn ear the endoscope must reach
};

/// Patient ids run from 1 (boy 1) to 6 (zombie boy).
constexpr int kFirstPatient = 1;
constexpr int kLastPatient = 6;

/// The look of `patientId`; ids outside 1..6 fall back to boy 1 (the selection never makes them).
const PatientLook& patientLook(int patientId);
/// The file of one part of the patient's face: "boy1" and "eye_left_1" make "boy1_eye_left_1.png".
std::string facePicture(int patientId, const char* part);

namespace detail {
/// The table generated from resources/patients.json at build time, by id - kFirstPatient.
extern const PatientLook kPatientLooks[kLastPatient - kFirstPatient + 1];
} // namespace detail

} // namespace face
