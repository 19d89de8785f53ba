#pragma once

class DevPortalServer;

// The rich list's guides: /guide/demo.xml.gz (gzip) and /guide/demo.xml, streamed as they are
// made, with an ETag and Last-Modified that change with the half hour the guide starts from
// (304 to a request that already has it); and /guide/extra.xml, the small second guide with
// the channel the first one lacks.
class GuideRoutes {
public:
    static void install(DevPortalServer& server);
};
