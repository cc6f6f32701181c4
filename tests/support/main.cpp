#include "base/text.h"
#include "support/child_process.h"
#include "widgets/application.h"

#include <QDir>
#include <QTemporaryFile>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    using namespace hrb;

    if (const std::optional<int> exit_code = run_as_child(argc, argv))
        return *exit_code;

    // The smallest screen on which every window must be usable. Its file lies in the current folder, since Qt cuts the
    // platform's arguments at colons and a full path on Windows has one after its drive.
    QTemporaryFile screen(u"screen-XXXXXX.json"_s);
    if (qEnvironmentVariable("QT_QPA_PLATFORM", u"offscreen"_s) == u"offscreen" && screen.open()) {
        screen.write(R"({"screens": [{"name": "desk", "width": 1366, "height": 768, "logicalDpi": 96}]})");
        screen.close();
        const QString path = QDir::current().relativeFilePath(screen.fileName());
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toLocal8Bit());
#ifdef Q_OS_WIN
        // There the offscreen platform reads its fonts from one folder, by default a missing one beside Qt, and then
        // draws every letter as an empty box.
        if (!qEnvironmentVariableIsSet("QT_QPA_FONTDIR"))
            qputenv("QT_QPA_FONTDIR", QDir(qEnvironmentVariable("SystemRoot")).filePath(u"Fonts"_s).toLocal8Bit());
#endif
    }
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);

    testing::InitGoogleTest(&argc, argv);
    Application application(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen"); // for the programs that tests start
    Application::setQuitOnLastWindowClosed(false);
    application.error_handler = [](const std::exception& error, QWidget*) { ADD_FAILURE() << error.what(); };

    static const QtMessageHandler print =
        qInstallMessageHandler([](QtMsgType type, const auto& where, const auto& text) {
            if (!text.startsWith(u"This plugin does not support"))
                print(type, where, text);
        });
    return RUN_ALL_TESTS();
}
