#pragma once
// The radio group RaGrCards holds the set sizes 2 to 7 as its items 0 to 5, in order.
namespace view {

inline constexpr int smallestSetSize = 2;
inline constexpr int largestSetSize = 7;
// Against the computer the menu holds pairs only.
inline constexpr int computerSetSize = 2;

constexpr int setSizeOfCardsItem(int itemIndex) { return itemIndex + smallestSetSize; }
constexpr int cardsItemOfSetSize(int cardsPerSet) { return cardsPerSet - smallestSetSize; }

}  // namespace view
