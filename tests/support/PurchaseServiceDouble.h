// A purchase service for tests: it knows the products it is given, with their
// prices, and answers a pending purchase when the test says so, or at once
// when told to (complete or fail every purchase within the call).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "framework/services/purchasing/PelmIAPListener.h"

namespace IsleTest {

class PurchaseServiceDouble : public Pelm::Purchasing::PelmIAPListener {
public:
    enum class Answer { Wait, Complete, Fail };

    // A service on its own object, awake and initialised as a working store.
    static PurchaseServiceDouble* Create(Answer answer = Answer::Wait) {
        auto* service = Engine::GameObject::Create("PurchaseServiceDouble")->AddComponent<PurchaseServiceDouble>();
        service->SetAnswer(answer);
        return service;
    }

    // Takes over from the scene's own service (which stays, unused), before anything asks for it; it
    // outlives scene loads like the service it replaces.
    static PurchaseServiceDouble* Install(Answer answer = Answer::Wait) {
        Engine::GameObject* object = Engine::GameObject::Create("PurchaseServiceDouble");
        Engine::Object::DontDestroyOnLoad(object);
        object->SetActive(false);
        auto* service = object->AddComponent<PurchaseServiceDouble>();
        service->SetAnswer(answer);
        ResetForTests();
        SetInstance(service);
        object->SetActive(true);
        return service;
    }

    void AddProduct(const std::string& productId, const std::string& price) { products_[productId] = {price}; }
    void SetAnswer(Answer answer) { answer_ = answer; }

    const Pelm::Purchasing::PelmProduct* GetProduct(const std::string& productId) const override {
        auto it = products_.find(productId);
        return it == products_.end() ? nullptr : &it->second;
    }

    // Every purchase handed to the store, in order (refused ones are not).
    const std::vector<std::string>& Requests() const { return requests_; }
    // The test's word on a pending purchase.
    void Complete(const std::string& productId) { OnPurchased(productId); }
    void Fail(const std::string& productId) { OnPurchaseFailed(productId); }

protected:
    void OnAwake() override { SetInitialized(InitializationStatus::Successed); }
    void BeginPurchase(const std::string& productId) override {
        requests_.push_back(productId);
        // A product the store does not know cannot be paid for.
        if (answer_ == Answer::Fail || (answer_ == Answer::Complete && !products_.contains(productId)))
            OnPurchaseFailed(productId);
        else if (answer_ == Answer::Complete)
            OnPurchased(productId);
    }

private:
    std::map<std::string, Pelm::Purchasing::PelmProduct> products_;
    std::vector<std::string> requests_;
    Answer answer_ = Answer::Wait;
};

}  // namespace IsleTest
