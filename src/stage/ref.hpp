// Handles that notice when the thing they point at has been destroyed.
#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

namespace bingo {

class DeadReference : public std::runtime_error {
public:
    DeadReference() : std::runtime_error("use of an object that is missing or has been removed") {}
};

// The base of everything that a Ref can point at.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { *alive_ = false; }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

template <class U, class T>
concept PointsTo = std::is_convertible_v<U*, T*>;

// Tests false when empty or dead; using it then throws DeadReference, which the frame loop catches.
// T may also be a plain interface that a tracked object implements.
template <class T>
class Ref {
public:
    Ref() = default;

    template <PointsTo<T> U>
    Ref(U& target) : target_(&target), alive_(static_cast<const Tracked&>(target).alive_) {}

    template <PointsTo<T> U>
    Ref(const Ref<U>& other) : target_(other.get()), alive_(other.alive_) {}

    T* get() const { return target_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (T* target = get()) return *target;
        throw DeadReference();
    }

private:
    template <class>
    friend class Ref;
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

template <class T>
Ref(T&) -> Ref<T>;
template <class T>
Ref(Ref<T>&) -> Ref<T>;
template <class T>
Ref(const Ref<T>&) -> Ref<T>;

}  // namespace bingo
