/*
 * Checks the application icon on its way from the picture file in a Style folder to the windows
 * that show it. The first tests read the file through AppIcon and look at pixels, read-ahead
 * results and log lines. The last one hands a ready-made image to a frame, which shows it and sets
 * it on the windows passed to SetAppIcons. The About box reaches the same method indirectly,
 * through the mediator installed in PluginBase. The frame is given its icon before LoadFrame, and
 * the mediator is installed before the dialog is created.
 */
#include "FrameTestSupport.h"

#include "app/AboutDlg.h"
#include "app/AppIcon.h"
#include "platform/core/PluginBase.h"
#include "platform/core/tests/MockAppMediator.h"
#include "platform/ui/Image.h"
#include "platform/ui/WindowMessages.h"

namespace {

namespace fs = std::filesystem;

// Hands the request to the frame, as the central object does.
class FrameIconsMediator : public MockAppMediator {
public:
    explicit FrameIconsMediator(PulpitFrame& frame) : m_frame(frame) {}
    void SetAppIcons(Wnd* window) override { m_frame.SetAppIcons(window); }

private:
    PulpitFrame& m_frame;
};

class AppIconTest : public FrameTest {
protected:
    std::wstring StyleFolder() const { return OPath::FromFsPath(root / "Style"); }
};

TEST_F(AppIconTest, TheShippedIconIsReadFromTheStyleFolder)
{
    // The folder beside the running test program is used here, while StyleFolder() points into the
    // test's own root, which has no icon unless a test writes one.
    const fs::path shipped = fs::canonical("/proc/self/exe").parent_path() / "Style";
    const std::shared_ptr<const Image> icon = AppIcon::Load(OPath::FromFsPath(shipped));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->GetWidth(), 256);
    EXPECT_EQ(icon->GetHeight(), 256);
    // The shift leaves the top byte of the pixel, its alpha; 0 there means fully transparent.
    EXPECT_EQ(icon->GetPixel(0, 0) >> 24, 0u) << "a transparent background";
}

// An icon read ahead is the one its folder's Load gives; a Load of another
// folder reads that folder's own.
TEST_F(AppIconTest, AnIconReadAheadGoesToTheLoadOfItsFolder)
{
    const std::wstring shipped = OPath::FromFsPath(fs::canonical("/proc/self/exe").parent_path() / "Style");
    AppIcon::LoadAhead(shipped);
    // Asking for another folder between LoadAhead and Load shows that the icon read ahead is
    // neither handed to the wrong folder nor lost by the question.
    EXPECT_FALSE(AppIcon::Load(StyleFolder())) << "no icon there";
    const std::shared_ptr<const Image> ahead = AppIcon::Load(shipped);
    const std::shared_ptr<const Image> read = AppIcon::Load(shipped);
    ASSERT_TRUE(ahead);
    ASSERT_TRUE(read);
    ASSERT_EQ(ahead->GetWidth(), read->GetWidth());
    for (int y = 0; y < read->GetHeight(); ++y)
        for (int x = 0; x < read->GetWidth(); ++x)
            ASSERT_EQ(ahead->GetPixel(x, y), read->GetPixel(x, y)) << x << "," << y;
}

TEST_F(AppIconTest, AMissingOrBrokenIconIsLoggedOnceAndGivesNone)
{
    EXPECT_FALSE(AppIcon::Load(StyleFolder()));
    fs::create_directories(root / "Style");
    ASSERT_TRUE(OFiles::WriteFileAtomic(OPath::FromFsPath(root / "Style" / "AppIcon.png"), "not a picture"));
    EXPECT_FALSE(AppIcon::Load(StyleFolder()));
    ASSERT_TRUE(OFiles::WriteFileAtomic(OPath::FromFsPath(root / "Style" / "AppIcon.png"), ""));
    EXPECT_FALSE(AppIcon::Load(StyleFolder()));

    const std::string log = ReadLog();
    std::size_t mentions = 0;
    // Counts the file name in the whole log. The missing file, the text that is no picture and the
    // empty file each add one mention, which makes 3.
    for (std::size_t at = log.find("AppIcon.png"); at != std::string::npos; at = log.find("AppIcon.png", at + 1))
        ++mentions;
    EXPECT_EQ(mentions, 3u) << log;

    // The fixture's frame has no icon: it is made all the same and leaves
    // windows their own.
    ASSERT_TRUE(frame);
    EXPECT_FALSE(frame->GetIcon(true));
    Wnd dialog;
    ASSERT_TRUE(dialog.Create(L"", WS_POPUP | WS_CAPTION, {0, 0, 100, 80}, frame.get()));
    const auto own = std::make_shared<const Image>(16, 16);
    // The message carries the address of a shared pointer, so `own` has to be alive while it is
    // sent.
    dialog.SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LParam>(&own));
    frame->SetAppIcons(&dialog);
    EXPECT_EQ(dialog.GetIcon(true), own);
}

TEST_F(AppIconTest, TheFrameShowsTheIconAndGivesItToTheDialogsItIsAskedFor)
{
    const auto icon = std::make_shared<const Image>(256, 256, 0xFF1060A0);
    // A second frame is needed because the fixture's frame has already been made without an icon.
    auto iconFrame = std::make_unique<TestFrame>();
    iconFrame->SetAppIcon(icon);
    ASSERT_TRUE(iconFrame->LoadFrame());
    EXPECT_EQ(iconFrame->GetIcon(true), icon);
    EXPECT_EQ(iconFrame->GetIcon(false), icon) << "the large icon stands in for the small one";

    Wnd dialog;
    ASSERT_TRUE(dialog.Create(L"", WS_POPUP | WS_CAPTION, {0, 0, 100, 80}, iconFrame.get()));
    iconFrame->SetAppIcons(&dialog);
    EXPECT_EQ(dialog.GetIcon(true), icon);
    EXPECT_EQ(dialog.GetIcon(false), icon);
    iconFrame->SetAppIcons(nullptr);

    testing::NiceMock<FrameIconsMediator> mediator(*iconFrame);
    PluginBase::Init(&mediator);
    AboutDlg about(AppVersionNumber::FromString(L"4.2.211.0").value(), nullptr);
    const bool created = about.CreateAbout(iconFrame.get());
    // Uninstalled before the assertion, so that a failed creation cannot leave PluginBase pointing
    // at this local mediator.
    PluginBase::NullifyAppMediator();
    ASSERT_TRUE(created);
    EXPECT_EQ(about.GetIcon(true), icon) << "the About box asks for the icons once it is set up";
    EXPECT_EQ(about.GetIcon(false), icon);
}

} // namespace
