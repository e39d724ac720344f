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
// gives the share of the message thread. "frame-x1.5" paints the same frame into a window at
// display scale 1.5, where every cached image is resampled on its way into the window.
namespace
{
using namespace spectrumFeed;

// One frame as the window's peer paints it on Linux: its ARGB image, of the editor's size times
// the display scale, cleared under the repainted region, then the editor painted clipped to it.
// Kept out of line so a profiler can single it out.
[[gnu::noinline]] void paintFrame (MultiAudioEditor& editor, juce::Image& window, float scale)
{
    auto& display = *editor.responseDisplay;
    display.repaint();
    const auto plot = display.getBounds();
    window.clear ((plot.toFloat() * scale).getSmallestIntegerContainer());
    juce::Graphics g (window);
    g.addTransform (juce::AffineTransform::scale (scale));
    g.reduceClipRegion (plot);
    editor.paintEntireComponent (g, true);
}

void paintPlotFrames (benchmark::State& state, bool curvesOn, float scale)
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

        const auto windowArea = (editor.getLocalBounds().toFloat() * scale).getSmallestIntegerContainer();
        juce::Image window (juce::Image::ARGB, windowArea.getWidth(), windowArea.getHeight(), true);
        const auto plotCentre = (display.getBounds().getCentre().toFloat() * scale).toInt();
        // The first frame fills the caches, as the window's first paint does.
        {
            juce::Graphics g (window);
            g.addTransform (juce::AffineTransform::scale (scale));
            editor.paintEntireComponent (g, true);
        }
        for (auto _ : state)
        {
            paintFrame (editor, window, scale);
            benchmark::DoNotOptimize (window.getPixelAt (plotCentre.x, plotCentre.y));
        }
        state.counters["seconds_of_audio"] = 1.0 / framesPerSecond;

        display.inButton.setToggleState (false, juce::sendNotification);
        display.outButton.setToggleState (false, juce::sendNotification);
    }
    processor.releaseResources();
}

void editorPlotBothCurves (benchmark::State& state)
{
    paintPlotFrames (state, true, 1.0f);
}

void editorPlotNoCurve (benchmark::State& state)
{
    paintPlotFrames (state, false, 1.0f);
}

void editorPlotBothCurvesScaled (benchmark::State& state)
{
    paintPlotFrames (state, true, 1.5f);
}

void editorPlotNoCurveScaled (benchmark::State& state)
{
    paintPlotFrames (state, false, 1.5f);
}
} // namespace

BENCHMARK (editorPlotBothCurves)->Name ("EditorPlot/frame/measured")->Unit (benchmark::kMicrosecond);
BENCHMARK (editorPlotNoCurve)->Name ("EditorPlot/frame/reference")->Unit (benchmark::kMicrosecond);
BENCHMARK (editorPlotBothCurvesScaled)->Name ("EditorPlot/frame-x1.5/measured")->Unit (benchmark::kMicrosecond);
BENCHMARK (editorPlotNoCurveScaled)->Name ("EditorPlot/frame-x1.5/reference")->Unit (benchmark::kMicrosecond);
