// ./dev bench: measures the release build against its budgets. The bench starts each measuring run as a
// process of its own, this program again with a run's name, so that start-up and memory are those of a
// fresh process; the floor is a bare Qt Quick window measured in the same way, in the same run.
#include "bench/Live.h"
#include "bench/Probe.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Testing.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

using Figures = std::map<QString, double>;

/// Starts this program as one measuring run and gives what it reported; `elapsed` is the wall time from
/// the start of the process to its first report.
Figures measure(const QStringList& arguments, const QProcessEnvironment& environment = {},
                double* elapsed = nullptr) {
    QProcess run;
    QProcessEnvironment all = QProcessEnvironment::systemEnvironment();
    all.insert(environment);
    run.setProcessEnvironment(all);
    run.setStandardErrorFile(sourceFolder() + "/build/release/bench.log", QIODevice::Append);
    QElapsedTimer clock;
    clock.start();
    run.start(QCoreApplication::applicationFilePath(), arguments);
    Figures figures;
    while (run.state() != QProcess::NotRunning || run.canReadLine()) {
        if (!run.canReadLine() && !run.waitForReadyRead(300'000))
            break;
        const QString line = QString::fromUtf8(run.readLine()).trimmed();
        if (elapsed && figures.empty())
            *elapsed = double(clock.nsecsElapsed()) / 1e6;
        if (const QStringList parts = line.split(' '); parts.size() == 3 && parts[0] == "=")
            figures[parts[1]] = parts[2].toDouble();
    }
    run.waitForFinished(-1);
    if (run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
        throw Failure("The run '" + arguments.join(' ') + "' failed; see build/release/bench.log");
    return figures;
}

double median(QList<double> values) {
    return Probe::percentile(std::move(values), 0.5);
}

qint64 bytesIn(const QString& path) {
    qint64 total = 0;
    for (QDirIterator file(path, QDir::Files, QDirIterator::Subdirectories); file.hasNext();)
        total += file.nextFileInfo().size();
    return total;
}

/// The table that the bench prints, and whether every figure kept within its budget.
class Report {
public:
    void add(const QString& figure, const QString& floor, const QString& budget, const QString& measured,
             bool within) {
        std::printf("%-62s %-16s %-16s %-20s %s\n", qPrintable(figure), qPrintable(floor), qPrintable(budget),
                    qPrintable(measured), within ? "ok" : "OVER");
        std::fflush(stdout);
        passed_ = passed_ && within;
    }
    bool passed() const { return passed_; }

private:
    bool passed_ = true;
};

QString ms(double value) {
    return QString::number(value, 'f', value < 10 ? 2 : 0) + " ms";
}

QString mb(double value) {
    return QString::number(value, 'f', 1) + " MB";
}

QProcessEnvironment runEnvironment(Sandbox& sandbox, const QTemporaryDir& data, bool withPlayer) {
    QProcessEnvironment environment;
    environment.insert("BENCH_SETTINGS", sandbox.settingsFile());
    environment.insert("BENCH_DATA", data.path());
    if (withPlayer) {
        const Sandbox::Player player = sandbox.createPlayer(100000);
        environment.insert(
            "BENCH_PLAYER",
            QStringList{player.id, player.token, player.name, sandbox.wallet(player)}.join('\n'));
    }
    return environment;
}

int bench() {
    Report report;
    std::printf("%-62s %-16s %-16s %-20s\n", "figure", "floor", "budget", "measured");

    // Sizes: the stripped program and the files of ours that it reads, without Qt's libraries.
    {
        const QString program = QCoreApplication::applicationDirPath() + "/parlour";
        QTemporaryDir folder;
        const QString stripped = folder.filePath("parlour");
        QProcess::execute("strip", {"-o", stripped, program});
        const QString assets = assetFolder();
        const qint64 own = QFileInfo(stripped).size() + bytesIn(assets + "/Audio") +
                           bytesIn(assets + "/builtin") + bytesIn(assets + "/fonts");
        report.add("the app without Qt (stripped, with its sounds, pictures, fonts)", "", "25 MB",
                   mb(double(own) / 1e6), own <= 25'000'000);
        qint64 largest = 0;
        QString largestName;
        for (QDirIterator pack(assets + "/content", {"*.rcc"}, QDir::Files); pack.hasNext();) {
            const QFileInfo file = pack.nextFileInfo();
            if (file.size() > largest) {
                largest = file.size();
                largestName = file.baseName().section('-', 0, -2);
            }
        }
        report.add("the largest content pack (" + largestName + ")", "", "4 MB", mb(double(largest) / 1e6),
                   largest <= 4'000'000);
    }

    Sandbox sandbox({.assets = assetFolder(), .manualClock = false});

    // Start-up and memory: three starts of each, the median.
    QList<double> floorStarts, appStarts, floorRss;
    double floorStill = 0;
    for (int run = 0; run < 3; ++run) {
        double elapsed = 0;
        const Figures floor = measure({"floor", "start"}, {}, &elapsed);
        floorStarts += elapsed;
        floorRss += floor.at("rss");
        floorStill = floor.at("stillFrames");
        QTemporaryDir data;
        measure({"live", "start"}, runEnvironment(sandbox, data, false), &elapsed);
        appStarts += elapsed;
    }
    const double floorStart = median(floorStarts), appStart = median(appStarts), rssFloor = median(floorRss);
    report.add("process start to first frame", ms(floorStart), ms(1.8 * floorStart), ms(appStart),
               appStart <= 1.8 * floorStart);

    QTemporaryDir lobbyData;
    const Figures lobby = measure({"live", "lobby"}, runEnvironment(sandbox, lobbyData, true));
    report.add("resident memory in the lobby", mb(rssFloor), mb(rssFloor + 100), mb(lobby.at("rss")),
               lobby.at("rss") <= rssFloor + 100);

    double heaviest = 0, longestBuild = 0, making = 0;
    QString heaviestTable, slowestScene;
    for (const QString& key : {"Roulette.trelo", "Slot.trelo", "Aviator.trelo", "AndarBahar.trelo",
                               "TeenPatti_GamePlay.trelo", "ColourWheel.trelo", "AnimalRoulette.trelo"}) {
        QTemporaryDir data;
        const Figures table = measure({"live", "table", key}, runEnvironment(sandbox, data, true));
        if (table.at("rss") > heaviest) {
            heaviest = table.at("rss");
            heaviestTable = key.section('.', 0, 0);
        }
        if (table.at("buildFrame") > longestBuild) {
            longestBuild = table.at("buildFrame");
            making = table.at("making");
            slowestScene = key.section('.', 0, 0);
        }
    }
    report.add("resident memory at the heaviest table (" + heaviestTable + ")", mb(rssFloor),
               mb(rssFloor + 120), mb(heaviest), heaviest <= rssFloor + 120);
    report.add("longest frame while a scene is built (" + slowestScene + "; " + ms(making) + " making items)",
               "", ms(120), ms(longestBuild), longestBuild <= 120);
    report.add("frames drawn by a still screen in 3 s (the lobby)", QString::number(floorStill), "0",
               QString::number(lobby.at("stillFrames")), lobby.at("stillFrames") == 0);

    // Frames on the manual clock, each drawn and timed: the floor moves 300 plain pictures, each as large as
    // the room draws a flying coin.
    const Figures frames = measure({"stepped", "frames"});
    const Figures pictures = measure({"floor", "pictures", QString::number(frames.at("coinPicture"))});
    const double coinFloor = pictures.at("frameP99");
    report.add("frame time, p99, 300 coins in flight in a room", ms(coinFloor), ms(1.5 * coinFloor),
               ms(frames.at("coinsFrameP99")), frames.at("coinsFrameP99") <= 1.5 * coinFloor);
    for (const auto& [figure, name] : std::map<QString, QString>{{"ownRoom", "room, with the coins"},
                                                                 {"ownCrash", "crash"},
                                                                 {"ownRoulette", "roulette"},
                                                                 {"ownSlot", "slot"},
                                                                 {"ownRummy", "rummy"}}) {
        const double own = frames.at(figure);
        report.add("the app's own work per frame, p99: " + name, ms(pictures.at("ownP99")), ms(4), ms(own),
                   own <= 4);
    }

    // The first opening of a pop-up that is made when first shown, the slowest of them: one frame's budget.
    const Figures opened = measure({"stepped", "openings"});
    const auto slowest = std::ranges::max_element(opened, {}, &Figures::value_type::second);
    const std::map<QString, QString> popUps{{"openAddCash", "add cash"},
                                            {"openSettings", "settings"},
                                            {"openHistory", "bet history"},
                                            {"openStatement", "statement"},
                                            {"openRouletteSettings", "roulette's settings"},
                                            {"openPayTable", "slot's pay table"}};
    report.add("the app's own work, a pop-up's first opening (" + popUps.at(slowest->first) + ")",
               ms(pictures.at("ownP99")), "16.7 ms", ms(slowest->second), slowest->second <= 16.7);

    const double few = frames.at("history100"), many = frames.at("history10000");
    report.add("opening and scrolling 10,000 history rows (floor: 100 rows)", ms(few), ms(2 * few), ms(many),
               many <= 2 * few);

    // Ten visits of warm-up, then a hundred: 500 rounds and 200 scene changes.
    const Figures soak = measure({"stepped", "soak", "10", "100"});
    const double growth = 100 * (soak.at("soakEnd") - soak.at("soakWarm")) / soak.at("soakWarm");
    report.add("memory growth over 500 rounds and 200 scene changes", mb(soak.at("soakWarm")), "5 %",
               QString::number(growth, 'f', 1) + " %", growth <= 5);

    std::printf("%s\n",
                report.passed() ? "Every figure is within its budget." : "Some figures are over budget.");
    return report.passed() ? 0 : 1;
}

/// Starts the bench's sandbox and prints, as shell assignments, what a live run needs, so that one run can be
/// started by hand under a profiler; then serves until it is ended.
int serve() {
    Sandbox sandbox({.assets = assetFolder(), .manualClock = false});
    static QTemporaryDir data;
    const QProcessEnvironment environment = runEnvironment(sandbox, data, true);
    for (const QString& name : environment.keys())
        std::printf("export %s=$'%s'\n", qPrintable(name),
                    qPrintable(environment.value(name).replace('\n', "\\n")));
    std::fflush(stdout);
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    try {
        const QString run = arguments.isEmpty() ? QString() : arguments.takeFirst();
        if (run == "floor")
            return floorRun(arguments);
        if (run == "live")
            return liveRun(arguments);
        if (run == "stepped")
            return steppedRun(arguments);
        if (run == "serve")
            return serve();
        return bench();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
