#include "editor/MultiAudioEditor_ResponseDisplay.h"
#include "SpectrumFeed.h"
#include "processor/MultiAudioProcessor.h"
#include "processor/ParameterIds.h"

#include <benchmark/benchmark.h>

// What one frame of the spectrum display costs the message thread: the repaint the display's
// timer asks for when an analyser has new data, painted into the display's cached image as the
// window's repaint does (both spectrum paths built and stroked, the buttons drawn). The
// counter "seconds_of_audio" is the 1/30 s one frame stands for, so BenchMain's table gives the
// share of the message thread taken at 30 frames per second; the reference is the same display
// with both curves off.
namespace
{
using namespace spectrumFeed;

void paintFrames (benchmark::State& state, bool curvesOn)
{
    const juce::ScopedJuceInitialiser_GUI juce;

    MultiAudioProcessor processor;
    processor.setPlayConfigDetails (2, 2, sampleRate, blockSize);
    processor.prepareToPlay (sampleRate, blockSize);
    MultiAudioEditor::ResponseDisplay display (&processor);
    display.setBounds (0, 30, 950, 278);
    display.inButton.setToggleState (curvesOn, juce::sendNotification);
    display.outButton.setToggleState (curvesOn, juce::sendNotification);
    feedAnalysers (processor);

    juce::Image window (juce::Image::ARGB, 950, 278, true);
    for (auto _ : state)
    {
        display.repaint();
        juce::Graphics g (window);
        display.paintEntireComponent (g, false);
        benchmark::DoNotOptimize (window.getPixelAt (475, 139));
    }
    state.counters["seconds_of_audio"] = 1.0 / framesPerSecond;

    display.inButton.setToggleState (false, juce::sendNotification);
    display.outButton.setToggleState (false, juce::sendNotification);
    processor.releaseResources();
}

void responseDisplayBothCurves (benchmark::State& state)
{
    paintFrames (state, true);
}

void responseDisplayNoCurve (benchmark::State& state)
{
    paintFrames (state, false);
}
} // namespace

BENCHMARK (responseDisplayBothCurves)->Name ("ResponseDisplay/frame/measured")->Unit (benchmark::kMicrosecond);
BENCHMARK (responseDisplayNoCurve)->Name ("ResponseDisplay/frame/reference")->Unit (benchmark::kMicrosecond);
