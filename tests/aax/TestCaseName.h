#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <string>

// A parameterised case's readable name (its name member) as a test name: letters and digits, the rest '_'.
template <typename Case> std::string TestCaseName (const ::testing::TestParamInfo<Case>& parameter)
{
    std::string name = parameter.param.name;

    for (auto& character : name)
        if (!std::isalnum (static_cast<unsigned char> (character)))
            character = '_';

    return name;
}
