/*
 * Spoils JSON messages in a repeatable way and remembers the figures that they carry. A message
 * enters through reply() or event(), decide() draws its fate and may rewrite its text through
 * Mutator, and the figures of the resulting text are kept before it is delivered, delivered twice
 * or held. Each message first takes over what was held and hands that on after itself, so a held
 * message swaps places with its successor. Nothing is delivered later than that unless no further
 * message comes, when release() is needed.
 */
#include "tests/support/Mutations.h"

#include "engine/Numbers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr int longList = 10'000;
constexpr int manyMembers = 1'000;
constexpr int longText = 100'000;
constexpr int kept = 12; ///< Spoilings remembered for a failure's message.

// Indexed by Mutator::Kind, so the order must match the enum's.
const char* const kindNames[] = {"dropped", "retyped", "emptied", "enlarged"};

/// The value as a reply's body or an event's argument: a text as it is, anything else as JSON.
QString textOf(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    if (value.isObject())
        return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    // A bare number, boolean or null is no document for QJsonDocument, so it travels in an array
    // whose brackets are then cut off: [7] becomes 7.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

/// JSON of any kind, or the text itself as a text value.
QJsonValue valueOf(const QString& text) {
    if (const QJsonValue value = json::parse(text.toUtf8()); !value.isUndefined())
        return value;
    // Brackets let a bare value parse: 12 becomes [12] and yields the number 12. The size check
    // keeps texts such as "1,2" or "" from being taken for a list.
    const QJsonValue wrapped = json::parse("[" + text.toUtf8() + "]");
    if (wrapped.isArray() && wrapped.toArray().size() == 1)
        return wrapped.toArray().first();
    return text;
}

// Containers count as well as their contents: {"a":[1,2]} has four nodes, the object, the list and
// two numbers. The walk in mutate() must visit the same nodes, or a drawn number could match none.
int nodeCount(const QJsonValue& value) {
    int count = 1;
    if (value.isObject()) {
        for (const QJsonValue member : value.toObject())
            count += nodeCount(member);
    } else if (value.isArray()) {
        for (const QJsonValue element : value.toArray())
            count += nodeCount(element);
    }
    return count;
}

} // namespace

QJsonValue Mutator::mutate(const QJsonValue& value, Kind kind) {
    // Numbers run in visiting order. In {"a":[1,2]} a draw of 2 passes the object and the list and
    // lands on the first element, noted as ".a[0]". After the hit the counter is negative, so no
    // second node matches.
    int chosen = below(nodeCount(value));
    last = kindNames[static_cast<int>(kind)];
    // The root has no parent that could leave it out, so dropping it means emptying it.
    if (chosen == 0 && kind == Kind::Drop)
        kind = Kind::Empty;
    // Walks the tree in order; the node numbered `chosen` is changed, or left out by its parent.
    std::function<QJsonValue(const QJsonValue&, QString)> walk = [&](const QJsonValue& node, QString path) {
        if (chosen-- == 0) {
            last += " " + (path.isEmpty() ? QString("the whole") : path);
            return changed(node, kind);
        }
        const auto child = [&](const QJsonValue& member, const QString& name, auto keep) {
            // A drop is settled in the parent: the child is not walked and `keep` is not called,
            // so the member or element is absent from the rebuilt container.
            if (chosen == 0 && kind == Kind::Drop) {
                --chosen;
                last += " " + path + name;
                return;
            }
            keep(walk(member, path + name));
        };
        if (node.isObject()) {
            QJsonObject object;
            const QJsonObject from = node.toObject();
            for (auto member = from.begin(); member != from.end(); ++member)
                child(*member, "." + member.key(), [&](const QJsonValue& v) { object[member.key()] = v; });
            return QJsonValue(object);
        }
        if (node.isArray()) {
            QJsonArray array;
            const QJsonArray from = node.toArray();
            for (qsizetype i = 0; i < from.size(); ++i)
                child(from[i], "[" + QString::number(i) + "]", [&](const QJsonValue& v) { array.append(v); });
            return QJsonValue(array);
        }
        return node;
    };
    return walk(value, {});
}

QString Mutator::mutateText(const QString& text, Kind kind) {
    return textOf(mutate(valueOf(text), kind));
}

// Emptying keeps the type, except that null becomes an empty text. A value that is already empty,
// such as 0 or [], comes out unchanged.
QJsonValue Mutator::changed(const QJsonValue& value, Kind kind) {
    switch (kind) {
    case Kind::Drop:
    case Kind::Empty:
        if (value.isObject())
            return QJsonObject();
        if (value.isArray())
            return QJsonArray();
        if (value.isDouble())
            return 0;
        if (value.isBool())
            return false;
        return "";
    case Kind::Retype: return retyped(value);
    case Kind::Enlarge: return enlarged(value);
    }
    return value;
}

// Draws again until the type differs. A numeric text may become its number and a number its text,
// "12.5" for 12.5, which tests readers that accept just one of the two.
QJsonValue Mutator::retyped(const QJsonValue& value) {
    for (;;) {
        QJsonValue to;
        switch (below(6)) {
        case 0: to = value.isString() ? parseNumber(value.toString()).value_or(7) : 7; break;
        case 1: to = value.isDouble() ? textOf(value) : QString("text"); break;
        case 2: to = QJsonObject{{"value", value}}; break;
        case 3: to = QJsonArray{value}; break;
        case 4: to = QJsonValue::Null; break;
        default: to = true;
        }
        if (to.type() != value.type())
            return to;
    }
}

QJsonValue Mutator::enlarged(const QJsonValue& value) {
    static const double huge[] = {1e308, -1e308, 9007199254740993.0, 1e18, -2147483649.0, 4294967296.0};
    if (value.isString()) {
        switch (below(3)) {
        case 0: return QString(longText, 'x');
        // Four hundred digits exceed the range of a double, which ends near 1.8e308.
        case 1: return QString(400, '9');
        default: return "-" + QString(400, '9');
        }
    }
    if (value.isArray()) {
        // Repeats the first element so that the entries keep the shape that the reader expects; an
        // empty list is filled with ones.
        const QJsonValue element = value.toArray().isEmpty() ? QJsonValue(1) : value.toArray().first();
        QJsonArray array;
        for (int i = 0; i < longList; ++i)
            array.append(element);
        return array;
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (int i = 0; i < manyMembers; ++i)
            object.insert("extra" + QString::number(i), i);
        return object;
    }
    // Booleans and null end up here too, and so change type as well as size.
    return huge[below(std::size(huge))];
}

// Registers itself with the traffic and the destructor signs off, so the traffic must outlive the
// relay.
MutatingRelay::MutatingRelay(Traffic& traffic, quint32 seed) : traffic_(traffic), seed_(seed) {
    traffic_.relay = this;
}

MutatingRelay::~MutatingRelay() {
    traffic_.relay = nullptr;
}

MutatingRelay::Fate MutatingRelay::decide(const QString& what, QString& text, bool mayRepeat) {
    if (!active)
        return Fate::Pass;
    // A fresh generator for each message, from seed, name and count: the third message of a name
    // meets the same draws whatever other names brought in between. The count stands still while
    // the relay is inactive.
    mutator_ = Mutator(qHash(what, seed_) ^ (++counts_[what] * 2654435761U));
    if (mutator_.below(100) >= percent)
        return Fate::Pass;
    ++spoiled_;
    // Rolls 0 to 7 mutate, two for each kind: 6 % 4 is 2, Empty. 8 holds back and 9 repeats;
    // without `mayRepeat` the roll stops at 8.
    const int roll = mutator_.below(mayRepeat ? 10 : 9);
    if (roll == 9) {
        note(what + ": repeated");
        return Fate::Repeat;
    }
    if (roll == 8) {
        note(what + ": held back");
        return Fate::Hold;
    }
    text = mutator_.mutateText(text, static_cast<Mutator::Kind>(roll % 4));
    note(what + ": " + mutator_.last);
    return Fate::Mutate;
}

void MutatingRelay::reply(const QString& path, HttpResponse response,
                          std::function<void(HttpResponse)> deliver) {
    // Taken out before this message can be held, or the loop at the end would release it at once.
    auto earlier = std::exchange(held_, {});
    // Pictures and packs are no replies to spoil.
    if (!json::parse(response.body).isUndefined()) {
        QString body = QString::fromUtf8(response.body);
        const Fate fate = decide(path, body, false);
        response.body = body.toUtf8();
        // Reads the text as spoiled, so a figure that the mutation put in counts as sent by a
        // server.
        keepFigures(body);
        if (fate == Fate::Hold)
            held_.push_back([deliver, response] { deliver(response); });
        else
            deliver(std::move(response));
    } else {
        deliver(std::move(response));
    }
    for (const auto& late : earlier)
        late();
}

void MutatingRelay::event(const QString& nsp, const QString& event, const QString& argument,
                          std::function<void(const QString&)> deliver) {
    auto earlier = std::exchange(held_, {});
    QString text = argument;
    const Fate fate = decide(nsp + " " + event, text, true);
    keepFigures(text);
    if (fate == Fate::Hold) {
        held_.push_back([deliver, text] { deliver(text); });
    } else {
        deliver(text);
        if (fate == Fate::Repeat)
            deliver(text);
    }
    for (const auto& late : earlier)
        late();
}

void MutatingRelay::release() {
    for (const auto& late : std::exchange(held_, {}))
        late();
}

void MutatingRelay::carry(const QString& text) {
    keepFigures(text);
}

// For 12.5 the margin is 0.005, so a kept 12.504 matches and 12.51 does not; from 5e9 upwards the
// relative part takes over. The set is sorted, so checking the first figure at or above the lower
// edge is enough.
bool MutatingRelay::carried(double figure) const {
    const double margin = std::max(0.005, std::abs(figure) * 1e-12);
    const auto near = figures_.lower_bound(figure - margin);
    return near != figures_.end() && *near <= figure + margin;
}

void MutatingRelay::keepFigures(const QString& text) {
    std::function<void(const QJsonValue&)> keep = [&](const QJsonValue& value) {
        if (value.isDouble()) {
            figures_.insert(value.toDouble());
        } else if (value.isString()) {
            // Texts may hold a figure, "12.50", or a whole JSON document, which is searched in
            // turn.
            if (const auto number = parseNumber(value.toString()))
                figures_.insert(*number);
            else if (const QJsonValue inner = json::parse(value.toString().toUtf8()); !inner.isUndefined())
                keep(inner);
        } else if (value.isObject()) {
            for (const QJsonValue member : value.toObject())
                keep(member);
        } else if (value.isArray()) {
            for (const QJsonValue element : value.toArray())
                keep(element);
        }
    };
    keep(valueOf(text));
}

void MutatingRelay::note(const QString& what) {
    done_.push_back(what.left(200));
    if (done_.size() > kept)
        done_.pop_front();
}
