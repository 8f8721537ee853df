#pragma once
// GameSharedService: the game state that outlives scenes (chosen patient, carried nodes, music switch).

#include "engine/base/Ref.hpp"
#include "engine/base/RefPtr.hpp"
#include "engine/core/scene/Node.hpp"

/// One instance per process, made on first use and never destroyed; memory
/// only. Touch it from the GL thread alone. The two node fields each hold a
/// reference of their own, so a carried node survives the scene that made it.
class GameSharedService : public engine::Ref {
  public:
    /// The single instance, created by the first call.
    static GameSharedService* getGameInstance();

    /// Chosen patient, 1..6 (boy 1, girl, old man, boy 2, vampire boy, zombie boy); 0 until a pick.
    int m_patientId = 0;
    /// The treated figure the face scene hands on to the ear and result scenes; none at start.
    engine::RefPtr<engine::Node> m_patientNode;
    /// The inside view's content, made on the first visit and re-used by later ones; none at start.
    engine::RefPtr<engine::Node> m_insideViewNode;
    /// The title scene's music switch; true from launch.
    bool m_musicOn = true;

    /// A new patient: drops the inside-view content, stores `patientId`, then
    /// drops the carried figure (in that order).
    void choosePatient(int patientId);
    /// Replay: only the inside-view content is dropped.
    void clearInsideView() { m_insideViewNode.reset(); }

  private:
    GameSharedService() = default;
    ~GameSharedService() override = default;

    static GameSharedService* m_instance;
};
