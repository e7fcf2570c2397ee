/*
 * Builds error lines from the current place in the file and runs the work put off during a read,
 * first setting back the object path and fields saved with each piece so that its errors name
 * where it came from.
 */
#include "platform/scene/ReadContext.h"

namespace platform {

std::string ReadContext::FieldPath() const {
    std::string path;
    for (const std::string& f : fields_) {
        // An index joins without a dot: m_list, [2] and m_id give m_list[2].m_id.
        if (!path.empty() && f.front() != '[') path += '.';
        path += f;
    }
    return path;
}

void ReadContext::Error(std::string_view message) {
    std::string line = file_;
    if (!objectPath_.empty()) line += ": " + objectPath_;
    if (!fields_.empty()) line += ": " + FieldPath();
    line += ": ";
    line += message;
    errors_.push_back(std::move(line));
}

void ReadContext::Defer(Resolver resolver) {
    deferred_.push_back({objectPath_, fields_, std::move(resolver)});
}

void ReadContext::DeferCheck(Resolver check) {
    checks_.push_back({objectPath_, fields_, std::move(check)});
}

void ReadContext::RunPending(std::vector<Pending>& pending) {
    // Taken out first, since a resolver may call Defer and grow the member list during the loop.
    auto now = std::move(pending);
    pending.clear();
    for (Pending& p : now) {
        objectPath_ = p.objectPath;
        fields_ = p.fields;
        p.resolve(*this);
    }
}

void ReadContext::ResolveDeferred() {
    const std::string objectPath = objectPath_;
    const auto fields = fields_;
    // A resolver may defer again (a reference inside a resolved value): run until none is left.
    while (!deferred_.empty()) RunPending(deferred_);
    RunPending(checks_);
    objectPath_ = objectPath;
    fields_ = fields;
}

}  // namespace platform
