/*
 * Passes a component's calls on to its object and stage, so object_ must be set before any of
 * them.
 */
#include "stage/component.hpp"

#include "stage/stage.hpp"

namespace bingo {

Stage& Component::stage() const {
    return object_->stage();
}

bool Component::running() const {
    return enabled && object_->activeInTree();
}

void Component::start(Task task) {
    stage().startTask(*this, std::move(task));
}

void Component::stopAllTasks() {
    stage().stopTasks(*this);
}

}  // namespace bingo
