/*
 * Checks how structs declared with `RECORD` are read from and written to JSON, how `Rows` offers
 * such a struct to Qt's views, and how numbers turn into text and back. Most record checks read a
 * text, write the result out and compare the two texts, which covers both directions at once.
 */
#include "engine/Numbers.h"
#include "engine/Rows.h"
#include "tests/support/Testing.h"

#include <QLocale>

namespace {

struct Seat {
    QString name;
    // A default that differs from zero, so that a value that was not read can be told from a zero
    // that was.
    int chips = -1;
    RECORD(name, chips)
};

struct Table {
    QString id;
    float pot = 0;
    // `private` is a keyword of C++, hence the underscore. In JSON the field is called "private".
    bool private_ = false;
    QList<Seat> seats;
    std::optional<Seat> winner;
    RECORD(id, pot, private_, seats, winner)
};

TEST(Records, ConvertNumbersAndTextsAndKeepDefaults) {
    // Numbers and texts convert into each other, and the unknown "other" is ignored. The value
    // 1e40 does not fit an int and leaves -1, "junk" still takes a place as a default seat, and a
    // null winner stays empty and is not written.
    const auto table = json::read<Table>(QByteArray(R"({"id":1000000,"pot":"17.5","private":1,"other":{},
        "seats":[{"name":null,"chips":"12"},{"chips":1e40},"junk"],"winner":null})"));
    ASSERT_TRUE(table);
    EXPECT_EQ(json::write(*table),
              R"({"id":"1000000","pot":17.5,"private":true,"seats":[{"name":"","chips":12},)"
              R"({"name":"","chips":-1},{"name":"","chips":-1}]})");
}

TEST(Records, ReadNumbersAtTheEdgesOfTheirTypeThatWriteOutAndReadBack) {
    struct Edges {
        int count = -1;
        qint64 total = -1;
        float amount = -1;
        RECORD(count, total, amount)
    };
    const struct {
        const char* text;
        const char* read;
    } cases[] = {
        {R"({"count":2147483647,"total":-9223372036854775808,"amount":3.40282346e38})",
         R"({"count":2147483647,"total":-9223372036854775808,"amount":340282346638528859811704183484516925440})"},
        {R"({"count":-2147483648,"total":"-1e18","amount":-3.4028234e38})",
         R"({"count":-2147483648,"total":-1000000000000000000,"amount":-340282346638528859811704183484516925440})"},
        {R"({"count":2147483648,"total":9223372036854775808,"amount":3.5e38})",
         R"({"count":-1,"total":-1,"amount":-1})"},
    };
    for (const auto& [text, read] : cases) {
        const auto edges = json::read<Edges>(QByteArray(text));
        ASSERT_TRUE(edges) << text;
        EXPECT_EQ(json::write(*edges), read) << text;
        // What was written has to read back to the same values, so the second round must give the
        // same text.
        EXPECT_EQ(json::write(json::read<Edges>(json::write(*edges)).value()), read) << text;
    }
}

TEST(Records, RefuseWhatIsNoObject) {
    for (const QByteArray text : {"", "<html>", "[]", "12", R"({"id":)"})
        EXPECT_FALSE(json::read<Table>(text)) << text.data();
}

TEST(Records, WriteFieldsInOrderAndEscaped) {
    EXPECT_EQ(json::write(Fields{}), "{}");
    EXPECT_EQ(json::write(Fields{{"z", "a\"b"}, {"a", ""}}), R"({"z":"a\"b","a":""})");
}

TEST(Rows, OfferMembersAsRolesAndRefreshInPlace) {
    Rows<Seat> rows;
    rows.reset({{"Asha", 1}, {"Dev", 2}});
    int resets = 0;
    // Connected after the first `reset`, so that one is not counted. The refresh from two rows to
    // one must get by without a reset, on which a view would rebuild all its rows.
    QObject::connect(&rows, &RowsBase::modelReset, [&] { ++resets; });
    rows.refresh({{"Meera", 9}});
    EXPECT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.data(rows.index(0), rows.roleNames().key("chips")), 9);
    EXPECT_EQ(resets, 0);
}

TEST(Numbers, ReadAndWriteTheSameUnderEveryLocale) {
    // German writes a decimal comma, so "12,5" would pass and 17.5 would come out differently if
    // the default locale were used.
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_EQ(parseNumber(" 12.5 "), 12.5);
    for (const char* text : {"", "12,5", "nan", "inf", "1e999", "ten"})
        EXPECT_FALSE(parseNumber(text)) << text;
    EXPECT_EQ(floatText(17.5), "17.5");
    EXPECT_EQ(floatText(0.1 + 0.2), "0.3");
    EXPECT_EQ(floatText(100000), "100000");
    // In binary 1.005 is stored slightly below its value, so plain rounding would give "1.00". The
    // next case makes sure that a tiny negative number loses its minus sign.
    EXPECT_EQ(fixedText(1.005), "1.01");
    EXPECT_EQ(fixedText(-0.001), "0.00");
    EXPECT_EQ(FormatNumber("950.50"), "950.50");
    EXPECT_EQ(FormatNumber("2000"), "2.0k");
    EXPECT_EQ(FormatNumber("12000"), "12k");
    EXPECT_EQ(FormatNumber("12345"), "12.3k");
    // Halves go to the even neighbour: 12.5 down to 12, but 37.5 up to 38.
    EXPECT_EQ(roundToEven(12.5), 12);
    EXPECT_EQ(roundToEven(37.5), 38);
    // The default locale belongs to the whole process, so it is set back for the tests that
    // follow.
    QLocale::setDefault(QLocale::c());
}

} // namespace
