#include "game/core/app/GameSharedService.hpp"

GameSharedService* GameSharedService::m_pInstance = nullptr;

GameSharedService* GameSharedService::getGameInstance() {
    if (!m_pInstance)
        m_pInstance = new GameSharedService();
    return m_pInstance;
}

void GameSharedService::choosePatient(int patientId) {
    m_pInsideViewNode.reset();
    m_nPatientId = patientId;
    m_pPatientNode.reset();
}
