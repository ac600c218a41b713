#pragma once

#include "Engine/Core/AsyncOperation.h"
#include "Engine/Core/Event.h"
#include "Engine/Localization/LocalizationService.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

// The change notification of a localised reference. Every subscription reads the reference's value and
// delivers it to all subscribers (at once when the lookup is done at once); while anyone is subscribed,
// each change of the selected locale reads it again. Only the latest read is delivered: a slower,
// older one that completes after it is dropped.
//
// The owner (the reference) holds the feed; reads in flight and the locale subscription hold it weakly,
// so a reference destroyed meanwhile is simply not notified.
template <class Owner, class V> class LocaleFeed : public std::enable_shared_from_this<LocaleFeed<Owner, V>> {
public:
    explicit LocaleFeed(const Owner* owner) : owner(owner) {}
    ~LocaleFeed() { StopFollowing(); }
    LocaleFeed(const LocaleFeed&) = delete;
    LocaleFeed& operator=(const LocaleFeed&) = delete;

    SubscriptionId Add(std::function<void(V)> handler) {
        SubscriptionId id = handlers.Add(std::move(handler));
        Read();
        return id;
    }
    template <class T> void Add(T* target, void (T::*method)(V)) {
        handlers.Add(target, method);
        Read();
    }
    template <class T> void Remove(T* target, void (T::*method)(V)) {
        handlers.Remove(target, method);
        StopWhenUnused();
    }
    void Remove(SubscriptionId id) {
        handlers.Remove(id);
        StopWhenUnused();
    }
    bool HasSubscribers() const { return !handlers.Empty(); }

    // The owner calls these: its table, entry or locale override changed; it moved; it is going away.
    void ReferenceChanged() {
        if (HasSubscribers()) {
            Read();
        }
    }
    void Rebind(const Owner* newOwner) { owner = newOwner; }

private:
    void Read() {
        if (!owner) {
            return;
        }
        Follow();
        std::uint64_t generation = ++reads;
        std::weak_ptr<LocaleFeed> weak = this->weak_from_this();
        owner->ReadValue().OnCompleted([weak, generation](const AsyncOperation<V>& read) {
            if (auto feed = weak.lock(); feed && generation == feed->reads) {
                feed->handlers.Invoke(read.Result());
            }
        });
    }

    void Follow() {
        if (!followedLifetime.expired()) {
            return;
        }
        LocalizationService& service = LocalizationService::Current();
        std::weak_ptr<LocaleFeed> weak = this->weak_from_this();
        subscription = service.SelectedLocaleChanged().Add([weak](Locale) {
            if (auto feed = weak.lock()) {
                feed->LocaleChanged();
            }
        });
        followed = &service;
        followedLifetime = service.Lifetime();
    }

    void LocaleChanged() {
        if (HasSubscribers()) {
            Read();
        } else {
            StopFollowing();
        }
    }

    void StopWhenUnused() {
        if (!HasSubscribers()) {
            StopFollowing();
            // A read still in flight has nobody left to tell.
            ++reads;
        }
    }

    void StopFollowing() {
        if (!followedLifetime.expired()) {
            followed->SelectedLocaleChanged().Remove(subscription);
        }
        followedLifetime.reset();
        followed = nullptr;
    }

    const Owner* owner;
    Event<V> handlers;
    std::uint64_t reads = 0;
    LocalizationService* followed = nullptr;
    std::weak_ptr<const void> followedLifetime;
    SubscriptionId subscription = 0;
};

} // namespace Engine
