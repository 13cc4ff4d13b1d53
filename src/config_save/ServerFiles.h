// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace config_save {

// Where the X server looks for its configuration, and where a save may write.
struct ConfigPlaces {
    // The file a save has always written; where it exists, saves go there alone.
    std::string xf86Config4;
    // The server's search list for its main file, for a server started by root without
    // -config: it reads the first that is there.
    std::vector<std::string> mainFiles;
    // The snippet folders: the administrator's, then the system's. The server opens them after
    // the main file, and keeps their sections before its sections, the system's first.
    std::vector<std::string> snippetFolders;
    // The program's own snippet, for outputs whose section no file holds.
    std::string ownSnippet;
    // Files below this folder belong to packages: a save never writes them.
    std::string packageTree;
    // The lock every save takes.
    std::string lock;
    // Where servers write their logs, Xorg.<display>.log: /var/log for one started by root (the
    // window adds ~/.local/share/xorg, for one run by the user).
    std::vector<std::string> logFolders;
};

// The places of the installed system: /etc/X11/XF86Config-4, /etc/X11/xorg.conf, /etc/xorg.conf,
// /usr/etc/X11/xorg.conf.<host>, ..., /etc/X11/xorg.conf.d, /usr/share/X11/xorg.conf.d.
ConfigPlaces systemConfigPlaces();

// The places of a configuration kept in a folder of its own (a test's): the configuration as
// XF86Config-4, the file the server reads (paths.serverReads) as the one main file, and its
// folder's xorg.conf.d as the one snippet folder.
struct ConfigPaths;
ConfigPlaces placesBeside(const ConfigPaths &paths);

// The companions of a file among the places, the places' lock being the one saves take.
ConfigPaths pathsIn(const ConfigPlaces &places, const std::string &file);

// Those of the places' XF86Config-4, the file the server reads being the first main file: the
// paths saves into XF86Config-4 use.
ConfigPaths xf86Config4Paths(const ConfigPlaces &places);

// The same places below another root folder, and for the given host name (a test's).
ConfigPlaces configPlacesUnder(const std::string &root, const std::string &host);

// How a save reaches the server: into XF86Config-4, as always, where that name exists; else into
// the main file the server reads; else, with no main file, into the snippets.
enum class SaveRoute { XF86Config4, MainFile, Snippets };

// The files the server reads.
struct ServerFiles {
    SaveRoute route = SaveRoute::Snippets;
    // The main file, for the first two routes.
    std::string mainFile;
    // Every file, in the order the server keeps their sections, where the first of a Monitor
    // identifier wins (verified on Xorg 21.1): the snippets of /usr/share/X11/xorg.conf.d, then
    // those of /etc/X11/xorg.conf.d, each folder in name order, then the main file. On the
    // XF86Config-4 route that file alone, as saves there have always read it.
    std::vector<std::string> files;
};

ServerFiles findServerFiles(const ConfigPlaces &places);

// The snippets of a folder the server reads: the names ending in ".conf" (and longer than
// that), not starting with ".", of regular files, in the byte order of their names.
std::vector<std::string> snippetsIn(const std::string &folder);

// How many files the server reads at most, the main file included.
inline constexpr std::size_t kMostServerFiles = 64;

// Whether the file lies in the package tree.
bool belongsToPackage(const ConfigPlaces &places, const std::string &path);

} // namespace config_save
