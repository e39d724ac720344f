#include "editor/MultiAudioEditor_ResponseDisplay.h"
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
constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr double framesPerSecond = 30.0;

// Music-like input: noise with a falling spectrum, so both curves have shape.
void feedAnalysers (MultiAudioProcessor& processor)
{
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    juce::Random random (3);
    float lowPassed = 0.0f;
    for (int block = 0; block < 200; ++block)
    {
        for (int i = 0; i < blockSize; ++i)
        {
            lowPassed = 0.9f * lowPassed + 0.1f * (random.nextFloat() - 0.5f);
            buffer.setSample (0, i, lowPassed + 0.05f * (random.nextFloat() - 0.5f));
            buffer.setSample (1, i, buffer.getSample (0, i));
        }
        processor.processBlock (buffer, midi);
        juce::Thread::sleep (1);
    }
    juce::Thread::sleep (100);
}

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
