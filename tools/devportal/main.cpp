#include "dev_portal_options.h"
#include "dev_portal_server.h"
#include "panel_api.h"
#include "panel_lists.h"
#include "panel_images.h"
#include "stream_routes.h"
#include "tmdb_api.h"
#include "manage_page.h"
#include "portal_api.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    DevPortalOptions options;
    options.logRequests = true;
    QString error;
    if (!DevPortalOptions::parse(QCoreApplication::arguments().mid(1), options, error)) {
        QTextStream(stderr) << "vexora-devportal: " << error << '\n' << DevPortalOptions::usage();
        return 64;
    }

    DevPortalServer server(options);
    const std::shared_ptr<PanelLists> lists = PanelApi::install(server);
    PanelImages::install(server);
    StreamRoutes::install(server);
    TmdbApi::install(server);
    if (!PortalApi::install(server, {}, &error) || !ManagePage::install(server, &error)) {
        QTextStream(stderr) << "vexora-devportal: " << error << '\n';
        return 1;
    }
    if (server.listen() == 0) {
        QTextStream(stderr) << "vexora-devportal: cannot listen on " << options.address.toString() << ':'
                            << options.port << '\n';
        return 1;
    }
    QTextStream(stdout) << "listening on " << server.baseUrl() << Qt::endl;
    lists->prepare(server.baseUrl()).then(&app, [] { QTextStream(stdout) << "catalogue ready" << Qt::endl; });
    return app.exec();
}
