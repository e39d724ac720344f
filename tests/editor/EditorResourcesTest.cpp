/*
 * Checks the embedded typefaces and SVG drawings the editor loads, plus the recolouring helper, by
 * rendering them into ARGB images and probing bounds, alpha and pixel colours. render draws a
 * drawable at its own transform onto a transparent image and saves it with guitest::savePng, so
 * every probe reads only what the drawing put down. collectImages walks a drawable's component
 * tree to find embedded bitmaps. The typeface tests check family and style names and that the same
 * typeface object is handed out on each call.
 */
#include "GuiTestHelpers.h"

#include "editor/EditorResources.h"

namespace
{
// Renders a drawing (with its own transform) onto a transparent image of the given size.
juce::Image render (const juce::Drawable& drawable, int width, int height, const juce::String& name)
{
    // The final true clears the image, so untouched pixels keep alpha 0.
    juce::Image image (juce::Image::ARGB, width, height, true);
    {
        juce::Graphics g (image);
        // The drawable's own transform applies, so a scaled drawing needs an image sized to its
        // scaled bounds.
        drawable.draw (g, 1.0f);
    }
    guitest::savePng (image, name);
    return image;
}

// Depth-first search that includes the parent itself, since a drawable may be an image at any
// level.
void collectImages (const juce::Component& parent, juce::Array<const juce::DrawableImage*>& images)
{
    if (auto* image = dynamic_cast<const juce::DrawableImage*> (&parent))
        images.add (image);
    for (auto* child : parent.getChildren())
        collectImages (*child, images);
}

// The green the recolouring helper replaces and the grey it puts in its place.
const juce::Colour logoGreen{0xff7df97d};
const juce::Colour logoGrey{0xffa9b0b7};
} // namespace

TEST (EmbeddedTypefaces, LoadWithTheirFamilyNames)
{
    const auto roboto = EditorResources::getRobotoTypeface();
    const auto fontAwesome = EditorResources::getFontAwesomeTypeface();
    ASSERT_NE (roboto, nullptr);
    ASSERT_NE (fontAwesome, nullptr);
    EXPECT_EQ (roboto->getName(), "Roboto");
    EXPECT_EQ (roboto->getStyle(), "Regular");
    EXPECT_EQ (fontAwesome->getName(), "Font Awesome 5 Free");
    EXPECT_EQ (fontAwesome->getStyle(), "Solid");
    // A second call must return the same object, not a new typeface.
    EXPECT_EQ (EditorResources::getRobotoTypeface().get(), roboto.get()) << "typeface made once";
}

TEST (EmbeddedTypefaces, PowerGlyphHasAnOutline)
{
    juce::GlyphArrangement glyphs;
    // Lays out the single glyph at 100 px with its baseline at y 100, then turns it into one path.
    glyphs.addLineOfText (juce::Font (EditorResources::getFontAwesomeTypeface()).withHeight (100.0f),
                          juce::String::charToString (0xf011), 0.0f, 100.0f);
    juce::Path outline;
    glyphs.createPath (outline);
    const auto bounds = outline.getBounds();
    EXPECT_GT (bounds.getWidth(), 50.0f);
    EXPECT_GT (bounds.getHeight(), 50.0f);
    // A ring, open at the top, with a bar standing in the opening.
    const auto centre = bounds.getCentre();
    // Near the left edge at mid-height is solid ring, further in is the hollow centre, and near
    // the top middle is the bar.
    EXPECT_TRUE (outline.contains (bounds.getX() + 0.05f * bounds.getWidth(), centre.y));
    EXPECT_FALSE (outline.contains (bounds.getX() + 0.3f * bounds.getWidth(), centre.y));
    EXPECT_TRUE (outline.contains (centre.x, bounds.getY() + 0.1f * bounds.getHeight()));
}

TEST (EmbeddedDrawings, KnobBodyCarriesItsFaceAs312PixelPng)
{
    auto body = EditorResources::createDrawable (EditorResources::getKnobDetailSvg());
    ASSERT_NE (body, nullptr);
    juce::Array<const juce::DrawableImage*> images;
    collectImages (*body, images);
    // Exactly one bitmap in the whole drawing, at 312 x 312 pixels.
    ASSERT_EQ (images.size(), 1);
    EXPECT_EQ (images[0]->getImage().getWidth(), 312);
    EXPECT_EQ (images[0]->getImage().getHeight(), 312);
    // Placed over 74.88 x 74.88 units from (12.56, 12.56).
    const auto placed = images[0]->getDrawableBounds().transformedBy (images[0]->getTransform());
    EXPECT_NEAR (placed.getX(), 12.56f, 0.01f);
    EXPECT_NEAR (placed.getY(), 12.56f, 0.01f);
    EXPECT_NEAR (placed.getWidth(), 74.88f, 0.01f);
    EXPECT_NEAR (placed.getHeight(), 74.88f, 0.01f);
}

// The frame rectangles must stay unfilled: SVG's default black fill would show as a square
// and would be recoloured along with the drawing.
TEST (EmbeddedDrawings, DrawInTheirViewBoxWithoutAFilledFrame)
{
    struct Case
    {
        const char* name;
        juce::String svg;
        int width, height;
    };
    const Case cases[] = {
        {"knob", EditorResources::getKnobSvg(), 100, 100},
        {"knob-detail", EditorResources::getKnobDetailSvg(), 100, 100},
        {"logo", EditorResources::getLogoSvg(), 500, 340},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.name);
        auto drawable = EditorResources::createDrawable (c.svg);
        ASSERT_NE (drawable, nullptr);
        // The drawable's bounds must equal the view box exactly, which an unfilled frame rectangle
        // spanning it gives.
        EXPECT_EQ (drawable->getDrawableBounds(), juce::Rectangle<float> (0.0f, 0.0f, (float)c.width, (float)c.height));
        const auto image = render (*drawable, c.width, c.height, juce::String ("drawing-") + c.name);
        // Pixels one in from the top-left and bottom-right corners, where a filled frame would
        // show.
        EXPECT_EQ (image.getPixelAt (1, 1).getAlpha(), 0);
        EXPECT_EQ (image.getPixelAt (c.width - 2, c.height - 2).getAlpha(), 0);
    }
}

TEST (EmbeddedDrawings, KnobPointerIsAWhiteBarAboveTheCentre)
{
    auto pointer = EditorResources::createDrawable (EditorResources::getKnobSvg());
    ASSERT_NE (pointer, nullptr);
    const auto image = render (*pointer, 100, 100, "drawing-knob-pointer");
    // Solid white at (50, 24); transparent above it, below it and to its left, so the bar is
    // narrow and stops short of the centre.
    EXPECT_TRUE (guitest::pixelNear (image, 50, 24, juce::Colours::white, 0));
    EXPECT_EQ (image.getPixelAt (50, 10).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (50, 40).getAlpha(), 0);
    EXPECT_EQ (image.getPixelAt (42, 24).getAlpha(), 0);
}

TEST (EmbeddedDrawings, KnobBodyShowsDarkFaceOverItsShadow)
{
    auto body = EditorResources::createDrawable (EditorResources::getKnobDetailSvg());
    ASSERT_NE (body, nullptr);
    const auto image = render (*body, 100, 100, "drawing-knob-body");
    const auto centre = image.getPixelAt (50, 50);
    // A fully opaque, dark centre is the face.
    EXPECT_EQ (centre.getAlpha(), 255);
    EXPECT_LT (centre.getBrightness(), 0.35f);
    // The shadow falls to the lower right, beyond the #383838 ring (radius 38.75).
    const auto shadow = image.getPixelAt (50 + 32, 50 + 32);
    EXPECT_GT (shadow.getAlpha(), 40);
    // The shadow pixel is black at partial alpha; the mirrored upper-left point is empty.
    EXPECT_EQ (shadow.getRed(), 0);
    EXPECT_EQ (image.getPixelAt (50 - 32, 50 - 32).getAlpha(), 0);
}

TEST (EmbeddedDrawings, CachedCopyDrawsLikeAFreshParse)
{
    const auto svg = EditorResources::getKnobDetailSvg();
    auto fresh = juce::Drawable::createFromSVG (*juce::parseXML (svg));
    // This result is discarded; the call only makes the next one follow an earlier parse of the
    // same text.
    EditorResources::createDrawable (svg);
    auto cached = EditorResources::createDrawable (svg);
    ASSERT_NE (fresh, nullptr);
    ASSERT_NE (cached, nullptr);
    const auto expected = render (*fresh, 100, 100, "drawing-knob-body-fresh");
    const auto actual = render (*cached, 100, 100, "drawing-knob-body-cached");
    // ASSERT stops at the first differing pixel, printing its x and y.
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ (actual.getPixelAt (x, y).getARGB(), expected.getPixelAt (x, y).getARGB()) << x << ", " << y;
}

TEST (RecolouredDrawable, OnlyTheChosenColourChangesAndTheScaleApplies)
{
    // A green square, a red square and a green-stroked outline on a 40 x 20 view box.
    const juce::String svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20">
        <rect width="40" height="20" style="fill:none"/>
        <rect x="2" y="2" width="8" height="8" style="fill:#7df97d"/>
        <rect x="14" y="2" width="8" height="8" style="fill:#ff0000"/>
        <rect x="27" y="3" width="10" height="10" style="fill:#0000ff;stroke:#7df97d;stroke-width:2"/></svg>)";
    // Scale 2 on a 40 x 20 view box gives 80 x 40 bounds.
    auto drawable = createRecolouredDrawable (svg, logoGreen, logoGrey, 2.0f);
    ASSERT_NE (drawable, nullptr);
    EXPECT_EQ (drawable->getDrawableBounds().transformedBy (drawable->getTransform()),
               juce::Rectangle<float> (0.0f, 0.0f, 80.0f, 40.0f));

    const auto image = render (*drawable, 80, 40, "recoloured-fixture");
    EXPECT_TRUE (guitest::pixelNear (image, 12, 12, logoGrey, 0)); // green fill, centre (6, 6) x 2
    // The red square at 14 to 22 becomes 28 to 44, so (36, 12) is its scaled centre and stays red.
    EXPECT_TRUE (guitest::pixelNear (image, 36, 12, juce::Colour (0xffff0000), 0));
    // The stroke on x 27 is 2 wide, covering 26 to 28, which scales to 52 to 56.
    EXPECT_TRUE (guitest::pixelNear (image, 54, 16, logoGrey, 0)); // green stroke on the left edge
    // (64, 16) halves to (32, 8), inside the blue fill, which must stay blue.
    EXPECT_TRUE (guitest::pixelNear (image, 64, 16, juce::Colour (0xff0000ff), 0));
    EXPECT_EQ (image.getPixelAt (22, 12).getAlpha(), 0); // beyond the scaled square
    EXPECT_EQ (image.getPixelAt (2, 30).getAlpha(), 0);  // the frame stays empty
}

TEST (RecolouredDrawable, LogoTurnsGreyAtOneAndAHalfTimesItsSize)
{
    auto logo = createRecolouredDrawable (EditorResources::getLogoSvg(), logoGreen, logoGrey, 1.5f);
    ASSERT_NE (logo, nullptr);
    // Scale 1.5 on the 500 x 340 logo gives 750 x 510.
    EXPECT_EQ (logo->getDrawableBounds().transformedBy (logo->getTransform()),
               juce::Rectangle<float> (0.0f, 0.0f, 750.0f, 510.0f));
    const auto image = render (*logo, 750, 510, "logo-recoloured");
    int grey = 0, green = 0;
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
        {
            const auto pixel = image.getPixelAt (x, y);
            // Counts fully opaque pixels in exactly the target grey, and any mostly opaque pixel
            // whose green beats its red by more than 20.
            if (pixel.getAlpha() == 255 && pixel.getARGB() == logoGrey.getARGB())
                ++grey;
            if (pixel.getAlpha() >= 128 && pixel.getGreen() > pixel.getRed() + 20)
                ++green;
        }
    EXPECT_GT (grey, 5000);
    EXPECT_EQ (green, 0) << "every part of the logo uses the recoloured green";
}

TEST (RecolouredDrawable, TextThatIsNoSvgGivesAnEmptyDrawing)
{
    // An empty string, text that is not XML and XML that is not SVG.
    for (const auto& text : {juce::String(), juce::String ("not xml"), juce::String ("<html/>")})
    {
        auto drawable = createRecolouredDrawable (text, logoGreen, logoGrey, 1.5f);
        // Each still gives a drawing, just one with empty bounds.
        ASSERT_NE (drawable, nullptr) << text;
        EXPECT_TRUE (drawable->getDrawableBounds().isEmpty()) << text;
    }
}
