/*
 * Hides the listed panels while this one is active, then shows again only those it hid itself, so
 * a panel that was already off stays off.
 */
#include "engine/ui/UICovering.h"

void UICovering::Describe(Type<UICovering>& type) {
    type.Base<Component>().Required("covers", &UICovering::covers);
}

void UICovering::OnActivated() {
    for (const Ref<UIRect>& covered : covers)
        if (covered && covered->Self()->IsActiveSelf()) {
            covered->Self()->SetActive(false);
            hidden.push_back(covered);
        }
}

void UICovering::OnDeactivated() {
    // Empties the list first, so the next activation starts from none.
    for (const Ref<UIRect>& covered : std::exchange(hidden, {}))
        if (covered) covered->Self()->SetActive(true);
}
