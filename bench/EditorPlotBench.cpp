#include "editor/MultiAudioEditor.h"
#include "editor/MultiAudioEditor_ResponseDisplay.h"
#include "SpectrumFeed.h"
#include "processor/MultiAudioProcessor.h"

#include <benchmark/benchmark.h>

// What one spectrum frame costs the message thread in the whole editor: the display's timer
// asks for a repaint when an analyser has new data, and the window then paints the plot region
// with everything over the spectrum (band columns with the selected band's glow, plot buttons,
// gain lines, crossover lines with labels and "X"), as the window's peer does. Default
// settings: five crossovers, six bands, band 1 selected. The reference is the same frame with
// both curves off; "seconds_of_audio" is the 1/30 s one frame stands for, so BenchMain's table
// gives the share of the message thread.
namespace
{
using namespace spectrumFeed;

// One frame as the window's peer paints it on Linux: its ARGB image cleared under the repainted
// region, then the editor painted clipped to it. Kept out of line so a profiler can single it out.
[[gnu::noinline]] void paintFrame (MultiAudioEditor& editor, juce::Image& window)
{
    auto& display = *editor.responseDisplay;
    display.repaint();
    const auto plot = display.getBounds();
    window.clear (plot);
    juce::Graphics g (window);
    g.reduceClipRegion (plot);
    editor.paintEntireComponent (g, true);
}

void paintPlotFrames (benchmark::State& state, bool curvesOn)
{
    const juce::ScopedJuceInitialiser_GUI juce;

    MultiAudioProcessor processor;
    processor.setPlayConfigDetails (2, 2, sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);
    {
        MultiAudioEditor editor (processor);
        auto& display = *editor.responseDisplay;
        display.inButton.setToggleState (curvesOn, juce::sendNotification);
        display.outButton.setToggleState (curvesOn, juce::sendNotification);
        feedAnalysers (processor);

        juce::Image window (juce::Image::ARGB, editor.getWidth(), editor.getHeight(), true);
        const auto plot = display.getBounds();
        // The first frame fills the caches, as the window's first paint does.
        {
            juce::Graphics g (window);
            editor.paintEntireComponent (g, true);
        }
        for (auto _ : state)
        {
            paintFrame (editor, window);
            benchmark::DoNotOptimize (window.getPixelAt (plot.getCentreX(), plot.getCentreY()));
        }
        state.counters["seconds_of_audio"] = 1.0 / framesPerSecond;

        display.inButton.setToggleState (false, juce::sendNotification);
        display.outButton.setToggleState (false, juce::sendNotification);
    }
    processor.releaseResources();
}

void editorPlotBothCurves (benchmark::State& state)
{
    paintPlotFrames (state, true);
}

void editorPlotNoCurve (benchmark::State& state)
{
    paintPlotFrames (state, false);
}
} // namespace

BENCHMARK (editorPlotBothCurves)->Name ("EditorPlot/frame/measured")->Unit (benchmark::kMicrosecond);
BENCHMARK (editorPlotNoCurve)->Name ("EditorPlot/frame/reference")->Unit (benchmark::kMicrosecond);
