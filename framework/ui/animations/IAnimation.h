// Something that can be started and stopped as an animation.
#pragma once

namespace Pelm::Animations::Common {

class IStartAnimation {
public:
    virtual ~IStartAnimation() = default;
    virtual void StartAnimation() = 0;
};

class IStopAnimation {
public:
    virtual ~IStopAnimation() = default;
    virtual void StopAnimation() = 0;
};

class IAnimation : public IStartAnimation, public IStopAnimation {};

}  // namespace Pelm::Animations::Common
