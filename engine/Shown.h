#pragma once

#include <QProperty>
#include <QtQml/qqmlregistration.h>

// One line for each thing that a manager offers to its QML. Each macro leaves the class in `public:`.

/// A value that QML shows. Assigning it in C++ updates the screen. The third argument is its first value.
#define SHOWN(Type, name, ...)                                                                               \
    Q_PROPERTY(Type name READ read_##name BINDABLE bind_##name)                                              \
    PARLOUR_BINDABLE(Type, name, __VA_ARGS__)

/// A value that QML may also set: an input's text, or a setting of the scene.
#define EDITED(Type, name, ...)                                                                              \
    Q_PROPERTY(Type name READ read_##name WRITE write_##name BINDABLE bind_##name)                           \
    PARLOUR_BINDABLE(Type, name, __VA_ARGS__)                                                                \
    void write_##name(const std::type_identity_t<Type>& value) {                                             \
        name = value;                                                                                        \
    }

/// A member object that QML reaches as `manager.name`. Further arguments go to its constructor.
#define PART(Type, name, ...)                                                                                \
    Q_PROPERTY(Type* name READ read_##name CONSTANT)                                                         \
public:                                                                                                      \
    Type name{__VA_ARGS__};                                                                                  \
    Type* read_##name() {                                                                                    \
        return &name;                                                                                        \
    }

#define PARLOUR_BINDABLE(Type, name, ...)                                                                    \
public:                                                                                                      \
    QProperty<Type> name{__VA_ARGS__};                                                                       \
    Type read_##name() const {                                                                               \
        return name;                                                                                         \
    }                                                                                                        \
    QBindable<Type> bind_##name() {                                                                          \
        return &name;                                                                                        \
    }
