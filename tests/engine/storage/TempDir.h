/*
 * Names the folder after the process id and the running test, so that test processes running side
 * by side do not share one.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

/// A fresh folder under the system's temporary folder for one test, removed afterwards.
class TempDir {
public:
    TempDir() {
        // Null outside a running test, so a TempDir can only be made within one.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("tidewick-store-") + std::to_string(getpid()) + "-" +
                           info->test_suite_name() + "-" + info->name();
        // Parameterised tests have slashes in their names, which would make nested folders.
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        path_ = std::filesystem::temp_directory_path() / name;
        // Clears what a killed run with the same process id may have left.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        // With an error code a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};
