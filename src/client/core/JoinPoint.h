#pragma once

#include <algorithm>
#include <vector>

namespace GameClient {

/// A place where the features take part in the work of the core, each step at its place in a fixed order
/// that the core does not know: the login reply, the sync chain. A step is any owned callback, or a
/// struct around one that says with `explicit operator bool` whether its owner is still there.
///
///     network.LoginReaders.Add(LoginPlace, {this, [this](const LoginReply& login) { … }});
///
/// Steps of one place keep the order in which they were added. Steps whose owner has ended drop out.
template <class Step>
class JoinPoint {
public:
    void Add(int place, Step step) {
        std::erase_if(_steps, [](const Entry& entry) { return !entry.step; });
        const auto after = std::ranges::upper_bound(_steps, place, {}, &Entry::place);
        _steps.insert(after, Entry{place, std::move(step)});
    }

    /// A copy, so that steps may be added while these run.
    std::vector<Step> InOrder() const {
        std::vector<Step> steps;
        for (const Entry& entry : _steps)
            if (entry.step)
                steps.push_back(entry.step);
        return steps;
    }

private:
    struct Entry {
        int place;
        Step step;
    };
    std::vector<Entry> _steps;
};

} // namespace GameClient
