// SPDX-License-Identifier: MIT
// Small fakes shared by the tests.
#pragma once

#include "game/board.h"
#include "game/errors.h"
#include "game/finishedgame.h"
#include "game/gameview.h"
#include "record/recordformat.h"

#include <QMap>
#include <QStringEncoder>
#include <QStringList>
#include <QTest>

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <vector>

namespace zorkan::testing {

// Replays a fixed list of draws, then repeats it, so a deal can be predicted by hand.
class ScriptedDraws final : public DrawSource
{
public:
    explicit ScriptedDraws(std::vector<int> draws) : m_draws(std::move(draws)) {}
    int draw() override
    {
        ++count;
        return m_draws[m_next++ % m_draws.size()];
    }
    int count = 0;

private:
    std::vector<int> m_draws;
    size_t m_next = 0;
};

// A screen made of plain values, recording what the game did to it.
class FakeView final : public GameView
{
public:
    QString time = QStringLiteral("0");
    QString indicator = QStringLiteral("24");
    bool running = false;
    int clockStarts = 0;
    QMap<int, QString> captions;
    QString status;
    int newRecordDialogs = 0;
    std::function<void()> onNewRecordDialog;
    std::vector<FinishedGame> finishedGames;
    // The monotonic clock, set by hand.
    qint64 monotonic = 0;
    // Whether the last game was reported before any new-record dialog opened.
    bool finishedBeforeRecordCheck = false;

    // What the game did, in order: each call's name, a run of the same call written once
    // (a board of captions is one "caption").
    QStringList steps;

    QString timeText() const override { return time; }
    void setTimeText(const QString &text) override
    {
        step(QStringLiteral("time"));
        time = text;
    }
    void setIndicatorText(const QString &text) override
    {
        step(QStringLiteral("indicator"));
        indicator = text;
    }
    void startClock() override
    {
        step(QStringLiteral("startClock"));
        running = true;
        ++clockStarts;
    }
    void stopClock() override
    {
        step(QStringLiteral("stopClock"));
        running = false;
    }
    bool clockRunning() const override { return running; }
    qint64 monotonicMilliseconds() const override { return monotonic; }
    QString cellCaption(int cell) const override { return captions.value(cell); }
    void setCellCaption(int cell, const QString &text) override
    {
        step(QStringLiteral("caption"));
        captions[cell] = text;
    }
    void setCellColour(int, ItemColour) override { step(QStringLiteral("cellColour")); }
    void setIndicatorColour(ItemColour) override { step(QStringLiteral("indicatorColour")); }
    void setStatusText(const QString &text) override
    {
        step(QStringLiteral("status"));
        status = text;
    }
    void refreshRecord() override { step(QStringLiteral("refreshRecord")); }
    void openNewRecordDialog() override
    {
        step(QStringLiteral("newRecordDialog"));
        ++newRecordDialogs;
        if (onNewRecordDialog)
            onNewRecordDialog();
    }
    void gameFinished(const FinishedGame &game) override
    {
        step(QStringLiteral("gameFinished"));
        // The record check comes after: no dialog may have opened yet.
        finishedBeforeRecordCheck = newRecordDialogs == 0;
        finishedGames.push_back(game);
    }
    void gameOver() override { step(QStringLiteral("gameOver")); }

private:
    void step(const QString &name)
    {
        if (steps.isEmpty() || steps.last() != name)
            steps.append(name);
    }
};

// A record file as the game writes it, built from its unscrambled text so that broken
// files can be made at will.
inline QByteArray fileFromPlainText(const QString &plain)
{
    QByteArray bytes = QStringEncoder("windows-1251")(plain);
    for (char &byte : bytes)
        byte = static_cast<char>(static_cast<quint8>(byte) + RecordScrambleAddend);
    return bytes + "\r\n";
}

// Makes every file write past the given size fail with EFBIG, as on a full disk, until
// destroyed. SIGXFSZ would otherwise kill the test.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;
    bool active() const { return m_active; }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = SIG_DFL;
    bool m_active = false;
};

// Sets an environment variable (or removes it, for a null value) until destroyed.
class EnvironmentOverride
{
public:
    EnvironmentOverride(const char *name, const QByteArray &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_saved(qgetenv(name))
    {
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~EnvironmentOverride()
    {
        if (m_had)
            qputenv(m_name, m_saved);
        else
            qunsetenv(m_name);
    }
    EnvironmentOverride(const EnvironmentOverride &) = delete;
    EnvironmentOverride &operator=(const EnvironmentOverride &) = delete;

private:
    const char *m_name;
    bool m_had;
    QByteArray m_saved;
};

// The rows of a file under an XDG base folder, with HOME at /home/player: "xdgHome" is
// the variable's value (null: unset), "folder" the base folder it gives. An unset or
// empty variable means the fallback under HOME.
inline void xdgHomeRows(const QString &fallback)
{
    QTest::addColumn<QByteArray>("xdgHome");
    QTest::addColumn<QString>("folder");
    QTest::newRow("set") << QByteArray("/srv/настройки") << QStringLiteral("/srv/настройки");
    QTest::newRow("unset") << QByteArray() << fallback;
    QTest::newRow("empty") << QByteArray("") << fallback;
}

// The message of the Error that work throws; a null string when it throws none.
template <typename Work> QString errorFrom(Work work)
{
    try {
        work();
    } catch (const Error &error) {
        return error.message();
    }
    return {};
}

} // namespace zorkan::testing
