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
// the main file the server reads; else, with no main file, into the snippets. On every route the
// snippets are read too, as the server reads them beside its main file.
enum class SaveRoute { XF86Config4, MainFile, Snippets };

// The files the server reads, and where a save may write among them.
struct ServerFiles {
    SaveRoute route = SaveRoute::Snippets;
    // The main file, for the first two routes: XF86Config-4 on the first.
    std::string mainFile;
    // Every file, in the order the server keeps their sections, where the first of a Monitor
    // identifier wins (verified on Xorg 21.1): the snippets of /usr/share/X11/xorg.conf.d, then
    // those of /etc/X11/xorg.conf.d, each folder in name order, then the main file. The server
    // opens at most kMostServerFiles: the main file, then the system's snippets, then the
    // administrator's (see snippetsIn; those that hold no text are counted, not listed); those
    // past that are not among them.
    std::vector<std::string> files;
    // Where each of them, the main file and the program's snippet really lead, through any link
    // (a name that is not there keeps the rest of its path as given): what tells a package's
    // file, which a save never writes.
    std::vector<std::string> resolved;
    std::string mainFileResolved;
    // The program's own snippet, for outputs whose section no file holds, and whether the server
    // reads it, or would once it is made: not where it, or a file after it, would be past the
    // files the server opens.
    std::string ownSnippet;
    std::string ownSnippetResolved;
    bool ownSnippetRead = true;
    // The administrator's snippet folder, which a refusal on the snippets route names.
    std::string snippetFolder;
    // Files below this folder, resolved, belong to packages.
    std::string packageTree;
};

ServerFiles findServerFiles(const ConfigPlaces &places);

// The files of a save into one configuration file alone, as saves into XF86Config-4 were made
// before the server's other files were read: that file, no snippets.
ServerFiles oneServerFile(const std::string &path);

// Whether the path, as resolved, lies in the package tree.
bool inPackageTree(const ServerFiles &files, const std::string &resolved);

// Where a path really leads: its longest part that is there, with every link resolved, and the
// rest as given.
std::string resolvedPath(const std::string &path);

// The snippets of a folder the server opens, as it lists and opens them: the names ending in
// ".conf" (and longer than that), not starting with ".", in the byte order of their names, of
// whatever opens: a regular file, and also a folder or a link to /dev/null (the usual way to mask
// a file), which the server counts among the files it opens, and reads nothing from.
struct Snippet {
    std::string path;
    bool holdsText = true; // a regular file
};
std::vector<Snippet> snippetsIn(const std::string &folder);

// How many files the server reads at most, the main file included.
inline constexpr std::size_t kMostServerFiles = 64;

} // namespace config_save
