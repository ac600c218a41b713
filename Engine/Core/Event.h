/*
 * Keeps an ordered list of handlers and calls them with the same arguments. A subscription is
 * found again either by its id or by a key made from target and method. Those whose target derives
 * from Object also watch its life token, and dead ones are skipped, then purged at the next
 * Invoke.
 */
#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"

#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

using SubscriptionId = std::uint64_t;

namespace detail {
// One counter serves the events of every argument type, so an id from one event matches nothing in
// another.
inline SubscriptionId NextSubscriptionId() {
    static SubscriptionId next = 1;
    return next++;
}
// Joins the raw bytes of both pointers, since method pointers of different classes have no common
// type to compare. With an 8-byte object pointer and a 16-byte method pointer the key has 24
// bytes. Remove must therefore get the same target address and method as Add.
template <class M> std::string MethodKey(const void* target, M method) {
    std::string key(sizeof(target) + sizeof(method), '\0');
    std::memcpy(key.data(), &target, sizeof(target));
    std::memcpy(key.data() + sizeof(target), &method, sizeof(method));
    return key;
}
} // namespace detail

// A multicast event: handlers run in the order added, a handler added twice runs twice, removing drops
// the most recent matching subscription, and a handler whose target object was destroyed is skipped.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    // The empty key means this handler can be removed only through the returned id.
    SubscriptionId Add(Handler handler) { return Push({}, {}, std::move(handler)); }

    template <class T> void Add(T* target, void (T::*method)(Args...)) {
        std::weak_ptr<LifeToken> life;
        if constexpr (std::is_base_of_v<Object, T>) {
            life = target->Life();
        }
        Push(detail::MethodKey(target, method), life,
             [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); });
    }
    template <class T> void Remove(T* target, void (T::*method)(Args...)) {
        RemoveKey(detail::MethodKey(target, method));
    }
    void Remove(SubscriptionId id) {
        for (auto it = subscriptions.rbegin(); it != subscriptions.rend(); ++it) {
            if (it->id == id) {
                // A reverse iterator's base is one place further on, so stepping first gives the
                // element itself: in a, b, c the first reverse step yields c.
                subscriptions.erase(std::next(it).base());
                return;
            }
        }
    }

    void Clear() { subscriptions.clear(); }
    bool Empty() const { return Count() == 0; }
    // Counts live handlers only, so it can be smaller than the stored list until Invoke purges it.
    std::size_t Count() const {
        std::size_t n = 0;
        for (const auto& s : subscriptions) {
            n += Live(s) ? 1 : 0;
        }
        return n;
    }

    // Runs a snapshot of the handlers, so handlers may add or remove others while it runs.
    void Invoke(Args... args) {
        std::erase_if(subscriptions, [](const Subscription& s) { return !Live(s); });
        // A handler removed during the run is still called this time, and one added waits for the
        // next Invoke.
        auto snapshot = subscriptions;
        for (auto& s : snapshot) {
            // Checked again because an earlier handler may have destroyed this target.
            if (!Live(s)) {
                continue;
            }
            // One failing handler does not stop the others.
            try {
                s.handler(args...);
            } catch (const std::exception& e) {
                Log::Error("Exception in event handler: {}", e.what());
            }
        }
    }
    void operator()(Args... args) { Invoke(args...); }

private:
    struct Subscription {
        SubscriptionId id;
        std::string key;
        std::weak_ptr<LifeToken> life;
        bool tracksLife;
        Handler handler;
    };

    static bool Live(const Subscription& s) {
        if (!s.tracksLife) {
            return true;
        }
        auto token = s.life.lock();
        return token && token->alive;
    }

    SubscriptionId Push(std::string key, std::weak_ptr<LifeToken> life, Handler handler) {
        SubscriptionId id = detail::NextSubscriptionId();
        // Recorded while the target lives, because later an expired pointer looks just like one
        // that was never set.
        bool tracks = !life.expired();
        subscriptions.push_back({id, std::move(key), std::move(life), tracks, std::move(handler)});
        return id;
    }

    void RemoveKey(const std::string& key) {
        for (auto it = subscriptions.rbegin(); it != subscriptions.rend(); ++it) {
            if (!it->key.empty() && it->key == key) {
                subscriptions.erase(std::next(it).base());
                return;
            }
        }
    }

    std::vector<Subscription> subscriptions;
};

} // namespace Engine
