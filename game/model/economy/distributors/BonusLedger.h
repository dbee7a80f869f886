// What the bonus distribution put where, so that it can be taken back out
// before the model parts it joined are destroyed: a group must never be left
// holding a booster that is gone.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Game {

class BonusLedger {
public:
    BonusLedger() = default;
    BonusLedger(const BonusLedger&) = delete;
    BonusLedger& operator=(const BonusLedger&) = delete;
    ~BonusLedger() { Withdraw(); }

    void Record(std::function<void()> undo) { undo_.push_back(std::move(undo)); }
    // Takes everything back out, the latest first.
    void Withdraw() {
        while (!undo_.empty()) {
            auto undo = std::move(undo_.back());
            undo_.pop_back();
            undo();
        }
    }
    bool IsEmpty() const { return undo_.empty(); }

private:
    std::vector<std::function<void()>> undo_;
};

}  // namespace Game
