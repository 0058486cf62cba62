#pragma once

// Sets or removes one environment variable for the test's lifetime and restores it afterwards. TZ changes are
// announced to the C library at once.
//
// Adding or removing a variable can move or shift the environment's array under a thread reading it;
// replacing the value of one that exists swaps one pointer, and the C library keeps the old text. In a Qt
// program every change takes Qt's environment lock, which Qt's own readers (Qt Test's watchdog, its time zone
// and locale code) take too; the code under test's threads start after the scope opens and end before it
// closes. A program without Qt adds or removes a variable only while the test runs alone on its thread, which
// is checked; ctest starts those programs with TZ set, so a test's zone only replaces it.

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>

#ifdef QT_CORE_LIB
#include <QByteArray>
#include <QtGlobal>
#else
#include <cstdio>
#endif

namespace aerlo::testing {

class ScopedEnvironment {
public:
    ScopedEnvironment(std::string name, const std::string& value) : name_(std::move(name)) { change(value); }
    // The variable unset for the scope.
    static ScopedEnvironment unset(std::string name) { return ScopedEnvironment(std::move(name), std::nullopt); }
    ~ScopedEnvironment() { assign(previous_); }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    ScopedEnvironment(std::string name, std::nullopt_t) : name_(std::move(name)) { change(std::nullopt); }
    void change(const std::optional<std::string>& value) {
        if (const char* old = std::getenv(name_.c_str())) previous_ = old;
        assign(value);
    }
    void assign(const std::optional<std::string>& value) const {
#ifdef QT_CORE_LIB
        if (value) qputenv(name_.c_str(), QByteArray::fromStdString(*value));
        else qunsetenv(name_.c_str());
#else
        if (!value || !std::getenv(name_.c_str())) requireOneThread();
        if (value) ::setenv(name_.c_str(), value->c_str(), 1);
        else ::unsetenv(name_.c_str());
#endif
        ::tzset();
    }

#ifndef QT_CORE_LIB
    void requireOneThread() const {
        std::error_code error;
        const auto threads = std::distance(std::filesystem::directory_iterator("/proc/self/task", error),
                                           std::filesystem::directory_iterator());
        if (!error && threads == 1) return;
        std::fprintf(stderr, "ScopedEnvironment: %s changed while another thread runs\n", name_.c_str());
        std::abort();
    }
#endif

    std::string name_;
    std::optional<std::string> previous_;
};

} // namespace aerlo::testing
