#include "services/analytics/privacy/QZAnalyticsLoadingCircle.h"

#include "engine/ui/UIGraphics.h"

void QZAnalyticsLoadingCircle::Describe(Type<QZAnalyticsLoadingCircle>& type) {
    type.Base<Component>()
        .Optional("framerate", &QZAnalyticsLoadingCircle::framerate)
        .Optional("color", &QZAnalyticsLoadingCircle::color)
        .Required("images", &QZAnalyticsLoadingCircle::images);
}

void QZAnalyticsLoadingCircle::OnActivated() {
    spinning.Cancel();
    spinning = StartRoutine(Spin());
}

void QZAnalyticsLoadingCircle::OnDeactivated() {
    spinning.Cancel();
}

void QZAnalyticsLoadingCircle::Dispose() {
    spinning.Cancel();
}

void QZAnalyticsLoadingCircle::Step() {
    if (images.empty()) return;
    std::vector<float> alphas;
    for (const Ref<UIImage>& image : images) alphas.push_back(image->GetColor().a);
    std::ranges::rotate(alphas, alphas.end() - 1);
    for (size_t index = 0; index < images.size(); ++index) images[index]->SetColor(color.WithAlpha(alphas[index]));
}

Routine QZAnalyticsLoadingCircle::Spin() {
    while (true) {
        co_await Seconds{framerate};
        Step();
    }
}
