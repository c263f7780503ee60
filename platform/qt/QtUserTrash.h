#pragma once

// The user's trash on Qt's: QFile::moveToTrash, which puts the file in the
// desktop's trash folder with its ".trashinfo", where a file manager can
// restore it.
class QtUserTrash {
public:
    static void Install();
    static void Uninstall();
};
