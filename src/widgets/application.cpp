#include "widgets/application.h"

#include "base/identity.h"
#include "widgets/boxes.h"
#include "widgets/events.h"
#include "widgets/style.h"

#include <QAbstractEventDispatcher>
#include <QLibraryInfo>
#include <QToolTip>
#include <QTranslator>

namespace hrb {

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(ap_name);
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    auto* translator = new QTranslator(this);
    if (translator->load(u"qtbase_pl"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);

    setStyle(make_style());
    setPalette(salon_palette());
    QToolTip::setPalette(salon_palette());
    QFont font({u"Segoe UI"_s, u"Liberation Sans"_s, u"Arial"_s});
    font.setPixelSize(13);
    setFont(font);

    error_handler = [](const std::exception& error, QWidget* parent) {
        warn(parent, u"Nie udało się wykonać operacji.\n\n"_s + QString::fromUtf8(error.what()), u"Błąd"_s);
    };
    // Whatever waits, be it a dialog or another program, waits without the shared lock of the reads.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, [this] {
        if (storage)
            storage->let_go();
    });
}

bool Application::notify(QObject* receiver, QEvent* event)
{
    const ReadSpell spell(storage);
    // The last net: actions are guarded where they are connected, before a failure can unwind through Qt.
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        report_failure(error, activeWindow());
        return true;
    }
}

Application& application()
{
    return *static_cast<Application*>(QCoreApplication::instance());
}

void assert_storage_is_idle()
{
    Connection* const storage = application().storage;
    if (!storage)
        return;
    storage->let_go();
    Q_ASSERT_X(storage->is_idle(), "modal wait", "a transaction or a statement is still open");
}

} // namespace hrb
