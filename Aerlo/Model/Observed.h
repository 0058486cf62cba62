#pragma once

// Declares an observed property of a model: the getter, the change signal and the stored value. A setter
// notifies only when the new value differs from the held one.
//
// AERLO_OBSERVED's setter only stores. With AERLO_OBSERVED_WITH_EFFECTS the class defines the setter itself,
// to run the assignment's side effects around `store`.
#define AERLO_OBSERVED_WITH_EFFECTS(Type, name, setter)                                                          \
    Q_PROPERTY(Type name READ name WRITE setter NOTIFY name##Changed)                                             \
public:                                                                                                           \
    const Type& name() const { return name##_; }                                                                 \
    void setter(const Type& value);                                                                               \
    Q_SIGNAL void name##Changed();                                                                                \
                                                                                                                  \
private:                                                                                                          \
    Type name##_{};

#define AERLO_OBSERVED(Type, name, setter)                                                                        \
    Q_PROPERTY(Type name READ name WRITE setter NOTIFY name##Changed)                                             \
public:                                                                                                           \
    const Type& name() const { return name##_; }                                                                 \
    void setter(const Type& value) { store(name##_, value, &std::remove_pointer_t<decltype(this)>::name##Changed); } \
    Q_SIGNAL void name##Changed();                                                                                \
                                                                                                                  \
private:                                                                                                          \
    Type name##_{};
