#pragma once

// Maps a parameter's real values to the host's normalised 0 to 1 and back.
template <typename T> class AAX_ITaperDelegate
{
public:
    virtual ~AAX_ITaperDelegate() = default;

    virtual AAX_ITaperDelegate* Clone() const = 0;
};
