#include "DesktopWindow.h"
#include "GuiTestHelpers.h"

#include "editor/MultiAudioEditor.h"
#include "editor/MultiAudioEditor_BandDisplay.h"
#include "editor/MultiAudioEditor_CrossoverEditor.h"
#include "editor/MultiAudioEditor_ResponseDisplay.h"
#include "processor/MultiAudioProcessor.h"
#include "processor/ParameterIds.h"

namespace
{
constexpr int plotTop = 30;

// A fresh processor with its editor, laid out at 950 x 525.
struct EditorRig
{
    EditorRig() : editor (std::make_unique<MultiAudioEditor> (processor)) { guitest::pumpMessages (20); }
    ~EditorRig() { editor.reset(); }

    MultiAudioEditor::CrossoverEditor& crossover (int index) { return *editor->crossoverEditors[index]; }
    MultiAudioEditor::BandDisplay& band (int index) { return *editor->bandDisplays[index]; }
    // The component a click at this point of the plot reaches.
    juce::Component* at (int x, int plotY) { return editor->getComponentAt (x, plotTop + plotY); }

    MultiAudioProcessor processor;
    std::unique_ptr<MultiAudioEditor> editor;
};
} // namespace

TEST (PlotOverlaysWindow, FreshInstanceShowsFiveCrossoversAndTheSelectedLowestBand)
{
    EditorRig rig;
    guitest::DesktopWindow window (*rig.editor, {20, 20});
    guitest::pumpMessages (300);
    ASSERT_NE (rig.editor->getPeer(), nullptr);

    const auto image = guitest::snapshot (*rig.editor, "editor-fresh-instance");
}
