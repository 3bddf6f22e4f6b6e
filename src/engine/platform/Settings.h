#pragma once

#include <string>

namespace qv {

class Fields;

/// What the optional `settings.json` in the player's folder says: `Engine::Get<Settings>()`. An empty address is
/// never contacted.
struct Settings {
    /// Turns on the developer keys, panels and buttons.
    bool developer = false;
    /// The game server, as "https://host:port". When the file names none, the app enters its built-in one here.
    std::string server;
    /// A PEM file to verify the game server by, when no public authority has signed its certificate.
    std::string serverCertificate;
    /// The web server whose "date" header is the trusted clock.
    std::string clock;
    /// The service that answers with the device's country.
    std::string country;
    /// The host of the accounts' pictures.
    std::string pictures;
    /// The pages that the rating and settings popups open.
    std::string storePage;
    std::string communityPage;
    std::string advertKey;
    /// When false, no advert is ever available.
    bool adverts = true;

    /// Where the trusted clock asks: its own address, else the game server.
    const std::string& ClockAddress() const { return clock.empty() ? server : clock; }

    void Describe(Fields& fields);
    /// A missing file gives the defaults; a malformed one throws an error that names the file and the place.
    static Settings Load(const std::string& path);
};

}  // namespace qv
