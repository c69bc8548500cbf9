/*
 * Flattens a UI tree into a bottom-to-top draw list. A depth-first walk passes the current panel
 * and clip down by value, so siblings cannot affect each other, and records an entry for each
 * live, enabled widget. A sort then ranks the entries.
 */
#include "engine/ui/UIDrawOrder.h"

#include <algorithm>

#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIWidget.h"

namespace engine {
namespace {

struct Entry {
  UIDrawItem item;
  int panelDepth;
  int panelOrder;
  int index;
};

struct Walker {
  UIRoot& root;
  std::vector<Entry> out;
  std::vector<UIPanel*> panels;  // order of first appearance

  int PanelOrder(UIPanel* p) {
    auto it = std::find(panels.begin(), panels.end(), p);
    if (it != panels.end()) return static_cast<int>(it - panels.begin());
    panels.push_back(p);
    return static_cast<int>(panels.size()) - 1;
  }

  void Visit(GameObject& obj, UIPanel* panel, Bounds2D clip, bool clipped) {
    if (!obj.activeSelf()) return;
    if (auto* p = obj.GetComponent<UIPanel>(); p && p->enabled()) {
      panel = p;
      if (p->clipping != UIClipping::None) {
        // A nested clip can only shrink: x 50..200 inside x 0..100 leaves 50..100.
        clip = clipped ? UIBounds::Intersect(clip, p->referenceClipRect()) : p->referenceClipRect();
        clipped = true;
      }
      // Registered on entry, so a panel ranks before an equally deep one nested in it, even if the
      // nested one holds the first widget visited.
      PanelOrder(p);
    }
    for (auto& c : obj.components())
      if (auto* w = ComponentCast::To<UIWidget>(c.get()); w && w->alive() && w->enabled()) {
        // Widgets without a panel get depth 0 and order 0, below the panels of depth 0, whose
        // orders start at 1.
        Entry e{{w, panel, clip, clipped},
                panel ? panel->depth : 0,
                panel ? PanelOrder(panel) + 1 : 0,
                static_cast<int>(out.size())};
        out.push_back(e);
      }
    for (Transform* ch : obj.transform().children()) Visit(ch->gameObject(), panel, clip, clipped);
  }
};

}  // namespace

std::vector<UIDrawItem> UIDrawOrder::Collect(UIRoot& root) {
  Walker w{root, {}, {}};
  // Visit tests only activeSelf, so inactive ancestors of the root have to be caught here.
  if (!root.gameObject().activeInHierarchy()) return {};
  Bounds2D all = UIBounds::Everything();
  w.Visit(root.gameObject(), nullptr, all, false);
  std::stable_sort(w.out.begin(), w.out.end(), [](const Entry& a, const Entry& b) {
    if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
    if (a.panelOrder != b.panelOrder) return a.panelOrder < b.panelOrder;
    if (a.item.widget->depth != b.item.widget->depth) return a.item.widget->depth < b.item.widget->depth;
    return a.index < b.index;
  });
  std::vector<UIDrawItem> items;
  items.reserve(w.out.size());
  for (auto& e : w.out) items.push_back(e.item);
  return items;
}

}  // namespace engine
