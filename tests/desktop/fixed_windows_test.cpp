// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' fixed windows as a window manager (openbox) meets them: each says that its
// size is fixed (least and greatest sizes one) and that it may be neither maximised nor
// minimised, and a request to maximise it, as the manager's own maximise makes, leaves its
// size as it was. velmo's set-time window may be resized but never stays maximised. On a bare X
// server a window placed partly off the screen by a large scale stands inside it.
#include "tests/support/eventually.h"
#include "tests/support/window_manager.h"
#include "tests/support/xsession.h"

#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace {

using support::Eventually;

const char* const Calcolatore = "^Calendario Perpetuo con La Calcolatrice\\.$";

struct FixedWindow {
    const char* name;
    const char* path;
    const char* mainTitle;
    // Opens the fixed window from the program's main window; empty for the main window.
    std::function<void(support::XSession&)> open;
    const char* title;
};

const FixedWindow Windows[] = {
    {"Calcolatore", PANDEO_PATH, Calcolatore, {}, nullptr},
    {"DivisionByZeroBox", PANDEO_PATH, Calcolatore,
     [](support::XSession& x) {
         for (const char* key : {"1", "slash", "0", "equal"})
             x.Key(QLatin1String(key));
     },
     "^Calcolatrice$"},
    {"CalcolaInputBox", PANDEO_PATH, Calcolatore,
     [](support::XSession& x) { x.Key(QStringLiteral("alt+c")); }, "^pandeo$"},
    {"AlarmInputBox", DRAVINO_PATH, "^Orologio Digitale\\.$",
     [](support::XSession& x) { x.Key(QStringLiteral("Return")); }, "^Sveglia$"},
};

// velmo's set-time window: resizable, but without a maximise button.
const FixedWindow CambiaOrario = {"CambiaOrario", VELMO_PATH, "^Orologio$",
                                  [](support::XSession& x) { x.Key(QStringLiteral("alt+r")); },
                                  "^Cambia Orario$"};

void PrintTo(const FixedWindow& w, std::ostream* os) {
    *os << w.name;
}

// The numbers of a property as xprop writes them ("= 0x3, 0x26, 0x1e, 0x0, 0x0").
QList<uint> Numbers(const QString& property) {
    QList<uint> numbers;
    const int equals = property.indexOf(QLatin1Char('='));
    for (const QString& n : property.mid(equals + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        numbers.append(n.trimmed().toUInt(nullptr, 0));
    return numbers;
}

// A size of WM_NORMAL_HINTS as xprop writes it ("minimum"); invalid when the hints hold none.
QSize HintedSize(const QString& hints, const char* which) {
    const QRegularExpression re(QLatin1String(which) + QStringLiteral(" size: (\\d+) by (\\d+)"));
    const auto m = re.match(hints);
    return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
}

// One of the programs' windows, opened under openbox and managed by it.
class UnderOpenbox : public ::testing::Test {
  protected:
    void Open(const FixedWindow& w) {
        ASSERT_TRUE(wm_.Ok()) << "openbox did not take the display";
        id_ = x_.Open(QLatin1String(w.path), QString::fromLatin1(w.mainTitle));
        ASSERT_FALSE(id_.isEmpty());
        if (w.open) {
            x_.Focus(id_);
            w.open(x_);
            id_ = x_.WaitForWindow(QLatin1String(w.title));
            ASSERT_FALSE(id_.isEmpty());
        }
        // The manager writes what it allows once it manages the window.
        ASSERT_TRUE(Eventually([&] { return Property("_NET_WM_ALLOWED_ACTIONS").contains('='); }));
    }
    QString Property(const char* name) {
        return x_.Run(QStringLiteral("xprop"), {QStringLiteral("-id"), id_, QLatin1String(name)});
    }
    QSize Size() { return x_.WindowGeometry(id_).size(); }

    // Neither maximise nor minimise among the functions Motif's hints tell the manager.
    void ExpectNeitherMaximiseNorMinimise() {
        // Flags (1 functions, 2 decorations), functions, decorations.
        const QList<uint> motif = Numbers(Property("_MOTIF_WM_HINTS"));
        ASSERT_GE(motif.size(), 3);
        EXPECT_TRUE(motif[0] & 1u) << "the functions are told";
        EXPECT_FALSE(motif[1] & 1u) << "not all functions";
        EXPECT_FALSE(motif[1] & 0x10u) << "no maximise";
        EXPECT_FALSE(motif[1] & 0x08u) << "no minimise";
    }

    // Asks the manager to maximise the window, as its own maximise does, and returns once it
    // has answered: it takes its requests in order, so once it has put the window above the
    // others, it has answered the request to maximise it too.
    void AskToMaximise() {
        ASSERT_TRUE(x_.AskForStates(id_, {QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT"),
                                          QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ")}));
        ASSERT_TRUE(x_.AskForStates(id_, {QStringLiteral("_NET_WM_STATE_ABOVE")}));
        ASSERT_TRUE(Eventually(
            [&] { return Property("_NET_WM_STATE").contains(QStringLiteral("ABOVE")); }));
    }

    support::XSession x_;
    support::WindowManager wm_{x_};
    QString id_;
};

class FixedWindowUnderOpenbox : public UnderOpenbox,
                                public ::testing::WithParamInterface<FixedWindow> {};

TEST_P(FixedWindowUnderOpenbox, IsToldTheWindowIsFixedAndKeepsItsSizeWhenAskedToMaximise) {
    ASSERT_NO_FATAL_FAILURE(Open(GetParam()));
    const QSize size = Size();
    const QString hints = Property("WM_NORMAL_HINTS");
    EXPECT_EQ(HintedSize(hints, "minimum"), size) << hints.toStdString();
    EXPECT_EQ(HintedSize(hints, "maximum"), size) << hints.toStdString();
    ExpectNeitherMaximiseNorMinimise();
    // Of a fixed window openbox offers no maximise.
    EXPECT_FALSE(Property("_NET_WM_ALLOWED_ACTIONS").contains(QStringLiteral("MAXIMIZE")));

    ASSERT_NO_FATAL_FAILURE(AskToMaximise());
    EXPECT_FALSE(Property("_NET_WM_STATE").contains(QStringLiteral("MAXIMIZED")));
    EXPECT_EQ(Size(), size);
}

INSTANTIATE_TEST_SUITE_P(Windows, FixedWindowUnderOpenbox, ::testing::ValuesIn(Windows),
                         [](const auto& info) { return std::string(info.param.name); });

// The set-time window takes the size the manager gives it, but not the maximised state: the
// manager may maximise it for a moment, and it goes back to the size it had.
TEST_F(UnderOpenbox, TheSetTimeWindowResizesButIsNeverMaximised) {
    ASSERT_NO_FATAL_FAILURE(Open(CambiaOrario));
    const QString hints = Property("WM_NORMAL_HINTS");
    const QSize least = HintedSize(hints, "minimum");
    EXPECT_FALSE(least.isValid() && least == HintedSize(hints, "maximum")) << hints.toStdString();
    ExpectNeitherMaximiseNorMinimise();

    const QSize resized = Size() + QSize(40, 30);
    x_.Run(QStringLiteral("xdotool"),
           {QStringLiteral("windowsize"), id_, QString::number(resized.width()),
            QString::number(resized.height())});
    EXPECT_TRUE(Eventually([&] { return Size() == resized; }))
        << Size().width() << "x" << Size().height();

    const QSize size = Size();
    ASSERT_NO_FATAL_FAILURE(AskToMaximise());
    EXPECT_TRUE(Eventually([&] {
        return !Property("_NET_WM_STATE").contains(QStringLiteral("MAXIMIZED")) && Size() == size;
    })) << Property("_NET_WM_STATE").toStdString()
        << " " << Size().width() << "x" << Size().height();
}

// At scale 2 the design's place of pandeo's window, 172 × 99 device-independent pixels from
// the screen's corner, would put its bottom below a 1080-line screen.
TEST(AtScaleTwo, PandeosWindowStandsWhollyInsideTheScreen) {
    support::XSession x(QStringLiteral("1920x1080"));
    ASSERT_TRUE(x.Ok());
    x.SetEnvironment(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    const QString id = x.Open(QStringLiteral(PANDEO_PATH), QLatin1String(Calcolatore));
    ASSERT_FALSE(id.isEmpty());
    const QRect window = x.WindowGeometry(id);
    EXPECT_EQ(window.size(), QSize(551, 538) * 2) << "its size kept";
    EXPECT_TRUE(QRect(0, 0, 1920, 1080).contains(window))
        << window.x() << "," << window.y() << " " << window.width() << "x" << window.height();
}

} // namespace
