#include "framework/update/GlobalUpdate.h"

namespace Pelm::MonoCache {

GlobalUpdate::GlobalUpdate() {
    runs_.reserve(1024);
    fixedRuns_.reserve(512);
    lateRuns_.reserve(256);
}

void GlobalUpdate::OnAwake() { checker_.CheckForExceptions(); }

// The count is read again before every step: entries added during a pass run
// in that pass, and a removal at or before the current index skips the next one.
void GlobalUpdate::Update() {
    for (std::size_t i = 0; i < runs_.size(); ++i) runs_[i]->OnRun();
}

void GlobalUpdate::FixedUpdate() {
    for (std::size_t i = 0; i < fixedRuns_.size(); ++i) fixedRuns_[i]->OnFixedRun();
}

void GlobalUpdate::LateUpdate() {
    for (std::size_t i = 0; i < lateRuns_.size(); ++i) lateRuns_[i]->OnLateRun();
}

}  // namespace Pelm::MonoCache
