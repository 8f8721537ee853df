#include "game/core/app/GameSharedService.hpp"

GameSharedService* GameSharedService::m_instance = nullptr;

GameSharedService* GameSharedService::getGameInstance() {
    if (!m_instance)
        m_instance = new GameSharedService();
    return m_instance;
}

void GameSharedService::choosePatient(int patientId) {
    m_insideViewNode.reset();
    m_patientId = patientId;
    m_patientNode.reset();
}
