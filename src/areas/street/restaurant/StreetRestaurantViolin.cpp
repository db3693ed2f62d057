/*
 * Ties a particle effect to the instrument's playing: it starts and stops in the same hooks as the
 * playing itself, each time after the base class has done its part.
 */
#include "areas/street/restaurant/StreetRestaurantViolin.h"

#include "content/items/effects/EffectController.h"

void StreetRestaurantViolin::Describe(Type<StreetRestaurantViolin>& type) {
    type.Base<ItemInstrument>().Required("particles", &StreetRestaurantViolin::particles);
}

void StreetRestaurantViolin::DoStartPlayingAction() {
    ItemInstrument::DoStartPlayingAction();
    particles->Play();
}

void StreetRestaurantViolin::DoStopPlayingAction() {
    ItemInstrument::DoStopPlayingAction();
    particles->Stop();
}
