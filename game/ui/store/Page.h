// A store page that can run out of things to sell. A page decides whether it
// is empty while it is filled, without a word; Empty is raised only when it
// becomes empty later, so whoever watches it reads IsEmpty first.
#pragma once

#include "engine/scene/Component.h"
#include "framework/common/Event.h"

namespace Game::Purchasing::UI::Windows::InGameStore::Common {

class IPage {
public:
    virtual ~IPage() = default;
    virtual Pelm::Event<IPage*>& Empty() = 0;
    virtual bool IsEmpty() const = 0;
};

class Page : public Engine::Behaviour, public IPage {
public:
    Pelm::Event<IPage*>& Empty() override { return empty_; }
    bool IsEmpty() const override { return isEmpty_; }

protected:
    void SetIsEmpty(bool value) { isEmpty_ = value; }
    // Empty from now on, and said so.
    void BecomeEmpty() {
        isEmpty_ = true;
        empty_.Raise(this);
    }

private:
    Pelm::EventSource<IPage*> empty_;
    bool isEmpty_ = false;
};

}  // namespace Game::Purchasing::UI::Windows::InGameStore::Common
