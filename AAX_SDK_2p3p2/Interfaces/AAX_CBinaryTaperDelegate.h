#pragma once

#include "AAX_ITaperDelegate.h"

// A taper with two states: off below the middle of the range, on from it.
template <typename T> class AAX_CBinaryTaperDelegate : public AAX_ITaperDelegate<T>
{
public:
    AAX_CBinaryTaperDelegate* Clone() const override { return new AAX_CBinaryTaperDelegate (*this); }
};
