// The process-wide id counter (artifact ids). Its value is saved by the owner
// that builds it from the save record.
#pragma once

namespace Pelm {

class UniqueIdGenerator {
public:
    // Ids start at 1 at the lowest, so a new game and an old one both work.
    explicit UniqueIdGenerator(int lastUniqueId);

    // Hands out the next id, then moves past it.
    static int GenerateUniqueId();
    static int LastUniqueId() { return lastUniqueId_; }
    static void SetLastUniqueId(int value) { lastUniqueId_ = value; }

private:
    static inline int lastUniqueId_ = 1;
};

}  // namespace Pelm
