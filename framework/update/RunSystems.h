// What the per-frame dispatcher calls.
#pragma once

namespace Pelm::MonoCache::Interfaces {

// The three interfaces use different method names, so one class can implement them all and still
// override each call separately, as MonoCache does.
class IRunSystem {
public:
    virtual ~IRunSystem() = default;
    virtual void OnRun() = 0;
};

class IFixedRunSystem {
public:
    virtual ~IFixedRunSystem() = default;
    virtual void OnFixedRun() = 0;
};

class ILateRunSystem {
public:
    virtual ~ILateRunSystem() = default;
    virtual void OnLateRun() = 0;
};

}  // namespace Pelm::MonoCache::Interfaces
