#pragma once

#include <optional>
#include <vector>

#include "src/pretend/IDataProvider.h"
#include "src/pretend/ParentAreaData.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/pretend/events/AttachEv.h"

namespace quorvane::pretend {

// Attaches its object to a fixed object and area on an event, where it stays as it is in the
// world: it becomes the object's child, under the area. The attach event's id is saved
// ("stick_to_other"), and on a reload this component answers with the area it names.
class PtdAttachable : public PtdComponentActive, public IDataProvider<ParentAreaData> {
public:
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // For the owner's own record holding "stick_to_other": the area of the attach event of that id.
    std::optional<ParentAreaData> ProvideData(const SaveObjectData& data) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_attachEvs", &T::m_attachEvs).Check([](const PtdAttachable& c, platform::DataCheck& check) {
            c.CheckAttachEvs(check);
        });
    }

    std::vector<AttachEv> m_attachEvs;

private:
    void CheckAttachEvs(platform::DataCheck& check) const;
    void Attach(const AttachEv& ev);
};

}  // namespace quorvane::pretend
