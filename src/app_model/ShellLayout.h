#pragma once
#include <algorithm>

namespace lumadi {

// Where an inner box starts so that it sits centred in an outer one, never
// before the outer's start: max(0, outer/2 - inner/2), halves truncated.
inline int CenteredOffset(int outer, int inner) { return std::max(0, outer / 2 - inner / 2); }

// The story the previous/next buttons move to among `count` nodes in tree
// order. With no selection the first node is selected first and the step is
// taken from there. -1 when there are no nodes.
inline int StoryStep(int selected, int count, bool forward) {
  if (count <= 0) return -1;
  if (selected < 0 || selected >= count) selected = 0;
  if (forward) return selected + 1 < count ? selected + 1 : 0;
  return selected > 0 ? selected - 1 : count - 1;
}

}  // namespace lumadi
