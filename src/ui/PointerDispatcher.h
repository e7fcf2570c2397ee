#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/input/PointerEvents.h"
#include "platform/scene/TypeRegistry.h"

namespace quorvane::ui {

enum class PointerNotification { Down, Up, Click, BeginDrag, Drag, EndDrag };
inline constexpr size_t kPointerNotificationKinds = 6;

// Takes every pointer notification of its element and hands it to the callbacks added for
// that kind, in the order they were added. Because it takes all six kinds, an element with a
// dispatcher keeps all of its notifications from its ancestors, whichever kinds have callbacks.
class PointerDispatcher final : public platform::Component,
                                public platform::IPointerDownHandler,
                                public platform::IPointerUpHandler,
                                public platform::IPointerClickHandler,
                                public platform::IBeginDragHandler,
                                public platform::IDragHandler,
                                public platform::IEndDragHandler {
public:
    using Callback = std::function<void(const platform::PointerEventData&)>;

    // std::function has no equality, so a callback is known by its owner, the object that adds it:
    // an owner has at most one callback per kind. Adding again first removes the owner's earlier
    // one, so subscribing twice registers once and the callback moves to the end of the order.
    void AddCallback(PointerNotification kind, const void* owner, Callback callback);
    // Called when the dispatcher stops taking notifications (disabled, deactivated or destroyed):
    // from then on the platform sends no up or drag end for the pointers still on the element.
    void AddDisableCallback(const void* owner, std::function<void()> callback);
    // Every callback of this owner, of every kind; an owner that goes before its element calls it.
    void RemoveCallbacks(const void* owner);

    void OnPointerDown(const platform::PointerEventData& event) override;
    void OnPointerUp(const platform::PointerEventData& event) override;
    void OnPointerClick(const platform::PointerEventData& event) override;
    void OnBeginDrag(const platform::PointerEventData& event) override;
    void OnDrag(const platform::PointerEventData& event) override;
    void OnEndDrag(const platform::PointerEventData& event) override;

    // Callbacks are made at run time, so nothing is authored and a clone starts without any.
    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

protected:
    void OnDisable() override;

private:
    template <class... Args>
    class CallbacksByOwner {
    public:
        void Add(const void* owner, std::function<void(Args...)> callback) {
            Remove(owner);
            m_entries.push_back(std::make_shared<Entry>(Entry{owner, std::move(callback)}));
        }
        void Remove(const void* owner) {
            std::erase_if(m_entries, [owner](const std::shared_ptr<Entry>& entry) {
                if (entry->owner != owner) return false;
                entry->removed = true;
                return true;
            });
        }
        // A callback may add or remove callbacks: those there were run, but none removed meanwhile,
        // as its owner may be gone.
        void Invoke(Args... args) const {
            const auto calling = m_entries;
            for (const auto& entry : calling) {
                if (!entry->removed) entry->callback(args...);
            }
        }

    private:
        struct Entry {
            const void* owner;
            std::function<void(Args...)> callback;
            bool removed = false;
        };

        std::vector<std::shared_ptr<Entry>> m_entries;
    };

    void Forward(PointerNotification kind, const platform::PointerEventData& event) const;

    std::array<CallbacksByOwner<const platform::PointerEventData&>, kPointerNotificationKinds> m_callbacks;
    CallbacksByOwner<> m_disableCallbacks;
};

}  // namespace quorvane::ui
