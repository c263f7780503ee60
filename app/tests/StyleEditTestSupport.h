#pragma once
#include "app/tests/ProgramFolderFixture.h"
#include "styles/StyleEditCmdTarget.h"
#include "styles/StyleEditModeHandler.h"

#include <memory>

// A program folder with the simulated market and the style files, for
// tests that edit styles in the running program.
class StyleEditOffscreenFixture : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        LinkSimulatedProvider();
        LinkStyleFolder();
    }

    // The style-edit target while the mode is on.
    static std::shared_ptr<StyleEditCmdTarget> Target()
    {
        return std::dynamic_pointer_cast<StyleEditCmdTarget>(StyleEditModeHandler::Instance().GetCommandTarget());
    }
};
