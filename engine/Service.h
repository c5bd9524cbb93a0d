#pragma once

#include <QJSEngine>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;

/// Base of a run-wide service. The app owns each service, and `T::Instance` points at it while it lives,
/// so every test starts with fresh ones.
template <class T>
class Service {
public:
    static inline T* Instance = nullptr;

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    explicit Service(T* self) : self_(self) { Instance = self; }
    ~Service() {
        if (Instance == self_)
            Instance = nullptr;
    }

private:
    T* self_;
};

/// Offers a service to QML as the singleton `Name`, without handing over its ownership. It registers a
/// wrapper because QML would otherwise construct an instance of its own.
#define QML_SERVICE(Name, Type)                                                                              \
    struct Name##ForQml {                                                                                    \
        Q_GADGET                                                                                             \
        QML_FOREIGN(Type)                                                                                    \
        QML_NAMED_ELEMENT(Name)                                                                              \
        QML_SINGLETON                                                                                        \
    public:                                                                                                  \
        static Type* create(QQmlEngine*, QJSEngine*) {                                                       \
            QJSEngine::setObjectOwnership(Type::Instance, QJSEngine::CppOwnership);                          \
            return Type::Instance;                                                                           \
        }                                                                                                    \
    };
