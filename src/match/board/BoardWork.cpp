#include "match/MatchManager.h"
#include "match/board/Board.h"

Board::Work::Work(std::shared_ptr<Ledger> ledger) : m_ledger(std::move(ledger)) {
    if (m_ledger)
        ++m_ledger->count;
}

Board::Work& Board::Work::operator=(Work&& o) noexcept {
    if (this != &o) {
        Done();
        m_ledger = std::move(o.m_ledger);
    }
    return *this;
}

void Board::Work::Done() {
    if (m_ledger)
        --m_ledger->count;
    m_ledger.reset();
}

Board::Work Board::BeginWork() {
    if (!m_work)
        m_work = std::make_shared<Work::Ledger>();
    return Work(m_work);
}

// Work still held by tasks of an earlier stage counts on the ledger it began on, which no longer
// belongs to the cell.
void Board::ResetWork() {
    m_work.reset();
}

int Board::PendingWork() {
    const MatchManager* mgr = MatchManager::Instance();
    if (!mgr)
        return 0;
    int sum = 0;
    for (const Board* cell : mgr->m_ListBoard)
        sum += cell->PendingWorkHere();
    return sum;
}

Board::~Board() = default;
