/*
 * Links each component to its owner. The constructor appends it to the owner's list; the
 * destructor frees owned components from the last back, then leaves its own owner's list.
 */
#include "platform/controls/component.h"

#include <algorithm>

#include "platform/controls/reader.h"

namespace lcl {

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_ != nullptr) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  while (!components_.empty()) {
    TComponent* last = components_.back();
    // Clearing owner_ and popping the entry first keeps the child's destructor from searching this
    // list for itself.
    last->owner_ = nullptr;
    components_.pop_back();
    delete last;
  }
  if (owner_ != nullptr) owner_->RemoveComponent(this);
}

TComponent* TComponent::FindComponent(const std::string& name) const {
  for (TComponent* c : components_)
    if (c->name_ == name) return c;
  return nullptr;
}

void TComponent::ReadProperty(const std::string& name, const TStreamValue&, TReader& reader) {
  reader.Fail("unknown property \"" + name + "\"");
}

void TComponent::RemoveComponent(TComponent* component) {
  std::erase(components_, component);
}

}  // namespace lcl
