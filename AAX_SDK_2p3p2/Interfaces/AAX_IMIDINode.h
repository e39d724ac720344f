#pragma once

// A MIDI node of the host. The plug-in neither takes nor makes MIDI, so only the name is needed.
class AAX_IMIDINode;
