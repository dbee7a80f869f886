// The per-frame dispatcher: one engine callback per list and frame calls
// every registered run system in list order.
#pragma once

#include <vector>

#include "framework/common/SingletonBehaviour.h"
#include "framework/update/MonoCacheExceptionsChecker.h"
#include "framework/update/RunSystems.h"

namespace Pelm::MonoCache {

class GlobalUpdate : public Pelm::Common::SingletonBehaviour<GlobalUpdate> {
public:
    GlobalUpdate();

    // Nothing checks for duplicates: a system added twice runs twice per pass and needs two
    // removals.
    void AddRunSystem(Interfaces::IRunSystem* runSystem) { runs_.push_back(runSystem); }
    void AddFixedRunSystem(Interfaces::IFixedRunSystem* fixedRunSystem) { fixedRuns_.push_back(fixedRunSystem); }
    void AddLateRunSystem(Interfaces::ILateRunSystem* lateRunSystem) { lateRuns_.push_back(lateRunSystem); }
    // Remove the first occurrence, if any; later entries move up one place.
    void RemoveRunSystem(Interfaces::IRunSystem* runSystem) { RemoveFirst(runs_, runSystem); }
    void RemoveFixedRunSystem(Interfaces::IFixedRunSystem* fixedRunSystem) { RemoveFirst(fixedRuns_, fixedRunSystem); }
    void RemoveLateRunSystem(Interfaces::ILateRunSystem* lateRunSystem) { RemoveFirst(lateRuns_, lateRunSystem); }

    // Counts list entries, so a system registered twice counts as two.
    std::size_t RunCount() const { return runs_.size(); }
    std::size_t FixedRunCount() const { return fixedRuns_.size(); }
    std::size_t LateRunCount() const { return lateRuns_.size(); }

    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

protected:
    void OnAwake() override;

private:
    // Erasing keeps the order of the remaining systems: removing A from A, B, A leaves B, A. An
    // item that is not listed changes nothing. The return must follow the erase at once, because
    // erasing invalidates the iterator the loop would advance.
    template <class T>
    static void RemoveFirst(std::vector<T*>& list, T* item) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (*it == item) {
                list.erase(it);
                return;
            }
        }
    }

    // Plain pointers that own nothing: a system has to be removed before it is destroyed, or the
    // next pass calls through a dangling pointer. MonoCache does this in OnDisable.
    std::vector<Interfaces::IRunSystem*> runs_;
    std::vector<Interfaces::IFixedRunSystem*> fixedRuns_;
    std::vector<Interfaces::ILateRunSystem*> lateRuns_;
    MonoCacheExceptionsChecker checker_;
};

}  // namespace Pelm::MonoCache
