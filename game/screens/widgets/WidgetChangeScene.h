#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/widgets/controls/UIButton.h"

namespace Tallyplunk {

/// A button that changes to a scene of the scene table by id, loading it at once and
/// opening no panel there.
class WidgetChangeScene : public Engine::Component {
public:
    static void Describe(Engine::Fields<WidgetChangeScene>& fields) {
        fields.Add("btnChange", &WidgetChangeScene::btnChange);
        fields.Add("sceneType", &WidgetChangeScene::sceneType);
        fields.Method("Click", &WidgetChangeScene::Click);
        fields.Method("OnClick_Change", &WidgetChangeScene::OnClick_Change);
    }

    Engine::Ref<Engine::UIButton> btnChange;
    std::string sceneType;

    void OnClick_Change();
    /// The same as a click, for bindings by name.
    void Click() { OnClick_Change(); }
    bool isEnabled() const;
    void SetIsEnabled(bool value);

    void Awake() override;
    bool WantsUpdates() const override { return false; }
};

}  // namespace Tallyplunk
