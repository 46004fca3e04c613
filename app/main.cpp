// Tallyplunk on the desktop: the desktop host, and the game's first scene.
#include "platform/host/DesktopHost.h"
#include "platform/scene/Scene.h"

int main() {
    Engine::HostOptions options;
    return Engine::DesktopHost::Run(options, [] { Engine::SceneManager::LoadSceneNow("Splash"); });
}
