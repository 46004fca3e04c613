#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"

namespace Korvo {

class ScrollViewListBase;

/// The base of the rows of a recycling scroll list: a pooled item object that the list
/// binds to one data entry after another through `SetData`, and that may scale and shift
/// its visual children by where it stands.
class ScrollViewItemBase : public Engine::Component {
public:
    /// A data entry; concrete lists derive their entries from it. Every lookup in the list
    /// goes by `dataId`.
    class DataBase {
    public:
        explicit DataBase(int dataId) : dataId(dataId) {}
        virtual ~DataBase() = default;
        int dataId;
    };
    /// Entries are shared by the list and the items that show them.
    using Data = std::shared_ptr<DataBase>;

    template <class Self>
    static void Describe(Engine::Fields<Self>& fields) {
        fields.Add("moveLimitMark", &ScrollViewItemBase::moveLimitMark);
    }

    /// The item's position in the list's pool.
    int wrapIndex = 0;
    /// An optional child marker whose local x gives the largest sideways shift.
    Engine::Ref<Engine::Transform> moveLimitMark;

    const Data& data() const { return mData; }
    /// The bound entry's id; -1 when none is bound.
    int GetDataId() const { return mData ? mData->dataId : -1; }

    /// Stores the list and the pool position, then records the children for the shift.
    void Init(int wrapIndex, ScrollViewListBase* scrollView);
    /// Stores the entry without drawing it.
    void SetBaseData(Data data) { mData = std::move(data); }
    void MoveVisualToLeft(float rate) { MoveVisual(-(moveLimit * rate)); }
    void MoveVisualToRight(float rate) { MoveVisual(moveLimit * rate); }

    /// Just before the list destroys the item.
    virtual void OnBeforeDestroy() {}
    /// Keeps the entry; concrete items also draw it.
    virtual void SetData(Data data) { mData = std::move(data); }
    /// The scale target's local scale becomes (scale, scale, scale).
    virtual void SetScale(float scale);
    /// The transform the scale effect scales: the item's own.
    virtual Engine::Transform& GetScaleTarget() { return transform(); }
    virtual void SetFocus(bool /*focus*/) {}

    bool WantsUpdates() const override { return false; }

    float moveLimit = 0.0f;
    float curMoveX = 0.0f;

protected:
    /// Shifts every recorded child to its recorded x plus `distance`; the same distance
    /// again writes nothing.
    virtual void MoveVisual(float distance);

    Data mData;
    Engine::Ref<ScrollViewListBase> scrollView;
    std::vector<Engine::Ref<Engine::Transform>> children;
    std::vector<glm::vec3> childrenOriginLocalPos;

    friend class ScrollViewListBase;
};

}  // namespace Korvo
