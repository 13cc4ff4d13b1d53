// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace config_save {

// The steps of a save that can fail, each with the file it works on (`path`) and, for steps
// between two files, the other one (`other`).
enum class SaveStep {
    None,
    OpenLock,    // path: the lock file
    Lock,        // path: the lock file
    Busy,        // another save held the lock for too long; path: the lock file
    Read,        // path: the configuration
    Create,      // path: the new file
    Remove,      // path: a file a killed save left behind
    KeepRights,  // path: the file that was to get them; other: the configuration
    Write,       // path: the new file
    Copy,        // path: the configuration; other: the file its copy went to
    Link,        // path: the configuration; other: the name it was to be linked to
    Move,        // path: the file moved; other: the name it was to take
    SyncFolder,  // path: the folder
    Changed,     // the configuration kept changing while it was being saved; path: it
    Interrupted, // a signal asked the save to stop before the file was replaced; error: the
                 // signal; path: the file
};

// What a saved outcome did to its section; the outcome line names each by a word of its own
// (see SaveOutcomeLine.h).
enum class SectionFate {
    GammaWritten,        // its Gamma line was written
    SectionAdded,        // the section was made, with its Gamma line, at the end of the file
    FileCreated,         // the file was made, holding the section
    SectionRemoved,      // the section was taken out: the output is back to the server's default
    FileRemoved,         // so was its file, left with no section, which went to the backup
    GammaRemoved,        // only its Gamma entries went, as the section holds more
    NoSection,           // nothing needed saving: the output has no section, so the default
    SectionWithoutGamma, // nothing needed saving: its section gives no gamma
};

// What a save did, for the window to tell and the log to record.
struct SaveOutcome {
    enum class Kind {
        Saved,              // the configuration holds the new Gamma line
        NoTarget,           // nothing changed: the X server would use no Monitor section's gamma
        ConfigIsLink,       // nothing changed: replacing a symbolic link would break it
        NotRegularFile,     // nothing changed: the configuration is a folder, a FIFO, a device...
        HardLinked,         // nothing changed: replacing one of its names would split them
        UnsafeShape,        // nothing changed: the new file would not read as the edits mean,
                            // from `line` of the configuration on
        Failed,             // nothing changed: `step` failed
        PackageFile,        // nothing changed: `output`'s section `section` is in `config`, a
                            // package's file, which a save never writes
        SharedSection,      // nothing changed: `output`'s section `section` also gives the screen
                            // its gamma, so a Gamma there would reach every display; or, where
                            // `monitor` names another output, that one takes it too, with another
                            // gamma
        DriverDependent,    // nothing changed: the Device section names `monitor` for `output`,
                            // a later place `section`; the driver decides which counts
        SharedWithOutput,   // nothing changed: `output`'s section `section` in `config` (made
                            // there, where it is not yet) also gives `monitor`, another output
                            // that is not being saved, its gamma
        OptionWithoutValue, // nothing changed: the option Monitor-`output` in `config` has no
                            // value, so the server gives `output` no section
        TooManyFiles,       // nothing changed: the server would not read `config` (it opens at
                            // most 64 files), or would read another file no longer
        AppliedTwice,       // nothing changed: the screen's section `section` in `config` is also
                            // `output`'s own, so the server would apply the screen's gamma
                            // twice there
        NoSolution,         // nothing changed: the screen's section `section` in `config` is also
                            // the own section of `output` and of `monitor`, which are to show
                            // different gammas: no one Gamma there gives both
        OtherScreen,        // nothing changed: the window works on the X screen `screen`, and a
                            // save writes the first screen's sections alone
        ReachesOtherScreen, // nothing changed: the section `section` in `config` is also taken
                            // on the layout's other X screen `screen`, by its monitor or, where
                            // `monitor` names one, by that output there
    };

    Kind kind = Kind::Saved;
    // For Failed, the step that failed. For Saved, a step after the configuration was
    // replaced that did not finish (the backup's rename, the folder's sync), or None.
    SaveStep step = SaveStep::None;
    int error = 0; // the system's error number behind the step, or 0
    std::string path;
    std::string other;

    // For Saved: the Identifier of the Monitor section that received the Gamma line, and where
    // the previous configuration is now: the backup, or, where its rename to the backup did not
    // finish, the name it still has.
    std::string section;
    std::string previous;
    // The configuration file the outcome is about, XF86Config-4 too, as its real path; empty
    // only for a save that stopped before it came to any file (the lock, another save, files
    // that kept changing).
    std::string config;
    // For Saved: what happened to the section.
    SectionFate fate = SectionFate::GammaWritten;
    // For a save for one RandR output: its name.
    std::string output;
    // For NoTarget: why the server would take no Monitor section's gamma for its screen, and the
    // names of the sections involved, as written.
    enum class Why {
        NoScreen,
        ScreenWithoutMonitor,
        ScreenNotFound,
        MonitorNotFound,
        LayoutNotFound,
    };
    Why why = Why::NoScreen;
    std::string layout, screen, monitor;
    // The server's choice of section depended on the seat it runs for (MatchSeat entries); the
    // save took the seat display managers start it for.
    bool dependsOnSeat = false;
    // For UnsafeShape: the configuration's line, counted from 1 (0: unknown).
    unsigned long line = 0;

    bool saved() const { return kind == Kind::Saved; }
    // Saved, and the output is back to the server's default: its section, its file or its Gamma
    // entries went.
    bool backToDefault() const {
        return saved() && (fate == SectionFate::SectionRemoved ||
                           fate == SectionFate::FileRemoved || fate == SectionFate::GammaRemoved);
    }
    // Saved without writing anything: the output had the server's default already.
    bool neededNothing() const {
        return saved() &&
               (fate == SectionFate::NoSection || fate == SectionFate::SectionWithoutGamma);
    }
    // Saved into a section the save made, in a file it made or not.
    bool sectionAdded() const {
        return saved() && (fate == SectionFate::SectionAdded || fate == SectionFate::FileCreated);
    }
    // Saved, and every step after the swap finished too.
    bool finished() const { return saved() && step == SaveStep::None; }
};

// A step that failed on the file(s), with the error number that tells why.
SaveOutcome failedStep(SaveStep step, int error, std::string path, std::string other = {});

// A save whose new configuration is in place, but whose step after that failed.
SaveOutcome unfinishedStep(SaveStep step, int error, std::string path, std::string other = {});

// The outcome in the log's English words, such as "cannot create
// /etc/X11/XF86Config-4.Quillbrankmoorset: Permission denied"; empty for a finished save.
std::string describe(const SaveOutcome &outcome);

// The one message a save that did not write prints, for the configuration at the path.
std::string problemMessage(const std::string &configPath);

} // namespace config_save
