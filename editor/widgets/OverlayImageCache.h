#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <vector>

// The cached image of a component that lies over others and is mostly transparent, such as a
// band column or a crossover spread over the whole spectrum plot. It is redrawn exactly when
// the framework's own image cache would be (any repaint of the component or of a child), but
// only the tiles holding ink are composited: an overlay covering the plot then costs what its
// lines, labels and buttons cover, not the plot's area, each time the spectrum beneath moves.
// At every display scale the window shows what the framework's cache would show there.
// Message thread only.
class OverlayImageCache : public juce::CachedComponentImage
{
public:
    static constexpr int tileSize = 8;

    explicit OverlayImageCache (juce::Component& componentToCache);

    // Gives the component a cache of this kind in place of setBufferedToImage's.
    static void attachTo (juce::Component& component);

    void paint (juce::Graphics& g) override;
    bool invalidateAll() override;
    bool invalidate (const juce::Rectangle<int>& area) override;
    void releaseResources() override;

    // The area composited, in the component's coordinates: the tiles holding ink and, at a
    // fractional display scale, the pixels around them that the resampled ink reaches.
    const juce::RectangleList<int>& getInkedArea() const { return inkedArea; }

private:
    // Rescans the tiles under the redrawn part of the image and rebuilds the inked area.
    void updateInk (const juce::RectangleList<int>& redrawn);

    // The image's area in the component's coordinates, as the composite transform maps it.
    juce::Rectangle<int> toComponentArea (juce::Rectangle<int> imageArea) const;

    juce::Component& owner;
    juce::Image image;
    float scale = 1.0f;
    // Whether each image pixel lands on one window pixel: at a whole display scale, since
    // components sit at whole positions. The pieces can then be blitted one by one without the
    // window seeing any difference.
    bool compositesWholePixels = true;
    juce::RectangleList<int> validArea;
    int tileColumns = 0, tileRows = 0;
    std::vector<bool> tileInked;
    juce::RectangleList<int> inkedArea;

    struct InkedPiece
    {
        juce::Image pixels;
        juce::Rectangle<int> imageArea;
        juce::Rectangle<int> area;
    };
    // Only where the composite is whole pixels.
    std::vector<InkedPiece> inkedPieces;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OverlayImageCache)
};
