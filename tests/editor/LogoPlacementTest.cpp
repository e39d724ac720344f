// The product name is drawn over the lower right of the logo's box: the drawing must leave that
// corner empty, or the name is printed across the artwork.

#include "EditorTestSupport.h"

#include "editor/MultiAudioEditor_BandEditor.h"
#include "editor/MultiAudioEditor_OutputControls.h"

namespace
{
using LogoPlacement = guitest::OpenEditor;

// Pixels of the logo button's own drawing that lie inside the product label.
int logoPixelsUnderTheName (const juce::DrawableButton& logo, const juce::Label& name, const juce::String& snapshotName)
{
    auto image = guitest::snapshot (const_cast<juce::DrawableButton&> (logo), snapshotName);
    const auto area = name.getBounds().translated (-logo.getX(), -logo.getY()).getIntersection (image.getBounds());
    int count = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            count += image.getPixelAt (x, y).getAlpha() > 0 ? 1 : 0;
    return count;
}
} // namespace

TEST_F (LogoPlacement, TheProductNameLiesBesideTheLogoInTheBandPanel)
{
    const auto& panel = *editor->bandEditors[0];
    ASSERT_TRUE (panel.productLabel.getBounds().intersects (panel.logoButton.getBounds()));
    EXPECT_EQ (logoPixelsUnderTheName (panel.logoButton, panel.productLabel, "logo-band-panel"), 0);
}

TEST_F (LogoPlacement, TheProductNameLiesBesideTheLogoInTheOutputPanel)
{
    editor->outputButton.triggerClick();
    guitest::runQueuedMessages();
    const auto& panel = *editor->outputControls;
    ASSERT_TRUE (panel.productLabel.getBounds().intersects (panel.logoButton.getBounds()));
    EXPECT_EQ (logoPixelsUnderTheName (panel.logoButton, panel.productLabel, "logo-output-panel"), 0);
}
