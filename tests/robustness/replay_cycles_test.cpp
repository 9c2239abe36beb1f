#include "started_game.h"

#include <QFile>
#include <QRegularExpression>

#include <iostream>

namespace zopi {
namespace {

// The resident set of this process in kibibytes, from /proc.
long residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    static const QRegularExpression line(QStringLiteral("^VmRSS:\\s+(\\d+) kB"),
                                         QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = line.match(QString::fromLatin1(status.readAll()));
    return match.hasMatch() ? match.captured(1).toLong() : -1;
}

class ReplayCycles : public test::StartedGame {
protected:
    // もう一回 then はい, both clicked through the window system, as at the end of every match.
    void openAndUnloadTheDialog() {
        ASSERT_NO_FATAL_FAILURE(openReplayDialog());
        const QPoint yes = form2()->control(QStringLiteral("Command1"))->geometry().center();
        clickAt(form2(), yes);
        ASSERT_EQ(form2(), nullptr);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

TEST_F(ReplayCycles, OpeningAndUnloadingTheDialogAThousandTimesLeavesNothingBehind) {
    // The first openings load fonts, pictures and caches that stay for good.
    for (int i = 0; i < 50; ++i)
        ASSERT_NO_FATAL_FAILURE(openAndUnloadTheDialog());
    const qsizetype objectsBefore = qApp->findChildren<QObject*>().size();
    const qsizetype windowsBefore = QApplication::allWidgets().size();
    const long before = residentKiB();

    for (int i = 0; i < 1000; ++i)
        ASSERT_NO_FATAL_FAILURE(openAndUnloadTheDialog()) << "cycle " << i;

    const long after = residentKiB();
    std::cout << "resident memory around 1000 replay dialogs: " << before << " kB before, " << after
              << " kB after\n";
    RecordProperty("rss_before_kib", std::to_string(before));
    RecordProperty("rss_after_kib", std::to_string(after));
    EXPECT_EQ(QApplication::allWidgets().size(), windowsBefore);
    EXPECT_EQ(qApp->findChildren<QObject*>().size(), objectsBefore);
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer holds freed memory back in quarantine, so the resident set grows
    // there whatever the program does; its leak check at exit stands in for this bound.
#else
    ASSERT_GT(before, 0);
    // One dialog left behind each time would be well over 100 kB (its backing store alone).
    EXPECT_LT(after - before, 16 * 1024) << "kB grown";
#endif
}

} // namespace
} // namespace zopi
