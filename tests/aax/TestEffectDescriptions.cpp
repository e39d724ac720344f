/*
 * Defines the registration entry the library calls, passing it on to whatever the running test
 * installed.
 */
#include "TestEffectDescriptions.h"

#include "AAX_Init.h"

std::function<AAX_Result (AAX_ICollection*)> testEffectDescriptions;

AAX_Result GetEffectDescriptions (AAX_ICollection* collection)
{
    return testEffectDescriptions ? testEffectDescriptions (collection) : 0;
}
