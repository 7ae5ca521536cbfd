#include "engine/core/ref.h"

#include <stdexcept>
#include <vector>

namespace engine {
namespace {

// Slot 0 is what an empty Ref points to.
detail::Slot emptySlot{nullptr, 0};

// Outlives every launch, so that a Ref from an earlier one stays empty in the next.
struct Table {
  std::vector<detail::Slot> slots{emptySlot};
  std::vector<std::uint32_t> free;
};

Table& TheTable() {
  static auto* table = new Table;
  return *table;
}

}  // namespace

detail::Slot* detail::slots = &emptySlot;
ObjectId (*detail::redirect)(ObjectId) = nullptr;

ObjectId detail::ReserveId() {
  Table& table = TheTable();
  if (table.free.empty()) {
    table.free.push_back(table.slots.size());
    table.slots.push_back({nullptr, 1});
    slots = table.slots.data();
  }
  const std::uint32_t index = table.free.back();
  table.free.pop_back();
  return {index, slots[index].generation};
}

void detail::ThrowEmptyRef() { throw std::logic_error("a reference is empty, or its target has been destroyed"); }

Object::Object() : id_(detail::ReserveId()) { detail::slots[id_.index].object = this; }

Object::Object(const Object& original) : id_(detail::redirect ? detail::redirect(original.id_) : detail::ReserveId()) {
  detail::slots[id_.index].object = this;
}

Object::~Object() {
  detail::slots[id_.index] = {nullptr, id_.generation + 1};
  TheTable().free.push_back(id_.index);
}

}  // namespace engine
