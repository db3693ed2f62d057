/*
 * Plays the panel's entrance and exit with tweens and one routine. On the way in the panel grows
 * first, and its callback starts ShowIcons, which pops icons and badges in turn. On the way out
 * just the panel is scaled. Scale records what it tweens, so KillAnimator can stop it before the
 * next animation.
 */
#include "services/parents_center/cross_promotion/panel/CP3PanelAnimator.h"

#include "common/tweens/QZTweenTransform.h"

namespace Config = CP3PanelAnimationConfig;

void CP3PanelAnimator::Describe(Type<CP3PanelAnimator>& type) {
    type.Base<Component>();
}

void CP3PanelAnimator::Initialize() {
    KillAnimator();
}

void CP3PanelAnimator::Scale(Ref<Object> object, float target, float seconds, QZTweenEaseType ease,
                             Callback<> onFinished) {
    // Listed once, however often it is tweened.
    if (!Contains(tweenObjManagers, object)) tweenObjManagers.push_back(object);
    QZTweenTransform::QZScale(object, Vec3(target), seconds, ease, std::move(onFinished));
}

void CP3PanelAnimator::AnimateInPanel(Ref<Object> panelTransform, std::vector<Ref<CP3PanelIcon>> icons,
                                      Callback<> onComplete) {
    KillAnimator();
    // Holds copies of the icons and the callback, since it runs after AnimateInPanel has returned.
    const auto showIcons = [this, icons, onComplete] { StartRoutine(ShowIcons(icons, onComplete)); };
    Scale(panelTransform, 1, Config::PanelScaleUpDuration, Config::PanelScaleUpEaseType, {this, showIcons});
}

// Icons overlap, as the delays are shorter than the pops. With a badged icon and then a plain one,
// the pops start at 0.1 s, 0.15 s (badge) and 0.25 s, and `onComplete` comes at 0.55 s, or 0.85 s
// with the panel's growth.
Routine CP3PanelAnimator::ShowIcons(std::vector<Ref<CP3PanelIcon>> icons, Callback<> onComplete) {
    for (const Ref<CP3PanelIcon>& icon : icons) {
        co_await Seconds{Config::PanelDelayBetweenIcons};
        // Marked as its pop starts, so an exit that cuts in finds the icons that have appeared and
        // no others.
        icon->SetIconStateAsShowing();
        Scale(icon->Self(), 1, Config::PanelIconScaleUpDuration, Config::PanelIconScaleUpEaseType);
        if (!icon->UsesBadge()) continue;
        co_await Seconds{Config::PanelDelayToShowBadge};
        Scale(icon->BadgeTransform(), 1, Config::PanelIconBadgeScaleUpDuration, Config::PanelIconBadgeScaleUpEaseType);
    }
    // An empty list has no last icon to wait for and completes at once.
    if (!icons.empty())
        co_await Seconds{icons.back()->UsesBadge() ? Config::PanelIconBadgeScaleUpDuration
                                                   : Config::PanelIconScaleUpDuration};
    onComplete();
}

void CP3PanelAnimator::AnimateOutPanel(Ref<Object> panelTransform, std::vector<Ref<CP3PanelIcon>> icons,
                                       Callback<> onComplete) {
    KillAnimator();
    // The icons hang from the panel and shrink with it; their own scale is reset when they are
    // unloaded.
    for (const Ref<CP3PanelIcon>& icon : icons) icon->SetIconStateAsHidden();
    Scale(panelTransform, 0, Config::PanelScaleDownDuration, Config::PanelScaleDownEaseType, std::move(onComplete));
}

void CP3PanelAnimator::AnimateInstantly(Ref<Object> panelTransform, const std::vector<Ref<CP3PanelIcon>>& icons,
                                        bool animateIn) {
    KillAnimator();
    panelTransform->SetLocalScale(animateIn ? 1.f : 0.f);
    for (const Ref<CP3PanelIcon>& icon : icons) animateIn ? icon->ShowIconInstantly() : icon->HideIconInstantly();
}

void CP3PanelAnimator::KillAnimator() {
    StopAllRoutines();
    // The list is emptied as it is taken, so the next animation starts with a fresh one.
    for (const Ref<Object>& object : std::exchange(tweenObjManagers, {}))
        if (object) QZTweenTransform::StopAll(object);
}
