// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' fixed windows as a window manager (openbox) meets them: each says that its
// size is fixed (least and greatest sizes one) and that it may be neither maximised nor
// minimised, and a request to maximise it, as the manager's own maximise makes, leaves its
// size as it was. On a bare X server a window placed partly off the screen by a large
// scale stands inside it.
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
    {"CambiaOrario", VELMO_PATH, "^Orologio$",
     [](support::XSession& x) { x.Key(QStringLiteral("alt+r")); }, "^Cambia Orario$"},
    {"AlarmInputBox", DRAVINO_PATH, "^Orologio Digitale\\.$",
     [](support::XSession& x) { x.Key(QStringLiteral("Return")); }, "^Sveglia$"},
};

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

class FixedWindowUnderOpenbox : public ::testing::TestWithParam<FixedWindow> {};

TEST_P(FixedWindowUnderOpenbox, IsToldTheWindowIsFixedAndKeepsItsSizeWhenAskedToMaximise) {
    const FixedWindow& w = GetParam();
    support::XSession x;
    support::WindowManager wm(x);
    ASSERT_TRUE(wm.Ok()) << "openbox did not take the display";
    QString id = x.Open(QLatin1String(w.path), QString::fromLatin1(w.mainTitle));
    ASSERT_FALSE(id.isEmpty());
    if (w.open) {
        x.Focus(id);
        w.open(x);
        id = x.WaitForWindow(QLatin1String(w.title));
        ASSERT_FALSE(id.isEmpty());
    }
    const auto xprop = [&](const char* property) {
        return x.Run(QStringLiteral("xprop"), {QStringLiteral("-id"), id, QLatin1String(property)});
    };
    // The manager writes what it allows once it manages the window.
    ASSERT_TRUE(Eventually([&] { return xprop("_NET_WM_ALLOWED_ACTIONS").contains('='); }));
    const QSize size = x.WindowGeometry(id).size();

    const QString hints = xprop("WM_NORMAL_HINTS");
    const QRegularExpression least(QStringLiteral("minimum size: (\\d+) by (\\d+)"));
    const QRegularExpression greatest(QStringLiteral("maximum size: (\\d+) by (\\d+)"));
    const auto sizeOf = [&](const QRegularExpression& re) {
        const auto m = re.match(hints);
        return m.hasMatch() ? QSize(m.captured(1).toInt(), m.captured(2).toInt()) : QSize();
    };
    EXPECT_EQ(sizeOf(least), size) << hints.toStdString();
    EXPECT_EQ(sizeOf(greatest), size) << hints.toStdString();

    // Motif's hints: flags (1 functions, 2 decorations), functions, decorations.
    const QList<uint> motif = Numbers(xprop("_MOTIF_WM_HINTS"));
    ASSERT_GE(motif.size(), 3);
    EXPECT_TRUE(motif[0] & 1u) << "the functions are told";
    EXPECT_FALSE(motif[1] & 1u) << "not all functions";
    EXPECT_FALSE(motif[1] & 0x10u) << "no maximise";
    EXPECT_FALSE(motif[1] & 0x08u) << "no minimise";
    EXPECT_FALSE(xprop("_NET_WM_ALLOWED_ACTIONS").contains(QStringLiteral("MAXIMIZE")));

    ASSERT_TRUE(x.AskForStates(id, {QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT"),
                                    QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ")}));
    // The manager takes its requests in order: once it has put the window above the others,
    // it has answered the request to maximise it too.
    ASSERT_TRUE(x.AskForStates(id, {QStringLiteral("_NET_WM_STATE_ABOVE")}));
    ASSERT_TRUE(
        Eventually([&] { return xprop("_NET_WM_STATE").contains(QStringLiteral("ABOVE")); }));
    EXPECT_FALSE(xprop("_NET_WM_STATE").contains(QStringLiteral("MAXIMIZED")));
    EXPECT_EQ(x.WindowGeometry(id).size(), size);
}

INSTANTIATE_TEST_SUITE_P(Windows, FixedWindowUnderOpenbox, ::testing::ValuesIn(Windows),
                         [](const auto& info) { return std::string(info.param.name); });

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
