#include "Classes/menu/MenuContainer.hpp"

void MenuContainer::push(std::uint32_t /*id*/) {
}

std::uint32_t MenuContainer::pop() {
    return 0;
}

bool MenuContainer::isEmpty() {
    return true;
}

void MenuContainer::reset() {
}

std::vector<std::uint32_t> MenuContainer::all() {
    return {};
}
