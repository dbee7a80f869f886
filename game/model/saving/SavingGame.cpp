#include "game/model/saving/SavingGame.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/model/saving/SaveLoad.h"
#include "game/model/state/GameInfo.h"

namespace Game::Core::Saving {

void SavingGame::Awake() {
    if (!instance_) instance_ = this;
    if (!_gameInfo) {
        Engine::Transform* parent = transform()->parent();
        Engine::GameObject* root = parent ? parent->gameObject() : gameObject();
        _gameInfo = root->GetComponentInChildren<GameInfo>(true);
    }
}

void SavingGame::Save(bool isCloudSync) {
    _isSavingRequired = true;
    if (isCloudSync) _isCloudSync = true;
}

bool SavingGame::TryGetSavedData(Game::Data::GameInfoStateData& data) {
    if (!_gameInfo || !_gameInfo->IsLoaded()) {
        data = Game::Data::GameInfoStateData{};
        return false;
    }
    data = _gameInfo->GetStateData();
    return true;
}

bool SavingGame::Write() {
    try {
        if (!_saveLoad) throw std::logic_error("the saver has no save driver");
        Game::Data::GameInfoStateData data;
        if (!TryGetSavedData(data)) return true;
        _saveLoad->Save(data, false);
        return true;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("SavingGame: the game was not saved: ") + e.what());
        return false;
    }
}

void SavingGame::Served() {
    _isCloudSync = false;
    _currentInterval = 0;
    _isSavingRequired = false;
}

void SavingGame::LateRun() {
    if (!_gameInfo || !_gameInfo->IsLoaded()) return;
    _currentInterval += Engine::Time::deltaTime();
    if (_currentInterval > _interval)
        _isSavingRequired = true;
    else if (!_isSavingRequired)
        return;
    // A failed write keeps the request, so the next frame tries again.
    if (Write()) Served();
}

void SavingGame::WriteNow() {
    if (!_gameInfo || !_gameInfo->IsLoaded()) return;
    const bool due = _isSavingRequired || _currentInterval > _interval;
    if (Write() && due) Served();
}

void SavingGame::OnApplicationPause(bool paused) {
    if (paused) WriteNow();
}

void SavingGame::OnApplicationQuit() { WriteNow(); }

}  // namespace Game::Core::Saving
