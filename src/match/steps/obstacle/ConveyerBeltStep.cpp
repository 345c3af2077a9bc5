#include "match/steps/obstacle/ConveyerBeltStep.h"

#include <vector>

#include "match/board/Board.h"
#include "match/board/Panel.h"
#include "match/gravity/ConveyerBeltLink.h"

namespace {

// A copy: a move's completion may run the step machine on, which must not change the list walked.
std::vector<ConveyerBeltLink*> Belts() {
    std::vector<ConveyerBeltLink*> belts;
    for (Panel* panel : Board::ListConveyerBeltPanel)
        if (auto* belt = dynamic_cast<ConveyerBeltLink*>(panel))
            belts.push_back(belt);
    return belts;
}

}  // namespace

void ConveyerBeltStep::Step_Play() {
    BeginWait();
    m_Moving = false;
    const std::vector<ConveyerBeltLink*> belts = Belts();
    if (belts.empty()) {
        SetStep(StepType::Chameleon);
        return;
    }
    // Every piece is parked before any moves, so each cell reads what its neighbour held.
    for (ConveyerBeltLink* belt : belts)
        belt->ConveyerBeltInItSetting();
    m_MoveCnt = 0;
    m_Moving = true;
    for (ConveyerBeltLink* belt : belts) {
        ++m_MoveCnt;
        belt->ConveyerBeltMove(CountDown(m_MoveCnt));
    }
    for (ConveyerBeltLink* belt : belts)
        belt->ConveyerBeltSettle();
}

void ConveyerBeltStep::Step_Process() {
    if (!m_Moving || !WaitOver(m_MoveCnt))
        return;
    m_Moving = false;
    for (ConveyerBeltLink* belt : Belts())
        belt->SetArrow(false);
    SetStep(StepType::Chameleon);
}
