#pragma once
// Blemishes: every blemish sprite on the patient's head and the state of its treatment.

#include "engine/base/RefPtr.hpp"
#include "engine/nodes/Sprite.hpp"
#include "engine/base/Vec2.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace face {

class FaceRig;
struct PatientLook;

using SpriteList = std::vector<engine::RefPtr<engine::Sprite>>;

/// A blemish's opacity records whether it has been treated: untreated sprites
/// are fully opaque, and a rule lowers the opacity the moment it starts, so
/// nothing is treated twice. The tools treat; this part holds the lists, makes
/// the blemishes and keeps what is not written in an opacity (nose sprays,
/// wet cheeks, scalp patch stages).
class Blemishes {
  public:
    static constexpr int kPatchCount = 3;
    static constexpr int kFinalPatchStage = 4;
    static constexpr int kMaxNoseSprays = 5;

    Blemishes();

    /// Whose pictures the scalp patches show (1..6); set before the first build.
    void setPatient(int patientId) { m_patientId = patientId; }

    /// With the face (first call): freckles, red nose, scalp patches, forehead
    /// marks on `rig`'s head. Later calls only give the red nose its picture back.
    void buildWithFace(const PatientLook& look, const FaceRig& rig);
    /// The random blemishes on the head (blisters, pimples, cuts, hairs, dirt,
    /// water drops); `topStripHeight` lifts the entries marked for it.
    void createAllDirtyThings(engine::Sprite* head, float topStripHeight);

    /// Forehead mark, freckle, pimple, scar: untreated while above 250.
    static bool untreatedMark(const engine::Sprite* s);
    /// Cut, dirt spot: untreated while exactly 255.
    static bool untreatedSpot(const engine::Sprite* s);
    /// The first sprite of `list` whose box (head space) holds `point`, or null.
    static engine::Sprite* firstUnder(const SpriteList& list, const engine::Vec2& point);

    const SpriteList& freckleSprites() const { return listOrEmpty(m_freckleSprites); }
    engine::Sprite* redNoseSprite() const { return m_redNoseSprite.get(); }
    const SpriteList& scalpPatchSprites() const { return listOrEmpty(m_scalpPatchSprites); }
    const SpriteList& foreheadMarkSprites() const { return listOrEmpty(m_foreheadMarkSprites); }
    const SpriteList& blisterSprites() const { return m_blisterSprites; }
    const SpriteList& pimpleSprites() const { return m_pimpleSprites; }
    const SpriteList& cutSprites() const { return m_cutSprites; }
    const SpriteList& hairSprites() const { return m_hairSprites; }
    const SpriteList& dirtSprites() const { return m_dirtSprites; }
    const SpriteList& waterDropSprites() const { return m_waterDropSprites; }
    const SpriteList& scarSprites() const { return m_scarSprites; }

    /// A scar the pimple remover left; the ointment looks for it.
    void addScar(engine::Sprite* scar) { m_scarSprites.emplace_back(scar); }
    /// A drained blister leaves the list (the sprite stays on the head at scale 0).
    void removeBlister(const engine::Sprite* blister);
    /// A pulled hair leaves the list and the head.
    void removeHair(engine::Sprite* hair);

    int noseSprayCount() const { return m_noseSprayCount; }
    /// One more spray on the red nose; returns the new count.
    int countNoseSpray() { return ++m_noseSprayCount; }

    const std::array<bool, 2>& waterDropWet() const { return m_waterDropWet; }
    /// Index 0: the left cheek's drops, 1: the right's.
    void setWet(int side, bool wet) { m_waterDropWet[side] = wet; }

    const std::array<int, kPatchCount>& patchStage() const { return m_patchStage; }
    const std::array<bool, kPatchCount>& patchPrepared() const { return m_patchPrepared; }
    const std::array<bool, kPatchCount>& patchDone() const { return m_patchDone; }
    /// The swab has wiped patch `i`: the tonic may grow it.
    void preparePatch(int i) { m_patchPrepared[i] = true; }
    /// One tonic spray on patch `i`; returns the new stage (the last one marks the patch done).
    int advancePatch(int i);
    /// The stage picture shown for each patch (empty placeholders until the swab starts one).
    const SpriteList& patchStageSprites() const { return m_patchStageSprites; }
    void setPatchStageSprite(int i, engine::Sprite* sprite);
    /// Stage `stage` (1..4) of patch `i`'s picture for this patient.
    std::string patchStagePicture(int i, int stage) const;

  private:
    static const SpriteList& listOrEmpty(const std::optional<SpriteList>& list);
    void buildFreckles(const PatientLook& look, const FaceRig& rig);
    void buildScalpPatches(const PatientLook& look, const FaceRig& rig);
    void buildForeheadMarks(const PatientLook& look, const FaceRig& rig);
    engine::Sprite* addBlemish(SpriteList& list, const char* picture, const engine::Vec2& artwork, bool strip,
                               float rotation, int z);
    void createBlisters();
    void createPimples();
    void createCuts();
    void createHairs();
    void createDirtAndWater();

    int m_patientId = 0;
    engine::Sprite* m_head = nullptr;
    float m_topStripHeight = 0.0f;
    // made with the face: absent until the first build
    std::optional<SpriteList> m_freckleSprites;
    engine::RefPtr<engine::Sprite> m_redNoseSprite;
    std::optional<SpriteList> m_scalpPatchSprites;
    std::optional<SpriteList> m_foreheadMarkSprites;
    // random, and what the tools leave
    SpriteList m_blisterSprites, m_pimpleSprites, m_cutSprites, m_hairSprites;
    SpriteList m_dirtSprites, m_waterDropSprites, m_scarSprites;

    int m_noseSprayCount = 0;
    std::array<bool, 2> m_waterDropWet{};
    std::array<int, kPatchCount> m_patchStage{1, 1, 1};
    std::array<bool, kPatchCount> m_patchPrepared{};
    std::array<bool, kPatchCount> m_patchDone{};
    SpriteList m_patchStageSprites;
};

} // namespace face
