// The play-services sign-in. It never initialises and never signs in; its
// cloud store answers every request with an authentication error. The sign-in
// attempt fails at once at creation, so whoever waits for the services can
// stop waiting as soon as they have answered.
#pragma once

#include <memory>
#include <utility>

#include "framework/common/Event.h"
#include "framework/common/SingletonBehaviour.h"
#include "framework/services/playservices/CloudSave.h"
#include "framework/storage/ICloudSaveLoad.h"

namespace Pelm::PlayServices {

class GooglePlayServices : public Pelm::Common::SingletonBehaviour<GooglePlayServices> {
public:
    GooglePlayServices() : cloudSaveLoad_(std::make_unique<CloudSave>()) {}

    // Never raised here.
    Pelm::Event<>& Initialized() { return initialized_; }
    bool IsInitialized() const { return false; }
    bool IsAuthenticated() const { return false; }
    // The sign-in attempt has ended, however it ended.
    bool HasAnswered() const { return hasAnswered_; }
    Pelm::Saving::ICloudSaveLoad& CloudSaveLoad() { return *cloudSaveLoad_; }

    void Connect() {}

    // Tests put a cloud store that answers as they say in place of the failing one.
    void SetCloudSaveLoadForTests(std::unique_ptr<Pelm::Saving::ICloudSaveLoad> cloud) {
        cloudSaveLoad_ = std::move(cloud);
    }

protected:
    void OnAwake() override { hasAnswered_ = true; }

private:
    Pelm::EventSource<> initialized_;
    bool hasAnswered_ = false;
    std::unique_ptr<Pelm::Saving::ICloudSaveLoad> cloudSaveLoad_;
};

}  // namespace Pelm::PlayServices
