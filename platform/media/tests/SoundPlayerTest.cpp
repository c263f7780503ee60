/*
 * Checks what the player does when a sound cannot be played: PlayFile returns false and the log
 * says why. The tests write to a log in a temporary folder named after the process, so processes
 * running side by side do not share files. The fixture opens that log before a test builds its
 * player, since the ALSA handler writes there too.
 */
#include "platform/media/SoundPlayer.h"
#include "platform/threading/Log.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"

#include <alsa/asoundlib.h>
#include <canberra.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace {

class SoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = std::filesystem::temp_directory_path() / ("valmoro-media-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_root);
        OPath::SetTestRoot(OPath::FromFsPath(m_root));
        m_log = OPath::FromFsPath(m_root / "Log.txt");
        ASSERT_TRUE(Log::Init(m_log));
    }
    // The variable is unset because it would otherwise hold for later tests in the same process.
    // The log is closed before its folder goes.
    void TearDown() override {
        Log::Close();
        unsetenv("CANBERRA_DRIVER");
        std::filesystem::remove_all(m_root);
    }

    std::string LogText() const {
        std::string text;
        OFiles::ReadFile(m_log, text);
        return text;
    }

    std::filesystem::path m_root;
    std::wstring m_log;
};

}   // namespace

// Test machines have no sound server; a driver that does not exist stands
// for one with certainty.
TEST_F(SoundPlayerTest, WithoutASoundDeviceLogsAndGoesOn) {
    // Set before the first PlayFile, which is when the player connects to the sound system.
    setenv("CANBERRA_DRIVER", "valmoro-no-such-driver", 1);
    const std::wstring sound = OPath::Combine(OPath::GetProgramFolder(), L"buy.wav");
    SoundPlayer player;
    EXPECT_FALSE(player.PlayFile(sound));
    // A first failure must neither silence the log nor block the next attempt.
    EXPECT_FALSE(player.PlayFile(sound));
    const std::string log = LogText();
    const std::string needle = TextHelper::ToUtf8(sound);
    const std::size_t first = log.find(needle);
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_NE(log.find(needle, first + 1), std::string::npos) << "each failed sound is logged";
    EXPECT_NE(log.find("WARNING"), std::string::npos);
}

TEST_F(SoundPlayerTest, AMissingFileIsLoggedAndReturns) {
    SoundPlayer player;
    // Nothing creates this file. The test holds with or without a sound device, as both failures
    // log the path.
    const std::wstring missing = OPath::FromFsPath(m_root / "brak.wav");
    EXPECT_FALSE(player.PlayFile(missing));
    EXPECT_NE(LogText().find("brak.wav"), std::string::npos);
}

// Without a sound card ALSA's complaints would reach standard error at each
// alert; they go to the log.
TEST_F(SoundPlayerTest, AlsaComplaintsGoToTheLogNotToStandardError) {
    // The constructor alone routes the errors here: ALSA is already in the process, since this
    // test calls it directly.
    SoundPlayer player;
    testing::internal::CaptureStderr();
    snd_lib_error(__FILE__, __LINE__, __func__, 0, "cannot find card '%d'", 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_NE(LogText().find("ALSA: cannot find card '0'"), std::string::npos) << LogText();
}

// A driver's "not found" names the device when the file is there.
TEST_F(SoundPlayerTest, AFailureSaysWhetherTheFileOrTheDeviceIsMissing) {
    const std::wstring sound = OPath::FromFsPath(m_root / "dzwiek.wav");
    // FailureReason checks that the file exists and does not read it, so four bytes will do.
    ASSERT_TRUE(OFiles::WriteFileAtomic(sound, "RIFF"));
    // rfind at position 0 matches at the start alone, so this tests a prefix; the driver's words
    // follow it.
    EXPECT_EQ(SoundPlayer::FailureReason(CA_ERROR_NOTFOUND, sound).rfind(L"brak urządzenia dźwiękowego", 0), 0u);
    EXPECT_EQ(SoundPlayer::FailureReason(CA_ERROR_NOTFOUND, OPath::FromFsPath(m_root / "brak.wav")),
              L"plik nie istnieje");
    EXPECT_EQ(SoundPlayer::FailureReason(CA_ERROR_CORRUPT, sound), L"File or data corrupt");
}
