#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

namespace zarn::app {

// A file a run writes its output to, opened before the run so that a path that cannot take a
// file (a missing folder, a folder) fails at once, and closed with every write checked, so that
// a full disk is a failure too. Failures throw std::runtime_error naming what, the file and why.
class OutputFile {
public:
    // what: how messages name the file ("the event log").
    OutputFile(std::string what, std::filesystem::path path);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    void Write(std::string_view text);
    // Flushes and closes; a write that failed on the way fails here at the latest.
    void Close();

private:
    [[noreturn]] void Fail(int error) const;

    std::string _what;
    std::filesystem::path _path;
    std::FILE* _file = nullptr;
};

}  // namespace zarn::app
