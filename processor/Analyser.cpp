/*
 * Runs spectrum analysis on its own thread. pushBlock, on the audio thread, sums channels into a
 * one-channel ring guarded by an AbstractFifo and signals an event. run repeats analyseNextFrame,
 * waiting up to 100 ms whenever less than a frame is queued. Each frame is windowed, transformed
 * and folded into a running average kept in row 0 of spectrumHistory under spectrumLock, which
 * buildSpectrumPath and getAverageMagnitude read from the editor's side.
 */
#include "Analyser.h"

namespace
{
juce::String makeThreadName()
{
    return "QELB-MULTI-Spectrum" + juce::String (juce::Time::currentTimeMillis() / 1000);
}

// Levels at or below -80 dB sit on the plot's bottom edge.
constexpr float floorDecibels = -80.0f;
constexpr int waitMilliseconds = 100;
constexpr int stopTimeoutMilliseconds = 1000;
} // namespace

template <typename Type> Analyser<Type>::Analyser() : juce::Thread (makeThreadName())
{
    spectrumHistory.clear();
}

template <typename Type> Analyser<Type>::~Analyser() = default;

template <typename Type> void Analyser<Type>::configure (int queueSize, float rate)
{
    const bool wasRunning = isThreadRunning();
    stopAnalysis();

    sampleRate = rate;
    // The ring holds at least one sample, even for a zero or negative queueSize.
    const int capacity = juce::jmax (1, queueSize);
    queueBuffer.setSize (1, capacity);
    // setTotalSize also resets the read and write positions, so queued samples are discarded.
    sampleQueue.setTotalSize (capacity);

    if (wasRunning)
        startAnalysis();
}

template <typename Type> void Analyser<Type>::pushBlock (const juce::AudioBuffer<Type>& buffer, int numChannels)
{
    const int numSamples = buffer.getNumSamples();
    numChannels = juce::jmin (numChannels, buffer.getNumChannels());
    // queueBuffer has no channels until configure. A block is dropped whole rather than split, so
    // the audio thread never waits for space.
    if (queueBuffer.getNumChannels() == 0 || numChannels <= 0 || numSamples == 0 ||
        sampleQueue.getFreeSpace() < numSamples)
        return;

    int start1, size1, start2, size2;
    // The write may wrap into two regions. Channel 0 is copied and the rest are added, so the
    // queue holds the sum, not the mean.
    sampleQueue.prepareToWrite (numSamples, start1, size1, start2, size2);
    if (size1 > 0)
    {
        queueBuffer.copyFrom (0, start1, buffer.getReadPointer (0), size1);
        for (int channel = 1; channel < numChannels; ++channel)
            queueBuffer.addFrom (0, start1, buffer.getReadPointer (channel), size1);
    }
    if (size2 > 0)
    {
        // The second region continues from offset size1 in the incoming block.
        queueBuffer.copyFrom (0, start2, buffer.getReadPointer (0, size1), size2);
        for (int channel = 1; channel < numChannels; ++channel)
            queueBuffer.addFrom (0, start2, buffer.getReadPointer (channel, size1), size2);
    }
    sampleQueue.finishedWrite (size1 + size2);
    dataEvent.signal();
}

template <typename Type> void Analyser<Type>::run()
{
    while (!threadShouldExit())
    {
        analyseNextFrame();
        // The thread waits only when short of a frame; with a frame or more ready it loops
        // straight on.
        if (sampleQueue.getNumReady() < fftSize)
            dataEvent.wait (waitMilliseconds);
    }
}

template <typename Type> bool Analyser<Type>::analyseNextFrame()
{
    if (sampleQueue.getNumReady() < fftSize)
        return false;

    fftData.clear();
    int start1, size1, start2, size2;
    sampleQueue.prepareToRead (fftSize, start1, size1, start2, size2);
    if (size1 > 0)
        fftData.copyFrom (0, 0, queueBuffer.getReadPointer (0, start1), size1);
    if (size2 > 0)
        fftData.copyFrom (0, size1, queueBuffer.getReadPointer (0, start2), size2);
    // Advancing by half a frame makes consecutive frames overlap by half.
    sampleQueue.finishedRead ((size1 + size2) / 2);

    window.multiplyWithWindowingTable (fftData.getWritePointer (0), static_cast<size_t> (fftSize));
    fft.performFrequencyOnlyForwardTransform (fftData.getWritePointer (0));

    const juce::ScopedLock lock (spectrumLock);
    // Row 0 keeps the sum of rows 1 to 4. The oldest frame in historySlot is subtracted, replaced
    // by the new frame scaled by 1/(512*4), and added back, so row 0 becomes the mean of the last
    // four frames.
    spectrumHistory.addFrom (0, 0, spectrumHistory.getReadPointer (historySlot), numBins, Type (-1));
    spectrumHistory.copyFrom (historySlot, 0, fftData.getReadPointer (0), numBins,
                              Type (1) / Type (numBins * historyLength));
    spectrumHistory.addFrom (0, 0, spectrumHistory.getReadPointer (historySlot), numBins);
    // The slot cycles 1, 2, 3, 4, 1: from 4, 4 % 4 + 1 gives 1, and row 0 is never overwritten.
    historySlot = historySlot % historyLength + 1;
    newData = true;
    return true;
}

template <typename Type>
void Analyser<Type>::buildSpectrumPath (juce::Path& path, juce::Rectangle<float> bounds, float lowestFrequency)
{
    path.clear();
    path.preallocateSpace (3 * numBins + 8);

    const float rate = sampleRate;
    const float left = bounds.getX();
    // Ten octaves span the width, starting at lowestFrequency. With 20 Hz, 1 kHz lies log2(50) ≈
    // 5.64 octaves in, 56% across.
    const float octaveWidth = bounds.getWidth() / 10.0f;
    const float lowestY = bounds.getBottom() + 1.0f;
    const float top = bounds.getY();

    const auto xForBin = [&] (int bin)
    {
        const float frequency = static_cast<float> (bin) * rate / static_cast<float> (fftSize);
        // Bin 0 (DC) goes to the left edge instead of taking the log of zero.
        const float octaves = frequency > 0.01f ? std::log (frequency / lowestFrequency) / std::log (2.0f) : 0.0f;
        return left + octaveWidth * octaves;
    };
    const auto yForLevel = [&] (Type level)
    {
        const float decibels = juce::Decibels::gainToDecibels (static_cast<float> (level), floorDecibels);
        // -80 dB maps one pixel below the bottom, 0 dB to the top, and -40 dB halfway between.
        return lowestY + (top - lowestY) * (decibels - floorDecibels) / -floorDecibels;
    };

    // The lock keeps the analysis thread from updating the average while the path is read.
    const juce::ScopedLock lock (spectrumLock);
    const auto* average = spectrumHistory.getReadPointer (0);
    juce::Path curve;
    curve.startNewSubPath (xForBin (0), yForLevel (average[0]));
    for (int bin = 0; bin < numBins; ++bin)
        curve.lineTo (xForBin (bin), yForLevel (average[bin]));
    path = curve.createPathWithRoundedCorners (20.0f);
}

template <typename Type> bool Analyser<Type>::takeNewDataFlag()
{
    // Reading and clearing in one step means a frame finished between the two is not lost.
    return newData.exchange (false);
}

template <typename Type> Type Analyser<Type>::getAverageMagnitude (int bin) const
{
    const juce::ScopedLock lock (spectrumLock);
    // Bins outside 0 to 511 read as 0.
    return juce::isPositiveAndBelow (bin, numBins) ? spectrumHistory.getSample (0, bin) : Type (0);
}

template <typename Type> void Analyser<Type>::startAnalysis()
{
    // JUCE 7 dropped the integer priorities; "background" is SCHED_IDLE on Linux and can starve.
    if (!isThreadRunning())
        startThread (juce::Thread::Priority::low);
}

template <typename Type> void Analyser<Type>::stopAnalysis()
{
    if (!isThreadRunning())
        return;
    signalThreadShouldExit();
    // Both waits are woken, notify for the thread's own wait and the event for run's, so the exit
    // flag is seen at once rather than after the 100 ms timeout.
    notify();
    dataEvent.signal();
    // The thread gets up to one second to finish before stopThread forces it.
    stopThread (stopTimeoutMilliseconds);
}

// The template's bodies live in this file, so only the float analyser is compiled.
template class Analyser<float>;
