#include "shell/ui/QZCustomGridLayoutGroup.h"

void QZCustomGridLayoutGroup::Describe(Type<QZCustomGridLayoutGroup>& type) {
    type.Base<UIGridLayout>();
}
