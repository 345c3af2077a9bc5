/*
 * Keeps a signed-in flag and two lists of reports; signing in or out also copies the flag into the
 * game manager's record when there is one.
 */
#include "services/GPGS_Manager.h"

#include "foundation/core/Util.h"
#include "foundation/startup/GameManager.h"
#include "foundation/store/SecurityPlayerPrefs.h"

void GPGS_Manager::SignIn() {
    m_signedIn = true;
    if (GameManager* gm = GameManager::Instance())
        gm->m_GameData.LoginChk = true;
    // SignOut leaves this stored value as it is and resets only the two flags.
    SecurityPlayerPrefs::SetInt("Login", 1);
}

void GPGS_Manager::SignOut() {
    m_signedIn = false;
    if (GameManager* gm = GameManager::Instance())
        gm->m_GameData.LoginChk = false;
}

void GPGS_Manager::ReportScore(const std::string& id, long long value) {
    // Kept even when signed out; the flag only picks the logged word.
    m_scores.push_back({id, value});
    Util::Debug::Log("ReportScore " + id + " " + std::to_string(value) +
                     (m_signedIn ? " success" : " failed"));
}

void GPGS_Manager::ReportProgress(const std::string& id, float value) {
    m_progress.push_back({id, value});
    Util::Debug::Log("ReportProgress " + id + " " + std::to_string(value) +
                     (m_signedIn ? " success" : " failed"));
}

void GPGS_Manager::TestResetupPopups() {
    m_popupsAtTop = true;
}
