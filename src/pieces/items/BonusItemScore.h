#pragma once

class Item;

// The score of a bonus piece's burst: its DestoryScore times the stage's running bonus counter, which
// then grows by one, so the bonus pieces of a stage score x1, x2, x3 ... in the order they complete.
struct BonusItemScore {
    static int Take(const Item& item);
};
