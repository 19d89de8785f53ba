/*
 * Runs the portal simulator from the command line, or just prints its version or usage, or writes
 * a guide file and exits. For serving, it parses the options, creates the Qt application the
 * picture format needs, installs the route groups on one server, listens, and then renders the
 * panel's lists in the background while the event loop runs. Bad arguments return 64, and later
 * failures return 1.
 */
#include "channel_routes.h"
#include "dev_portal_options.h"
#include "dev_portal_server.h"
#include "guide_routes.h"
#include "guide_writer.h"
#include "manage_page.h"
#include "panel_api.h"
#include "panel_images.h"
#include "panel_lists.h"
#include "portal_api.h"
#include "stream_routes.h"
#include "tmdb_api.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QTextStream>

#include <memory>

int main(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // Compares the whole argument list, so the flag counts here only when it stands alone;
    // "--version" with anything after it goes to the option parser.
    if (arguments == QStringList{QStringLiteral("--version")}) {
        QTextStream(stdout) << "vexora-devportal " << VEXORA_VERSION << '\n';
        return 0;
    }
    if (arguments == QStringList{QStringLiteral("--help")} ||
        arguments == QStringList{QStringLiteral("-h")}) {
        QTextStream(stdout) << DevPortalOptions::usage();
        return 0;
    }
    DevPortalOptions options;
    options.logRequests = true;
    QString error;
    if (!DevPortalOptions::parse(arguments, options, error)) {
        QTextStream(stderr) << "vexora-devportal: " << error << '\n' << DevPortalOptions::usage();
        return 64;
    }
    if (!options.writeGuide.isEmpty()) {
        GuideWriter guide(GuideWriter::mainChannels(options.guideChannels), options.guideDays,
                          QDateTime::currentDateTimeUtc(), QStringLiteral("http://127.0.0.1/"));
        if (!guide.writeFile(options.writeGuide, &error)) {
            QTextStream(stderr) << "vexora-devportal: " << error << '\n';
            return 1;
        }
        return 0;
    }
    // The labels of JPEG and PNG pictures need fonts, and fonts a GUI application; it never
    // shows a window, so it needs no display either.
    std::unique_ptr<QCoreApplication> application;
    if (options.pictures == PanelImages::Format::svg) {
        application = std::make_unique<QCoreApplication>(argc, argv);
    } else {
        // Must be set before the application is constructed, because Qt picks its platform plugin
        // then; it replaces any value inherited from the environment.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    }
    QCoreApplication& app = *application;

    DevPortalServer server(options);
    const std::shared_ptr<PanelLists> lists = PanelApi::install(server);
    PanelImages::install(server);
    StreamRoutes::install(server);
    GuideRoutes::install(server);
    ChannelRoutes::install(server);
    TmdbApi::install(server);
    // The || stops at the first failure, so error holds the message of the step that failed.
    if (!PortalApi::install(server, &error) || !ManagePage::install(server, &error)) {
        QTextStream(stderr) << "vexora-devportal: " << error << '\n';
        return 1;
    }
    if (server.listen() == 0) {
        QTextStream(stderr) << "vexora-devportal: cannot listen on " << options.address.toString() << ':'
                            << options.port << '\n';
        return 1;
    }
    QTextStream(stdout) << "listening on " << server.baseUrl() << Qt::endl;
    // Comes after listen() because the lists are rendered for the server's base address; passing
    // app makes the message print on the main thread.
    lists->prepare(server.baseUrl()).then(&app, [] { QTextStream(stdout) << "catalogue ready" << Qt::endl; });
    return app.exec();
}
