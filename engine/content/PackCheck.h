#pragma once

#include <QByteArrayView>
#include <QString>

/// Qt's resource loader trusts every offset in a pack, so a pack whose bytes were spoiled before the
/// catalogue hashed them would crash the app at each start. A pack is mounted only once this has walked its
/// whole structure: the header, every node, name and file inside the bytes, each node reached once.
namespace PackCheck {

/// Empty for a sound pack; otherwise what is wrong with it.
QString problem(QByteArrayView bytes);

} // namespace PackCheck
