// Process-wide state that a test program puts back between tests. The owner of
// such state registers its reset once, beside the state; the test program runs
// every registered reset before and after each test, so no fixture lists them.
// Stages run in order: the scene's objects go first, then the state they held
// (the model's shared groups), then the services and settings below both.
#pragma once

namespace Engine::Resets {

enum class Stage { Scene, Model, Services };

// Returns true, so that a namespace-scope constant can register at start-up.
bool Register(Stage stage, void (*reset)());
// Every registered reset, stage by stage.
void RunAll();

}  // namespace Engine::Resets
