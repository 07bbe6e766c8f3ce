// An array of plain items kept in blocks of fixed size.
//
// A grid column's storage grows a row at a time while a statement streams
// in. One contiguous buffer would copy everything it holds on each doubling
// and, while it copies, need room for the old and the new buffer at once.
// Here only the last block grows (doubling from a few items up to the block
// size) and a full last block is followed by a new one, so growing copies at
// most one block and the array never needs room for a second copy of itself.
// An item never straddles two blocks: Data(index) gives the rest of the
// block from that index on.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

template <typename T, size_t BlockItemsLog2>
class TNxBlockArray {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  static constexpr size_t kBlockItems = size_t{1} << BlockItemsLog2;

  size_t Size() const { return size_; }

  T& operator[](size_t index) { return *Data(index); }
  const T& operator[](size_t index) const { return *Data(index); }
  // The item at index and the ones after it in the same block.
  T* Data(size_t index) { return blocks_[index >> BlockItemsLog2].get() + (index & kMask); }
  const T* Data(size_t index) const {
    return blocks_[index >> BlockItemsLog2].get() + (index & kMask);
  }

  // Growing sets the new items to zero; when room for them cannot be had
  // the array keeps its items and size. Shrinking never fails and gives
  // back the blocks no longer used.
  void Resize(size_t count) {
    if (count <= size_) {
      DropBlocksPast(count);
      size_ = count;
      return;
    }
    if (count == size_ + 1 && count <= Capacity()) {  // a row at a time, as a load adds them
      (*this)[size_++] = T{};
      return;
    }
    const size_t first = size_;
    Grow(count);
    for (size_t i = first; i < count;) {
      const size_t run = std::min(count - i, kBlockItems - (i & kMask));
      std::fill_n(Data(i), run, T{});
      i += run;
    }
  }

  // Grows to count items and leaves the new ones unset, for a caller that
  // writes them at once; fails as Resize does.
  void Grow(size_t count) {
    if (count > Capacity()) Reserve(count);
    size_ = count;
  }

  void Clear() {
    std::vector<std::unique_ptr<T[]>>().swap(blocks_);
    size_ = 0;
    lastCapacity_ = 0;
  }

  // Trims the last block to its items when at least half of it lies idle.
  // A block that cannot be had for the copy leaves the array as it was.
  void ShrinkToFit() {
    DropBlocksPast(size_);
    if (blocks_.empty()) return;
    const size_t used = UsedInLastBlock();
    if (used > lastCapacity_ / 2) return;
    std::unique_ptr<T[]> smaller(new (std::nothrow) T[used]);
    if (!smaller) return;
    std::memcpy(static_cast<void*>(smaller.get()), blocks_.back().get(), used * sizeof(T));
    blocks_.back() = std::move(smaller);
    lastCapacity_ = used;
  }

 private:
  static constexpr size_t kMask = kBlockItems - 1;
  static constexpr size_t kFirstItems = std::min<size_t>(16, kBlockItems);

  size_t UsedInLastBlock() const { return size_ - ((blocks_.size() - 1) << BlockItemsLog2); }

  // Frees the blocks that hold none of the first count items.
  void DropBlocksPast(size_t count) {
    const size_t blocks = (count + kMask) >> BlockItemsLog2;
    if (blocks >= blocks_.size()) return;
    blocks_.resize(blocks);
    lastCapacity_ = blocks == 0 ? 0 : kBlockItems;
  }

  size_t Capacity() const {
    return blocks_.empty() ? 0 : ((blocks_.size() - 1) << BlockItemsLog2) + lastCapacity_;
  }

  void Reserve(size_t count) {
    while (Capacity() < count) {
      if (blocks_.empty() || lastCapacity_ == kBlockItems) {
        const size_t wanted = count - (blocks_.size() << BlockItemsLog2);
        const size_t room = std::min(kBlockItems, std::max(kFirstItems, std::bit_ceil(wanted)));
        blocks_.reserve(blocks_.size() + 1);
        blocks_.emplace_back(new T[room]);
        lastCapacity_ = room;
      } else {
        const size_t wanted = count - ((blocks_.size() - 1) << BlockItemsLog2);
        const size_t room =
            std::min(kBlockItems, std::max(2 * lastCapacity_, std::bit_ceil(wanted)));
        std::unique_ptr<T[]> larger(new T[room]);
        const size_t base = (blocks_.size() - 1) << BlockItemsLog2;
        const size_t used = size_ > base ? size_ - base : 0;
        std::memcpy(static_cast<void*>(larger.get()), blocks_.back().get(), used * sizeof(T));
        blocks_.back() = std::move(larger);
        lastCapacity_ = room;
      }
    }
  }

  std::vector<std::unique_ptr<T[]>> blocks_;
  size_t size_ = 0;
  // The room of the last block; every other block holds kBlockItems.
  size_t lastCapacity_ = 0;
};
