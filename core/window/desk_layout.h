// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/window/window_layout.h"

// The roles of the teacher's desk's controls in the layout table: the
// composer of a lesson and the page that hands its link out.
namespace bahnwender::layout {

// The composer of a lesson (window_composer.cpp): for each level its
// caption, its list of tasks offered, "Hinzufügen" and "Andere zeigen";
// the lesson's list and its buttons; the lesson's link and command line,
// each with its "Kopieren"; the line that says what was done.
struct ComposerLevel {
    const char* caption;
    const char* list;
    const char* add;
    const char* others;
};
inline constexpr ComposerLevel composerLevels[] = {
    {Name("firstLevelCaption"), Name("firstLevelList"), Name("firstLevelAdd"), Name("firstLevelOthers")},
    {Name("secondLevelCaption"), Name("secondLevelList"), Name("secondLevelAdd"), Name("secondLevelOthers")},
    {Name("thirdLevelCaption"), Name("thirdLevelList"), Name("thirdLevelAdd"), Name("thirdLevelOthers")},
};
struct Composer {
    const char* lessonCaption;
    const char* lessonList;
    const char* up;
    const char* down;
    const char* remove;
    const char* link;
    const char* copyLink;
    const char* command;
    const char* copyCommand;
    const char* notice;
    const char* start;
    const char* handout;
};
inline constexpr Composer composer{Name("lessonCaption"),   Name("lessonList"),        Name("moveUpButton"),
                                   Name("moveDownButton"),  Name("removeButton"),      Name("lessonLinkText"),
                                   Name("copyLinkButton"),  Name("commandLineText"),   Name("copyCommandButton"),
                                   Name("composerNotice"),  Name("startLessonButton"), Name("composerHandoutButton")};

// The page that hands a link out: the code, the link, the line why there
// is no code. The code is at least minimumQrSize pixels square at zoom 1,
// with a quiet zone of qrQuietZone modules, dark on white.
struct Handout {
    const char* code;
    const char* link;
    const char* message;
};
inline constexpr Handout handout{Name("qrCode"), Name("handoutLink"), Name("handoutMessage")};
inline constexpr int minimumQrSize = 300;
// The labels of both pages whose text the model writes (WindowModel::Text).
inline constexpr const char* deskLabels[] = {composer.link, composer.command, composer.notice, handout.link,
                                             handout.message};
inline constexpr int qrQuietZone = 4; // modules

} // namespace bahnwender::layout
