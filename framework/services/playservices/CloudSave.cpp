/*
 * Answers each request by raising its result event before the call returns, so a handler must be
 * subscribed before Load or Save is called.
 */
#include "framework/services/playservices/CloudSave.h"

#include "engine/time/Clock.h"

namespace Pelm::PlayServices {

CloudSave::CloudSave() : _startDate(Engine::DateTime::FromLocal(2000, 1, 1, 0, 0, 0)) {}

void CloudSave::Load() { loaded_.Raise(Pelm::Saving::SaveLoadState::AuthenticationError, std::string()); }

void CloudSave::Save(const std::string&) { saved_.Raise(Pelm::Saving::SaveLoadState::AuthenticationError); }

Engine::TimeSpan CloudSave::GetTotalPlayTime() const { return Engine::Clock::Now() - _startDate; }

}  // namespace Pelm::PlayServices
