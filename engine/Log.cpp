#include "engine/Log.h"

#include <QLoggingCategory>
#include <QSet>

#include <array>
#include <cctype>
#include <map>

namespace Log {

namespace {

Q_LOGGING_CATEGORY(category, "parlour")

std::function<void(Level, const QString&)> captured;
std::map<quint64, std::function<void(Level, const QString&)>> listeners;
quint64 nextListener = 0;
QSet<QString> hiddenTexts;

// Shorter texts would match innocent ids and amounts.
constexpr int shortestHidden = 8;
// A longer line, a whole reply or frame as a rule, keeps its start and notes its length.
constexpr qsizetype longestLine = 4096;

// Every value is masked by a scan in one pass over the line: a pattern that backtracks would let a long reply
// hold the main thread for minutes.

bool isWord(QChar c) {
    return c.unicode() < 128 && (std::isalnum(c.unicode()) || c == u'_');
}

bool isSpace(QChar c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

/// Names whose whole value is a secret, compared without case.
/// Payment references, payee and pay addresses, and the file names of identity and bank documents, which the
/// server hands out by name alone, are secrets too.
constexpr std::array secretNames{
    "fcm",          "pan_no",    "aadhar_no",   "adhar_card",   "acc_no",     "acc_holder_name",
    "ifsc_code",    "bank_name", "bank_detail", "upi",          "upi_id",     "crypto_address",
    "utr",          "txn_id",    "pay_address", "usdt_address", "aadhar_img", "pan_img",
    "passbook_img", "crypto_qr"};
/// Any name that ends in one of these.
constexpr std::array secretEndings{"token", "password",     "otp",         "mobile",
                                   "phone", "phone_number", "phonenumber", "email"};

/// Whether a member or key of this name holds a secret. `name` is one whole word.
bool isSecretName(QStringView name) {
    for (const char* ending : secretEndings) {
        if (name.endsWith(QLatin1StringView(ending), Qt::CaseInsensitive))
            return true;
    }
    for (const char* secret : secretNames) {
        if (name.compare(QLatin1StringView(secret), Qt::CaseInsensitive) == 0)
            return true;
    }
    // "mobile_no", "mobilenumber" and the like: "mobile", an optional "_", "n" and at least one more letter.
    for (qsizetype at = name.indexOf(u"mobile", 0, Qt::CaseInsensitive); at >= 0;
         at = name.indexOf(u"mobile", at + 1, Qt::CaseInsensitive)) {
        qsizetype next = at + 6;
        if (next < name.size() && name[next] == u'_')
            ++next;
        if (next + 1 < name.size() && name[next].toLower() == u'n')
            return true;
    }
    return false;
}

/// Builds the masked line from the parts of the old one that stay.
class Masking {
public:
    explicit Masking(const QString& line) : line_(line) { out_.reserve(line.size()); }

    /// Replaces line[from, to) with stars; the text up to `from` stays.
    void hide(qsizetype from, qsizetype to) {
        out_ += QStringView(line_).sliced(kept_, from - kept_);
        out_ += u"***";
        kept_ = to;
    }

    QString result() {
        out_ += QStringView(line_).sliced(kept_);
        return std::move(out_);
    }

private:
    const QString& line_;
    QString out_;
    qsizetype kept_ = 0;
};

qsizetype skipSpace(QStringView line, qsizetype at) {
    while (at < line.size() && isSpace(line[at]))
        ++at;
    return at;
}

qsizetype wordEnd(QStringView line, qsizetype at) {
    while (at < line.size() && isWord(line[at]))
        ++at;
    return at;
}

bool textAt(QStringView line, qsizetype at, QStringView text) {
    return line.sliced(std::min(at, line.size())).startsWith(text);
}

/// Where a secret name that starts at `at` ends, or -1. The name is a whole word followed by `closing`.
qsizetype secretNameEnd(QStringView line, qsizetype at, QStringView closing) {
    const qsizetype end = wordEnd(line, at);
    if (end == at || !textAt(line, end, closing) || !isSecretName(line.sliced(at, end - at)))
        return -1;
    return end + closing.size();
}

/// The start of a JSON member's value after `"name"` (or `\"name\"` with `quote` = `\"`), or -1.
qsizetype memberValue(QStringView line, qsizetype at, QStringView quote, QStringView opening) {
    qsizetype next = secretNameEnd(line, at, quote);
    if (next < 0)
        return -1;
    next = skipSpace(line, next);
    if (!textAt(line, next, u":"))
        return -1;
    next = skipSpace(line, next + 1);
    return textAt(line, next, opening) ? next + opening.size() : -1;
}

/// The end of a JSON text's inside: up to an unescaped quote.
qsizetype textEnd(QStringView line, qsizetype at) {
    while (at < line.size() && line[at] != u'"') {
        // As in a pattern, an escape takes any character but a line break.
        if (line[at] == u'\\' && (at + 1 == line.size() || line[at + 1] == u'\n'))
            break;
        at += line[at] == u'\\' ? 2 : 1;
    }
    return at;
}

/// The end of a JSON text inside a JSON text, where the value ends at a quote with exactly one backslash
/// before it: `\\` stands for a backslash and `\\\"` for a quote.
qsizetype nestedTextEnd(QStringView line, qsizetype at) {
    while (at < line.size() && line[at] != u'"') {
        if (line[at] != u'\\') {
            ++at;
        } else if (textAt(line, at, u"\\\\")) {
            at += at + 3 < line.size() && line[at + 2] == u'\\' && line[at + 3] != u'\n' ? 4 : 2;
        } else if (at + 1 < line.size() && line[at + 1] != u'"') {
            at += 2;
        } else {
            break;
        }
    }
    return at;
}

/// `"name":"value"` and `"name" : "value"`, or with `\"` for the quote the same inside a JSON text; `end`
/// finds where a value ends.
QString maskTexts(const QString& line, QStringView quote, qsizetype (*end)(QStringView, qsizetype)) {
    Masking masking(line);
    for (qsizetype at = line.indexOf(quote); at >= 0;) {
        const qsizetype value = memberValue(line, at + quote.size(), quote, quote);
        const qsizetype last = value < 0 ? -1 : end(line, value);
        if (last > value) {
            masking.hide(value, last);
            at = line.indexOf(quote, last);
        } else {
            at = line.indexOf(quote, at + 1);
        }
    }
    return masking.result();
}

QString maskJsonTexts(const QString& line) {
    return maskTexts(line, u"\"", textEnd);
}

QString maskNestedTexts(const QString& line) {
    return maskTexts(line, u"\\\"", nestedTextEnd);
}

/// `"name":123`, also as `\"name\":123`.
QString maskJsonNumbers(const QString& line) {
    Masking masking(line);
    for (qsizetype at = line.indexOf(u'"'); at >= 0;) {
        const bool nested = textAt(line, wordEnd(line, at + 1), u"\\\"");
        const qsizetype value = memberValue(line, at + 1, nested ? u"\\\"" : u"\"", u"");
        qsizetype end = value;
        while (end >= 0 && end < line.size() && isDigit(line[end]))
            ++end;
        if (end > value) {
            masking.hide(value, end);
            at = line.indexOf(u'"', end);
        } else {
            at = line.indexOf(u'"', at + 1);
        }
    }
    return masking.result();
}

/// `name=value`, `name: value` and the like, as in a query or a header; an address ("name://") stays.
QString maskPlainValues(const QString& line) {
    const auto endsValue = [](QChar c) {
        return isSpace(c) || c == u'&' || c == u',' || c == u';' || c == u'"';
    };
    Masking masking(line);
    for (qsizetype at = 0; at < line.size();) {
        if (!isWord(line[at]) || (at > 0 && isWord(line[at - 1]))) {
            ++at;
            continue;
        }
        const qsizetype word = wordEnd(line, at);
        qsizetype value = word;
        if (textAt(line, value, u" ") && value + 1 < line.size() &&
            (line[value + 1] == u'=' || line[value + 1] == u':'))
            ++value;
        const bool named = value < line.size() && (line[value] == u'=' || line[value] == u':') &&
                           isSecretName(QStringView(line).sliced(at, word - at));
        if (!named) {
            at = word;
            continue;
        }
        ++value;
        if (textAt(line, value, u" "))
            ++value;
        qsizetype end = value;
        while (end < line.size() && !endsValue(line[end]))
            ++end;
        if (end > value && !textAt(line, value, u"//")) {
            masking.hide(value, end);
            at = end;
        } else {
            at = word;
        }
    }
    return masking.result();
}

/// Runs of at least 200 base64 characters, where "\/" counts as one: pictures and other files.
QString maskBase64(const QString& line) {
    const auto isBase64 = [](QChar c) {
        return (c.unicode() < 128 && std::isalnum(c.unicode())) || c == u'+' || c == u'/' || c == u'=';
    };
    Masking masking(line);
    for (qsizetype at = 0; at < line.size();) {
        qsizetype end = at;
        qsizetype count = 0;
        for (;; ++count) {
            if (end < line.size() && isBase64(line[end]))
                end += 1;
            else if (textAt(line, end, u"\\/"))
                end += 2;
            else
                break;
        }
        if (count >= 200)
            masking.hide(at, end);
        at = end > at ? end : at + 1;
    }
    return masking.result();
}

QString shortened(QString line) {
    if (line.size() <= longestLine)
        return line;
    const qsizetype length = line.size();
    line.truncate(longestLine);
    return line + QString(" ... (%1 characters in all)").arg(length);
}

void write(Level level, const QString& line) {
    const QString text = shortened(masked(line));
    // A listener may log, or stop listening, while it hears a line.
    for (const auto& [id, listener] : std::map(listeners))
        if (listeners.contains(id))
            listener(level, text);
    if (captured)
        captured(level, text);
    else if (level == Level::Info)
        qCInfo(category).noquote() << text;
    else if (level == Level::Warning)
        qCWarning(category).noquote() << text;
    else
        qCCritical(category).noquote() << text;
}

} // namespace

void info(const QString& line) {
    write(Level::Info, line);
}

void warning(const QString& line) {
    write(Level::Warning, line);
}

void error(const QString& line) {
    write(Level::Error, line);
}

QString masked(QString line) {
    for (const QString& secret : std::as_const(hiddenTexts))
        line.replace(secret, "***");
    for (const auto mask : {maskJsonTexts, maskNestedTexts, maskJsonNumbers, maskPlainValues, maskBase64})
        line = mask(line);
    return line;
}

void hide(const QString& secret) {
    if (secret.size() >= shortestHidden)
        hiddenTexts.insert(secret);
}

Subscription capture(std::function<void(Level, const QString&)> listener) {
    return Subscription([previous = std::exchange(captured, std::move(listener))] { captured = previous; });
}

Subscription listen(std::function<void(Level, const QString&)> listener) {
    const quint64 id = nextListener++;
    listeners.emplace(id, std::move(listener));
    return Subscription([id] { listeners.erase(id); });
}

} // namespace Log
