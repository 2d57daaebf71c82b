// SPDX-License-Identifier: MIT
// Limits on the waits of a test that could never end, each failing with what it waited for.
#pragma once

#include <QTest>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#ifdef ZORKAN_WIDGET_TESTS
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#endif

namespace zorkan::testing {

// Ends the test program with a message when what it guards has not returned within the
// limit. For work that may block in the system, as opening a FIFO that nobody reads does:
// no event loop runs there, so nothing inside the test could end the wait.
class BlockingLimit
{
public:
    explicit BlockingLimit(const char *waitingFor,
                           std::chrono::seconds limit = std::chrono::seconds(10))
        : m_thread([this, waitingFor, limit] {
              std::unique_lock lock(m_mutex);
              if (m_ended.wait_for(lock, limit, [this] { return m_done; }))
                  return;
              const char *function = QTest::currentTestFunction();
              const char *tag = QTest::currentDataTag();
              std::fprintf(stderr, "FAIL!  : %s(%s) still waits after %lld s for %s\n",
                           function ? function : "a test", tag ? tag : "",
                           static_cast<long long>(limit.count()), waitingFor);
              std::fflush(stderr);
              std::_Exit(EXIT_FAILURE);
          })
    {}
    ~BlockingLimit()
    {
        {
            const std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_ended.notify_one();
        m_thread.join();
    }
    BlockingLimit(const BlockingLimit &) = delete;
    BlockingLimit &operator=(const BlockingLimit &) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_done = false;
    std::thread m_thread;
};

#ifdef ZORKAN_WIDGET_TESTS
// For as long as it lives, a window may stay modal for limitMs: a test that plays in real
// time on a real screen (a probe's trials, each shown for its own frames) says so for its
// own run only.
class LongerModalWindowLimit
{
public:
    explicit LongerModalWindowLimit(int limitMs) : m_previous(s_limitMs) { s_limitMs = limitMs; }
    ~LongerModalWindowLimit() { s_limitMs = m_previous; }
    LongerModalWindowLimit(const LongerModalWindowLimit &) = delete;
    LongerModalWindowLimit &operator=(const LongerModalWindowLimit &) = delete;

    static int limitMs() { return s_limitMs; }

private:
    static inline int s_limitMs = 0;
    int m_previous;
};

// Fails the running test and closes any modal window (a dialog's exec(), an error box, a
// question) that stays open past the limit: a test closes its dialogs within
// milliseconds, and one that nobody closes would otherwise hold the test until it is
// killed, naming no cause. After one such failure the rest are closed sooner, so that a
// fault that leaves many open still ends the test well within its time.
class ModalWindowLimit : public QObject
{
public:
    explicit ModalWindowLimit(int limitMs = 10000) : m_limitMs(limitMs)
    {
        m_poll.callOnTimeout(this, &ModalWindowLimit::check);
        m_poll.start(50);
    }

private:
    void check()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal != m_watched) {
            m_watched = modal;
            m_open.start();
            return;
        }
        if (!modal || m_open.elapsed() < std::max(m_limitMs, LongerModalWindowLimit::limitMs()))
            return;
        const QString what =
            QStringLiteral("a modal %1 \"%2\" to be closed")
                .arg(QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle());
        QTest::qFail(qPrintable(QStringLiteral("waited %1 s for %2; nobody closed it")
                                    .arg(m_open.elapsed() / 1000)
                                    .arg(what)),
                     __FILE__, __LINE__);
        m_limitMs = std::min(m_limitMs, 1000);
        m_open.start();
        // done() rather than reject(): a window may ask before it closes.
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->done(QDialog::Rejected);
        if (modal->isVisible())
            modal->hide();
    }

    int m_limitMs;
    QTimer m_poll;
    QPointer<QWidget> m_watched;
    QElapsedTimer m_open;
};
#endif

} // namespace zorkan::testing
