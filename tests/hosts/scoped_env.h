#pragma once
// Sets or clears an environment variable for one test and puts it back afterwards.

#include <cstdlib>
#include <optional>
#include <string>

namespace lark::test {

// setenv and unsetenv, also where the C library has only _putenv_s.
inline void SetEnvironment(const std::string& name, const std::string& value) {
#ifdef _WIN32
    _putenv_s(name.c_str(), value.c_str());
#else
    setenv(name.c_str(), value.c_str(), 1);
#endif
}

// Windows cannot hold an empty variable: setting it to "" removes it there.
inline void ClearEnvironment(const std::string& name) {
#ifdef _WIN32
    _putenv_s(name.c_str(), "");
#else
    unsetenv(name.c_str());
#endif
}

class ScopedEnv {
  public:
    // nullopt clears the variable.
    ScopedEnv(std::string name, const std::optional<std::string>& value) : name_(std::move(name)) {
        if (const char* old = std::getenv(name_.c_str())) {
            old_ = old;
        }
        if (value) {
            SetEnvironment(name_, *value);
        } else {
            ClearEnvironment(name_);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            SetEnvironment(name_, *old_);
        } else {
            ClearEnvironment(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    std::string name_;
    std::optional<std::string> old_;
};

}  // namespace lark::test
