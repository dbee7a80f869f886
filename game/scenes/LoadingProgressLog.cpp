/*
 * Polls the label after the frame's updates; an initially empty text logs nothing until it
 * changes.
 */
#include "game/scenes/LoadingProgressLog.h"

#include "engine/core/Debug.h"

namespace Game::Scenes {

void LoadingProgressLog::LateUpdate() {
    if (!label_ || label_->text() == last_) return;
    last_ = label_->text();
    Engine::Debug::Log("Loading " + last_);
}

}  // namespace Game::Scenes
