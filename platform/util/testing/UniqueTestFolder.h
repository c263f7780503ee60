#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

// A temporary folder of the running test alone: ctest runs the tests of one
// program side by side, and a folder named only after the suite would be
// removed by one test while another still uses it.
inline std::filesystem::path UniqueTestFolder(const std::string& prefix)
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = prefix + "-" + std::to_string(::getpid());
    if (test)
        name += std::string("-") + test->test_suite_name() + "-" + test->name();
    return std::filesystem::temp_directory_path() / name;
}
