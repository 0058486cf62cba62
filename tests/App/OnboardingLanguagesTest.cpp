// Every page of the first run, in every language the app ships and in each look of the helper page, laid out in
// its fixed 460 × 560 window: each text inside the page's area (so above the step dots) or, for the navigation
// bar, inside the window; no text cut short; no two texts on each other; every element of a page inside it; each
// settings row's title beside its control and both inside their card; headlines and paragraphs broken only
// between words.
// Geometry is read as laid out, without the entrances' passing offsets.

#include "App/LanguageChoice.h"
#include "Model/ModelFixture.h"
#include "Platform/AppLanguage.h"
#include "Support/EventWait.h"
#include "Support/WordBreaks.h"
#include "Views/Paragraphs/LineBreaks.h"
#include "Views/Onboarding/OnboardingPresenter.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtQml/QQmlExtensionPlugin>
#include <QtQuickTest/quicktest.h>
#include <QtTest>

Q_IMPORT_QML_PLUGIN(Aerlo_KitPlugin)
Q_IMPORT_QML_PLUGIN(Aerlo_OnboardingPlugin)

using namespace aerlo;
using aerlo::testing::insideWords;
using aerlo::testing::lineEnds;
using aerlo::testing::wordJoiner;

namespace {

// Where the item sits in `ancestor` as its layout put it: positions summed, transforms (the entrances' rise) left
// out.
QRectF laidOut(const QQuickItem* item, const QQuickItem* ancestor) {
    QPointF place;
    for (auto* step = item; step && step != ancestor; step = step->parentItem()) place += step->position();
    return {place, item->size()};
}

bool shown(const QQuickItem* item) {
    for (auto* step = item; step; step = step->parentItem())
        if (!step->isVisible()) return false;
    return true;
}

// The part of a text's box its lines take.
QRectF drawnText(QQuickItem* text, const QQuickItem* ancestor) {
    const QRectF box = laidOut(text, ancestor);
    const qreal width = std::min(box.width(), text->property("contentWidth").toReal());
    const qreal height = std::max(box.height(), text->property("contentHeight").toReal());
    const int alignment = text->property("horizontalAlignment").toInt();
    const qreal left = alignment & Qt::AlignRight ? box.right() - width
                       : alignment & Qt::AlignHCenter ? box.center().x() - width / 2
                                                      : box.left();
    return {left, box.top(), width, height};
}

// A symbol drawn from the icon font: one character of the private use area.
bool isSymbol(QQuickItem* text) {
    const QString shown = text->property("text").toString();
    return !shown.isEmpty() && std::all_of(shown.begin(), shown.end(), [](QChar c) {
        return c.category() == QChar::Other_PrivateUse || c.isSurrogate();
    });
}

void collectTexts(QQuickItem* item, QList<QQuickItem*>& texts) {
    if (!item->isVisible()) return;
    if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty() && item->width() > 0 &&
        !isSymbol(item))
        texts << item;
    for (auto* child : item->childItems())
        collectTexts(child, texts);
}

// QML's Text.StyledText, a subset of HTML.
constexpr int styledText = 4;

QString describe(QQuickItem* text) { return text->property("text").toString().left(50).replace('\n', ' '); }

void collectNamed(QQuickItem* item, const QString& name, QList<QQuickItem*>& found) {
    if (item->objectName() == name) found << item;
    for (auto* child : item->childItems())
        collectNamed(child, name, found);
}

QQuickItem* ancestorOfType(QQuickItem* item, const char* type) {
    for (auto* step = item->parentItem(); step; step = step->parentItem())
        if (QString::fromUtf8(step->metaObject()->className()).startsWith(QLatin1String(type))) return step;
    return nullptr;
}

} // namespace

class OnboardingLanguagesTest : public QObject {
    Q_OBJECT

    testing::ModelFixture models;
    std::unique_ptr<OnboardingPresenter> presenter;
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    QStringList problems;
    int rowsChecked = 0;
    int wordBreaksChecked = 0;

    // By the items' own tree, which holds what repeaters and loaders made too.
    static QQuickItem* findIn(QQuickItem* item, const QString& name) {
        if (item->objectName() == name) return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = findIn(child, name)) return found;
        return nullptr;
    }
    QQuickItem* find(const QString& name) { return findIn(window->contentItem(), name); }

    void check(const QString& language, const QString& look) {
        QQuickItem* stack = find(QStringLiteral("pages"));
        QVERIFY(stack);
        AERLO_TRY_VERIFY(!stack->property("busy").toBool());
        // The page's layout done for its last change (a language, a look of the helper page).
        QVERIFY(QQuickTest::qWaitForPolish(window.get(), aerlo::testing::eventWaitMs));
        auto* page = stack->property("currentItem").value<QQuickItem*>();
        QVERIFY(page);
        AERLO_TRY_VERIFY(page->isVisible() && page->height() > 0);
        const QString where = language + " " + look + ": ";
        const QRectF area = laidOut(stack, window->contentItem());
        const QRectF dots = laidOut(find(QStringLiteral("stepDots")), window->contentItem());
        QVERIFY(area.bottom() <= dots.top());

        // Every element of the page between the page's top and bottom (the icon may stand a little left of the
        // text edge, as designed) and inside the window.
        for (auto* element : page->childItems()) {
            if (!shown(element) || element->width() <= 0 || element->height() <= 0) continue;
            const QRectF box = laidOut(element, window->contentItem());
            if (box.top() < area.top() - 0.5 || box.bottom() > area.bottom() + 0.5 || box.left() < 0 ||
                box.right() > window->width())
                problems << where + "element " + element->metaObject()->className() + " runs out of the page";
        }

        QList<QQuickItem*> texts;
        collectTexts(window->contentItem(), texts);
        QList<QRectF> drawn;
        QList<QQuickItem*> drawnTexts;
        for (auto* text : texts) {
            if (!shown(text)) continue;
            const QRectF box = drawnText(text, window->contentItem());
            const bool onPage = page->isAncestorOf(text);
            const QRectF room = onPage ? area : QRectF(0, 0, window->width(), window->height());
            if (!room.contains(box.adjusted(0.5, 0.5, -0.5, -0.5)))
                problems << where + "\"" + describe(text) + "\" lies outside " + (onPage ? "the page" : "the window");
            const bool wraps = text->property("wrapMode").toInt() != 0;
            if (text->property("truncated").toBool() || (!wraps && text->property("implicitWidth").toReal() > text->width() + 1))
                problems << where + "\"" + describe(text) + "\" is cut short";
            for (int i = 0; i < drawn.size(); ++i)
                if (drawn[i].adjusted(1, 1, -1, -1).intersects(box))
                    problems << where + "\"" + describe(text) + "\" lies on \"" + describe(drawnTexts[i]) + "\"";
            drawn << box;
            drawnTexts << text;
            // A headline or a paragraph wraps between words, also where Chinese and Japanese write none apart, so
            // no line starts with the last syllable of a word ("…macOSに戻りま / す。"). Markup is not measured.
            const int format = text->property("textFormat").toInt();
            if (wraps && onPage && format != Qt::RichText && format != styledText) {
                const auto ends = lineEnds(text);
                if (qsizetype(ends.size()) + 1 != text->property("lineCount").toInt())
                    problems << where + "\"" + describe(text) + "\" is laid out in other lines than measured";
                const QString source = text->property("text").toString().remove(wordJoiner);
                const auto inside = insideWords(source);
                for (const qsizetype end : ends) {
                    if (!inside.isEmpty()) ++wordBreaksChecked;
                    if (inside.contains(end))
                        problems << where + "\"" + describe(text) + "\" breaks a line inside a word: \"" +
                                        source.left(end) + " / " + source.mid(end) + "\"";
                }
            }
        }

        // Each settings row's title beside its control, never under it, and both inside their card.
        QList<QQuickItem*> titles;
        collectNamed(page, QStringLiteral("settingsRowTitle"), titles);
        for (auto* title : titles) {
            if (!shown(title)) continue;
            auto* row = ancestorOfType(title, "SettingsRow");
            auto* card = ancestorOfType(title, "OnboardingCard");
            QVERIFY(row && card);
            QList<QQuickItem*> holders;
            collectNamed(row, QStringLiteral("settingsRowControl"), holders);
            QCOMPARE(holders.size(), 1);
            ++rowsChecked;
            const QRectF inCard = laidOut(card, window->contentItem()).adjusted(-0.5, -0.5, 0.5, 0.5);
            const QRectF titleBox = laidOut(title, window->contentItem());
            const QString named = where + "the row \"" + describe(title) + "\": ";
            // Wrapped, each of its lines within the room left to it.
            if (titleBox.width() < 1 || title->property("contentWidth").toReal() > titleBox.width() + 0.5)
                problems << named + "its title has no room";
            else if (!inCard.contains(titleBox))
                problems << named + "its title runs out of the card";
            for (auto* control : holders.first()->childItems()) {
                if (!shown(control) || control->width() <= 0) continue;
                const QRectF controlBox = laidOut(control, window->contentItem());
                if (!inCard.contains(controlBox))
                    problems << named + "its " + control->objectName() + " runs out of the card";
                if (controlBox.adjusted(0.5, 0.5, -0.5, -0.5).intersects(titleBox))
                    problems << named + "its " + control->objectName() + " lies on the title";
            }
        }
    }

    // Walks the five pages, the helper page in each of its looks.
    void walk(const QString& language) {
        auto& model = models.model();
        model.setHelperStatus(FanModel::HelperStatus::notInstalled);
        presenter->restart();
        check(language, QStringLiteral("welcome"));
        presenter->pressMain();
        check(language, QStringLiteral("modes"));
        presenter->pressMain();
        QCOMPARE(presenter->page(), 2);
        for (const auto& [status, name] : {std::pair{FanModel::HelperStatus::notInstalled, "helper not installed"},
                                           {FanModel::HelperStatus::installing, "helper installing"},
                                           {FanModel::HelperStatus::needsApproval, "helper needs approval"},
                                           {FanModel::HelperStatus::ready, "helper ready"}}) {
            model.setHelperStatus(status);
            check(language, QString::fromUtf8(name));
        }
        presenter->pressMain();
        check(language, QStringLiteral("sharing"));
        presenter->pressMain();
        check(language, QStringLiteral("preferences"));
    }

private slots:
    void initTestCase() {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        OnboardingPresenter::Services services;
        services.setSharing = [](bool) {};
        presenter = std::make_unique<OnboardingPresenter>(models.model(), services);
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Aerlo.Kit\nimport Aerlo.Onboarding\n"
                          "Window { id: window; required property QtObject presenter; width: 460; height: 560;"
                          " color: Theme.windowBackground;"
                          " OnboardingView { anchors.fill: parent; presenter: window.presenter } }",
                          QUrl());
        window.reset(qobject_cast<QQuickWindow*>(component.createWithInitialProperties(
            {{QStringLiteral("presenter"), QVariant::fromValue(static_cast<QObject*>(presenter.get()))}})));
        QVERIFY2(window, qPrintable(component.errorString()));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get(), aerlo::testing::eventWaitMs));
    }

    void everyPageFitsInEveryLanguage() {
        for (const auto& [language, raw] : rawValues(AppLanguage{})) {
            if (language == AppLanguage::system) continue;
            appLanguage::apply(language, models.defaults());
            LanguageChoice::installCatalogue(*qApp, models.defaults());
            engine.retranslate();
            walk(QString::fromUtf8(raw.data(), raw.size()));
        }
        QVERIFY(rowsChecked > 0);
        QVERIFY(wordBreaksChecked > 0);
        for (const auto& problem : problems)
            qWarning("%s", qPrintable(problem));
        QVERIFY2(problems.isEmpty(), qPrintable(QString::number(problems.size()) + " problems, listed above"));
    }

    void cleanupTestCase() {
        window.reset();
        presenter.reset();
    }
};

QTEST_MAIN(OnboardingLanguagesTest)
#include "OnboardingLanguagesTest.moc"
