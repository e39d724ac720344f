#include "OverlayImageCache.h"

#include <cmath>

namespace
{
// Whether an image of this size, drawn over a component of that size at the given display
// scale, puts each of its pixels onto exactly one pixel of the window.
bool isWholePixelComposite (juce::Rectangle<int> imageBounds, juce::Rectangle<int> componentBounds, float scale)
{
    const auto wholeScale = std::round (scale);
    return wholeScale >= 1.0f && std::abs (scale - wholeScale) < 1.0e-4f &&
           imageBounds.getWidth() == componentBounds.getWidth() * static_cast<int> (wholeScale) &&
           imageBounds.getHeight() == componentBounds.getHeight() * static_cast<int> (wholeScale);
}
} // namespace

OverlayImageCache::OverlayImageCache (juce::Component& componentToCache) : owner (componentToCache) {}

void OverlayImageCache::attachTo (juce::Component& component)
{
    component.setCachedComponentImage (new OverlayImageCache (component));
}

void OverlayImageCache::paint (juce::Graphics& g)
{
    const auto paintScale = g.getInternalContext().getPhysicalPixelScaleFactor();
    const auto bounds = owner.getLocalBounds();
    const auto imageBounds = (bounds.toFloat() * paintScale).getSmallestIntegerContainer();

    if (image.isNull() || image.getBounds() != imageBounds.withZeroOrigin() || paintScale != scale)
    {
        scale = paintScale;
        image = juce::Image (juce::Image::ARGB, std::max (1, imageBounds.getWidth()),
                             std::max (1, imageBounds.getHeight()), true);
        compositesWholePixels = isWholePixelComposite (image.getBounds(), bounds, scale);
        tileColumns = (image.getWidth() + tileSize - 1) / tileSize;
        tileRows = (image.getHeight() + tileSize - 1) / tileSize;
        tileInked.assign (static_cast<size_t> (tileColumns * tileRows), false);
        inkedArea.clear();
        inkedPieces.clear();
        validArea.clear();
    }

    if (!validArea.containsRectangle (bounds))
    {
        juce::RectangleList<int> redrawn (bounds);
        redrawn.subtract (validArea);
        {
            juce::Graphics imageGraphics (image);
            auto& context = imageGraphics.getInternalContext();
            context.addTransform (juce::AffineTransform::scale (scale));
            for (const auto& valid : validArea)
                context.excludeClipRectangle (valid);
            context.setFill (juce::Colours::transparentBlack);
            context.fillRect (bounds, true);
            context.setFill (juce::Colours::black);
            owner.paintEntireComponent (imageGraphics, true);
        }
        validArea = bounds;
        updateInk (redrawn);
    }

    // Outside the inked area every pixel is fully transparent, so leaving it out changes nothing.
    const auto toComponent =
        juce::AffineTransform::scale (static_cast<float> (bounds.getWidth()) / static_cast<float> (image.getWidth()),
                                      static_cast<float> (bounds.getHeight()) / static_cast<float> (image.getHeight()));
    g.setColour (juce::Colours::black.withAlpha (owner.getAlpha()));
    if (compositesWholePixels)
    {
        // Each inked piece is a small image of its own: a blit of the whole image, however
        // clipped, makes the renderer walk an edge table of the whole image.
        for (const auto& piece : inkedPieces)
            if (g.clipRegionIntersects (piece.area))
                g.drawImageTransformed (piece.pixels,
                                        juce::AffineTransform::translation (piece.imageArea.getPosition().toFloat())
                                            .followedBy (toComponent),
                                        false);
        return;
    }

    // A resampled piece would blend only its own pixels and be cut at its own edges, seaming
    // and shifting lines. The whole image goes through the framework's own transform instead,
    // clipped to the inked area: the renderer maps that clip out to whole window pixels, and
    // each one inside gets what the framework's cache gives it (the renderer interpolates a span
    // from its first pixel, so where the clip starts a span elsewhere, a step's rounding apart).
    const juce::Graphics::ScopedSaveState savedState (g);
    if (g.reduceClipRegion (inkedArea))
        g.drawImageTransformed (image, toComponent, false);
}

juce::Rectangle<int> OverlayImageCache::toComponentArea (juce::Rectangle<int> imageArea) const
{
    const juce::Point<float> toComponent (static_cast<float> (owner.getWidth()) / static_cast<float> (image.getWidth()),
                                          static_cast<float> (owner.getHeight()) /
                                              static_cast<float> (image.getHeight()));
    return (imageArea.toFloat() * toComponent).getSmallestIntegerContainer();
}

void OverlayImageCache::updateInk (const juce::RectangleList<int>& redrawn)
{
    const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
    const auto imageArea = image.getBounds();

    for (const auto& area : redrawn)
    {
        const auto inImage = (area.toFloat() * scale).getSmallestIntegerContainer().getIntersection (imageArea);
        if (inImage.isEmpty())
            continue;
        for (int row = inImage.getY() / tileSize; row <= (inImage.getBottom() - 1) / tileSize; ++row)
            for (int column = inImage.getX() / tileSize; column <= (inImage.getRight() - 1) / tileSize; ++column)
            {
                const auto tile = juce::Rectangle<int> (column * tileSize, row * tileSize, tileSize, tileSize)
                                      .getIntersection (imageArea);
                bool inked = false;
                for (int y = tile.getY(); y < tile.getBottom() && !inked; ++y)
                {
                    // A premultiplied pixel that adds nothing is all zeros, colour and alpha alike.
                    const auto* line = reinterpret_cast<const juce::uint32*> (pixels.getPixelPointer (tile.getX(), y));
                    for (int x = 0; x < tile.getWidth() && !inked; ++x)
                        inked = line[x] != 0;
                }
                tileInked[static_cast<size_t> (row * tileColumns + column)] = inked;
            }
    }

    // Runs of inked tiles along each row of tiles, merged where they line up with the row above.
    juce::RectangleList<int> inkedInImage;
    for (int row = 0; row < tileRows; ++row)
        for (int column = 0; column < tileColumns;)
        {
            if (!tileInked[static_cast<size_t> (row * tileColumns + column)])
            {
                ++column;
                continue;
            }
            const auto first = column;
            while (column < tileColumns && tileInked[static_cast<size_t> (row * tileColumns + column)])
                ++column;
            inkedInImage.add (
                juce::Rectangle<int> (first * tileSize, row * tileSize, (column - first) * tileSize, tileSize)
                    .getIntersection (imageArea));
        }
    inkedInImage.consolidate();

    inkedArea.clear();
    inkedPieces.clear();
    for (const auto& piece : inkedInImage)
    {
        if (compositesWholePixels)
        {
            const auto area = toComponentArea (piece);
            inkedArea.add (area);
            // A view of the cache's own pixels, so redrawing the image needs no new pieces.
            inkedPieces.push_back ({image.getClippedImage (piece), piece, area});
        }
        else
        {
            // A resampled window pixel blends the image pixels on each side of it, so the one
            // beyond the ink's last pixel still takes some of the ink.
            inkedArea.add (toComponentArea (piece.expanded (1)));
        }
    }
    inkedArea.clipTo (owner.getLocalBounds());
    inkedArea.consolidate();
}

bool OverlayImageCache::invalidateAll()
{
    validArea.clear();
    return true;
}

bool OverlayImageCache::invalidate (const juce::Rectangle<int>& area)
{
    validArea.subtract (area);
    return true;
}

void OverlayImageCache::releaseResources()
{
    inkedPieces.clear();
    inkedArea.clear();
    image = juce::Image();
}
