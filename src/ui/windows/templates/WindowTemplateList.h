#pragma once

// The template registrations of the game's own windows, one per template file.
namespace windowtemplates {

void RegisterMissionWindow();
void RegisterGameContinueWindow();
void RegisterGameOverWindow();
void RegisterPauseWindow();
void RegisterOneButtonWindow();
void RegisterTwoButtonWindow();

inline void RegisterAll() {
    RegisterMissionWindow();
    RegisterGameContinueWindow();
    RegisterGameOverWindow();
    RegisterPauseWindow();
    RegisterOneButtonWindow();
    RegisterTwoButtonWindow();
}

}  // namespace windowtemplates
