/*
 * Turns a program path into a message name and registers that name, keeping the resulting id in
 * the record it is called on.
 */
#include "platform/instance/RunAssocFileMessage.h"

#include "platform/util/UniqueMessage.h"

RunAssocFileMessage& RunAssocFileMessage::Get()
{
    static RunAssocFileMessage record;
    return record;
}

std::wstring GetRunAssocFileMessageName(const std::wstring& programPath)
{
    std::wstring name = L"RunAssocFile_" + programPath;
    // /opt/a becomes RunAssocFile__opt_a, the double underscore coming from the leading slash.
    for (wchar_t& character : name)
        if (character == L'/' || character == L'\\' || character == L'.' || character == L':')
            character = L'_';
    return name;
}

unsigned RunAssocFileMessage::Register(const std::wstring& programPath)
{
    id = UniqueMessage::Register(GetRunAssocFileMessageName(programPath));
    return id;
}
