/*
 * Holds the chips' state in state_ and copies it to the shown properties through show(), which has
 * to follow each change. The stake comes either from the wallet rule in ChipRules or, once openAll
 * has been called, straight from the chosen chip's value.
 */
#include "games/cardrooms/room/ChipRack.h"

#include "core/Configuration.h"
#include "engine/Log.h"
#include "engine/Numbers.h"

ChipRack::ChipRack(QList<int> values) : values_(std::move(values)) {
    state_.enabled = QList<bool>(values_.size(), false);
    show(state_);
}

QVariantList ChipRack::valueList() const {
    QVariantList list;
    for (const int value : values_)
        list += value;
    return list;
}

void ChipRack::choose(int index) {
    if (index < 0 || index >= values_.size() || !state_.enabled.value(index))
        return;
    Log::info("Particle num " + QString::number(index));
    state_.selected = index;
    if (openAll_) {
        state_.betAmount = QString::number(values_[index]);
    } else {
        // A live chip got past the check above, so the rule runs as open; it may still move the
        // choice if the wallet has shrunk.
        state_ = ChipRules::apply(values_, parseNumber(Configuration::GetWallet()), true, state_);
    }
    show(state_);
    emit chosen(index);
}

void ChipRack::UpdateButtonInteractability(bool open) {
    const auto wallet = parseNumber(Configuration::GetWallet());
    if (!wallet)
        Log::warning("Invalid wallet amount.");
    state_ = ChipRules::apply(values_, wallet, open, state_);
    show(state_);
}

// The flag stays set even when open is false, so later choices skip the wallet. A selection
// outside the list stakes 0.
void ChipRack::openAll(bool open) {
    openAll_ = true;
    state_.enabled = QList<bool>(values_.size(), open);
    state_.betAmount = QString::number(values_.value(state_.selected, 0));
    show(state_);
}

bool ChipRack::anyLive() const {
    return state_.enabled.contains(true);
}

void ChipRack::show(const ChipState& state) {
    QVariantList list;
    for (const bool live : state.enabled)
        list += live;
    enabled = list;
    selected = state.selected;
    betamount = state.betAmount;
    live = state.enabled.contains(true);
}
