#include "game/scenes/face/PatientLook.hpp"

namespace face {

namespace {

using V = engine::Vec2;

const PatientLook kLooks[] = {
    // boy 1
    {"boy1", "boy1.png", V(105, -512), V(324, -521), V(123, -360), V(374, -358), V(230, -667), 0.52f, 0.48f,
     V(205, -507), 0.5f, V(255, -549), {V(415, -185), V(112, -172), V(255, -144)}, {V(333, 656), V(268, 678)},
     {V(120, 615), V(512, 550)}, nullptr, nullptr},
    // girl: both smile brows are picture 3
    {"girl", "girl-hd.png", V(116, -526), V(323, -525), V(125, -368), V(373, -371), V(227, -668), 0.52f, 0.48f,
     V(205, -507), 0.3f, V(256, -555), {V(419, -185), V(117, -175), V(249, -150)}, {V(335, 659), V(274, 637)},
     {V(115, 587), V(523, 552)}, "girl_brow_left_3.png", "girl_brow_right_3.png"},
    // old man: pupils a little closer to the middle
    {"old", "old-hd.png", V(103, -500), V(327, -501), V(116, -349), V(320, -347), V(99, -728), 0.51f, 0.49f,
     V(205, -487), 0.5f, V(256, -521), {V(419, -187), V(108, -173), V(244, -144)}, {V(399, 742), V(263, 721)},
     {V(125, 605), V(500, 610)}, nullptr, nullptr},
    // boy 2: left smile brow 2, right smile brow 3
    {"boy2", "boy2.png", V(110, -515), V(325, -518), V(130, -370), V(364, -367), V(227, -677), 0.52f, 0.48f,
     V(205, -507), 0.5f, V(255, -549), {V(417, -190), V(112, -183), V(241, -162)}, {V(354, 716), V(262, 725)},
     {V(140, 580), V(510, 570)}, "boy2_brow_left_2.png", "boy2_brow_right_3.png"},
    // vampire boy
    {"xxg", "xxg-hd.png", V(107, -522), V(319, -533), V(128, -362), V(324, -374), V(208, -679), 0.52f, 0.48f,
     V(205, -507), 0.3f, V(256, -560), {V(422, -183), V(117, -174), V(241, -137)}, {V(368, 746), V(263, 687)},
     {V(136, 607), V(484, 608)}, nullptr, nullptr},
    // zombie boy
    {"js", "js-hd.png", V(112, -518), V(328, -525), V(113, -371), V(346, -366), V(195, -696), 0.52f, 0.48f,
     V(205, -507), 0.5f, V(256, -550), {V(412, -192), V(112, -177), V(250, -157)}, {V(355, 739), V(295, 702)},
     {V(166, 678), V(466, 686)}, nullptr, nullptr},
};

} // namespace

const PatientLook& patientLook(int patientId) {
    if (patientId < kFirstPatient || patientId > kLastPatient)
        return kLooks[0];
    return kLooks[patientId - kFirstPatient];
}

} // namespace face
