#include "hosts/desktop/services/GatedBridge.hpp"

#include "hosts/desktop/services/GrownUpsGate.hpp"

namespace desktop {

void GatedBridge::shareByEmailWithFile(const std::string& path) {
    if (m_gate.pass("mail composer")) m_inner.shareByEmailWithFile(path);
}

void GatedBridge::openVeltoUrl() {
    if (m_gate.pass("promotion site")) m_inner.openVeltoUrl();
}

} // namespace desktop
