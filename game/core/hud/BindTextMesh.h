#pragma once

#include <string>

#include "framework/foundation/DataSetter.h"
#include "platform/render/scene/TextMesh.h"

namespace Tallyplunk {

/// Shows one key of the data context on a text drawn in the board's world (a score, a coin
/// count, an item badge): the value as it stands, or through a composite format with the
/// value as {0}, where a format beginning with "@" is a dictionary key. A value that reads
/// as a whole number is handed to the format as a number, so "{0:N0}" groups its
/// thousands. A language change applies the last value again. Without `target` the text of
/// its own entity is used.
class BindTextMesh : public Korvo::DataSetter<std::string> {
public:
    static void Describe(Engine::Fields<BindTextMesh>& fields) {
        Korvo::DataSetter<std::string>::Describe(fields);
        fields.Add("target", &BindTextMesh::target);
        fields.Add("format", &BindTextMesh::format);
        fields.Method("OnLocalize", &BindTextMesh::OnLocalize);
    }

    Engine::Ref<Engine::TextMesh> target;
    std::string format;

    /// The kit's language-change notice.
    void OnLocalize();

protected:
    using Korvo::DataSetter<std::string>::OnValueChanged;
    void OnValueChanged(std::string newValue) override;

private:
    Engine::TextMesh* Target();
    std::string value;
    bool applied = false;
};

/// Fills the text drawn in the board's world on its own entity from a dictionary key, when
/// it wakes and again on every language change.
class LocalizeTextMesh : public Engine::Component {
public:
    static void Describe(Engine::Fields<LocalizeTextMesh>& fields) {
        fields.Add("key", &LocalizeTextMesh::key);
        fields.Method("OnLocalize", &LocalizeTextMesh::OnLocalize);
    }

    std::string key;

    void Awake() override { OnLocalize(); }
    void OnLocalize();
    bool WantsUpdates() const override { return false; }
};

}  // namespace Tallyplunk
