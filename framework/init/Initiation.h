// The scene start and tear-down protocol.
#pragma once

namespace Pelm::Initialization {

// Run at once when the scene starts.
class IInitiation {
public:
    virtual ~IInitiation() = default;
    virtual void Init() = 0;
};

// Run spread over frames, under the per-frame budget.
class IThreadInitiation {
public:
    virtual ~IThreadInitiation() = default;
    virtual void Init() = 0;
};

// Run spread over frames before the scene is left.
class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    virtual void Destroy() = 0;
};

}  // namespace Pelm::Initialization
