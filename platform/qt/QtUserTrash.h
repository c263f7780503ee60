#pragma once

// The user's trash on Qt's: QFile::moveToTrash, which follows the
// freedesktop.org Trash specification (the file and its ".trashinfo").
class QtUserTrash {
public:
    static void Install();
    static void Uninstall();
};
