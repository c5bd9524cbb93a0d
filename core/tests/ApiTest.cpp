#include "core/CommonUtil.h"
#include "core/PageDate.h"
#include "core/tests/CoreFixture.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

using Api = CoreFixture;

TEST_F(Api, PostsFieldsInOrderWithTheTokenAndDeliversRefusals) {
    // The names are out of alphabetical order and one value is empty, which shows that fields are
    // neither sorted nor dropped. A QJsonObject would put "a" first.
    const Fields fields{{"z", "1"}, {"a", ""}};
    const Running form(core.api.Post<messageprint>(Configuration::api("User/x"), fields));
    const Running raw(core.api.PostRaw<messageprint>(Configuration::liveTable("/api/y"), fields));
    EXPECT_EQ(http.calls[0].url, "https://admin.test/api/User/x");
    EXPECT_EQ(http.calls[0].form, fields);
    EXPECT_EQ(http.calls[1].url, "https://live.test/api/y");
    EXPECT_EQ(http.calls[1].json, R"({"z":"1","a":""})");
    EXPECT_EQ(http.calls[1].headers, (Fields{{"Token", QString(128, 'a')}}));

    // A refusal still reaches the caller as a record. messageprint has no token member, so the
    // logged line must come from the reply's own text, with the token masked.
    http.reply("User/x", R"({"message":"Elsewhere","code":411,"token":"abc"})");
    EXPECT_EQ(form.outcome->code, 411);
    EXPECT_TRUE(
        log.has(R"(Res_CheckResponse: messageprint{"message":"Elsewhere","code":411,"token":"***"})"));
}

TEST_F(Api, AFailedRequestIsLoggedAndGivesNoRecord) {
    // An HTTP error, a body that is not JSON and a transport error. The first carries a body that
    // claims success, so the status has to outweigh it.
    const QList<std::pair<HttpResponse, QString>> cases = {
        {{500, "Internal Server Error", R"({"code":200})"},
         "Server sent an error: 500-Internal Server Error"},
        {{200, "OK", "<html>"}, "no JSON text"},
        {{.error = "Timed out"}, "Request finished with error! Error: Timed out"},
    };
    for (const auto& [response, line] : cases) {
        const Running call(core.api.Post<messageprint>(Configuration::wallet, {}));
        http.respond("User/wallet", response);
        // The call must finish, with an empty outcome, rather than stay pending.
        EXPECT_TRUE(call.done() && !call.outcome) << line;
        EXPECT_TRUE(log.has(line)) << line;
    }
    EXPECT_TRUE(toasts.isEmpty());
}

TEST_F(Api, TheWalletRefreshStoresOnlyThisPlayersConfirmedFigure) {
    logIn("10");
    // A refusal that carries a figure and a success that lacks one must both leave the stored 10
    // alone.
    for (const char* reply : {R"({"code":404,"message":"No","wallet":"5"})", R"({"code":200})"}) {
        Configuration::GetProfileWallet();
        http.reply("api/User/wallet", reply);
        EXPECT_EQ(Configuration::GetWallet(), "10") << reply;
    }
    EXPECT_TRUE(log.has("Error_new:No"));

    Configuration::GetProfileWallet();
    http.reply("api/User/wallet", R"({"code":200,"wallet":"12.5"})");
    EXPECT_EQ(CommonUtil::GetFormattedWallet(), "12.50");
    EXPECT_EQ(CommonUtil::GetFormattedWallet("many"), "0.00");

    Configuration::GetProfileWallet();
    // The player's data goes while the request is still under way, so the late reply must not
    // write 99 back.
    preferences.clear();
    http.reply("api/User/wallet", R"({"code":200,"wallet":"99"})");
    EXPECT_FALSE(preferences.has("wallet"));
}

TEST_F(Api, AddressesKeepDoubleSlashesAndFileNamesStayInTheirFolder) {
    // The base ends in a slash and the path begins with one; neither is merged away.
    EXPECT_EQ(QString(Configuration::administration("/api/roulette")), "https://admin.test//api/roulette");
    // Left as they are, "?" and "#" would end the path and "%" would start an escape, so each is
    // encoded.
    EXPECT_EQ(Configuration::ProfileImage.file("a b?#%.png"),
              "https://admin.test/data/post/a%20b%3F%23%25.png");
    // A name that climbs out of the folder, with either kind of slash, is dropped and leaves the
    // bare folder address.
    for (const char* name : {"../x", "a/../../x", "..\\x"})
        EXPECT_EQ(Configuration::ProfileImage.file(name), "https://admin.test/data/post/") << name;
}

TEST(Settings, NameWhatIsMissingOrMalformed) {
    // Some addresses end in a slash and some do not, and the socket address uses http on loopback,
    // where it is allowed.
    const QJsonObject good{{"BaseUrl", "https://a.test"},
                           {"BaseSocketUrl", "http://127.0.0.1:9/"},
                           {"ContentUrl", "https://c.test/"},
                           {"WebsiteUrl", "https://w.test"},
                           {"TokenLoginHeader", QString(128, 'f')}};
    QJsonObject withLudo = good;
    withLudo["LudoOldApiUrl"] = "https://old.test/";
    withLudo["LudoServerUrls"] = QJsonArray{"https://live.test", "http://localhost:9"};
    const Settings settings = Settings::parse(QJsonDocument(withLudo).toJson());
    EXPECT_EQ(settings.optional("LudoOldApiUrl"), "https://old.test/");
    EXPECT_EQ(settings.BaseUrl, "https://a.test/");
    EXPECT_EQ(settings.BaseSocketUrl, "http://127.0.0.1:9");

    // Each fault spoils one member of a valid object, so the message must name that member. In
    // turn: empty counts as missing, http off loopback, an address without a host, a token that is
    // too short, and text where a boolean is due.
    const Fields faults = {{"BaseUrl", ""},
                           {"BaseSocketUrl", "http://a.test"},
                           {"ContentUrl", "file:///x"},
                           {"TokenLoginHeader", "f"},
                           {"LoadUsingLocal", "yes"}};
    for (const auto& [name, value] : faults) {
        QJsonObject bad = good;
        bad[name] = value;
        EXPECT_THAT([&] { Settings::parse(QJsonDocument(bad).toJson()); },
                    testing::ThrowsMessage<Failure>(testing::HasSubstr(name.toStdString())));
    }
    // The first list has a good entry before the bad one, which shows that checking goes on past
    // the first. "a.test" has no scheme and so no host.
    const QList<std::pair<QString, QJsonValue>> ludoFaults = {
        {"LudoOldApiUrl", "http://old.test/"},
        {"LudoOldSocketUrl", "ws://old.test"},
        {"LudoOldSocketUrl", "https://old.test?x=1"},
        {"LudoServerUrls", QJsonArray{"https://a.test", "a.test"}},
        {"LudoServerUrls", QJsonArray{"http://a.test"}}};
    for (const auto& [name, value] : ludoFaults) {
        QJsonObject bad = good;
        bad[name] = value;
        EXPECT_THAT([&] { Settings::parse(QJsonDocument(bad).toJson()); },
                    testing::ThrowsMessage<Failure>(testing::HasSubstr(name.toStdString())));
    }
}

TEST(PageDate, IsEnglishWithATwelveHourClock) {
    EXPECT_EQ(pageDate("2024-03-05 14:07:00"), "05-Mar-24\n02:07 PM");
    // Half past midnight is 12:30 AM on a twelve-hour clock, not 00:30. The next case has no hour
    // 25, so the text comes back unchanged.
    EXPECT_EQ(pageDate("2024-12-31 00:30:00"), "31-Dec-24\n12:30 AM");
    EXPECT_EQ(pageDate("2024-12-31 25:30:00"), "2024-12-31 25:30:00");
}

} // namespace
