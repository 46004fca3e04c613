#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/Singleton.h"
#include "platform/scene/Fields.h"

namespace Korvo {

/// The kind of value a binding key holds.
enum class BindingFieldType { Int = 0, Float = 1, String = 2, Bool = 3, BigInteger = 4 };

/// One binding key and the kind of its value.
struct BindingInfo {
    std::string name;
    BindingFieldType type = BindingFieldType::Int;

    static void Describe(Engine::Fields<BindingInfo>& fields) {
        fields.Add("name", &BindingInfo::name);
        fields.Add("type", &BindingInfo::type);
    }
};

/// The vocabulary of binding keys, for the tools that lay screens out; the running game does
/// not read it. Loaded from the resource "BindingInfos".
class BindingInfos : public SingletonSO<BindingInfos> {
public:
    static void Describe(Engine::Fields<BindingInfos>& fields) {
        fields.Add("properties", &BindingInfos::properties);
    }

    /// The first entry named `type` (exact comparison), or null.
    const BindingInfo* operator[](std::string_view type) const {
        for (const BindingInfo& info : properties) {
            if (info.name == type)
                return &info;
        }
        return nullptr;
    }

    std::vector<BindingInfo> properties;
};

}  // namespace Korvo
