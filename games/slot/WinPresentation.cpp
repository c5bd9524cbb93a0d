/*
 * Keeps the state that the screen draws for wins: LinesController one row per pay line, WinBoard
 * parallel lists with one entry per window cell. Line burns run as coroutines held in burns_ by
 * line index, and dropping an entry ends its burn. WinBoard works on copies of its lists and
 * assigns them back whole. setLines and setCells must come first, since indexes outside the
 * current size are skipped.
 */
#include "WinPresentation.h"

void LinesController::setLines(const QList<QList<int>>& rows) {
    QList<LineRow> all;
    for (int index = 0; index < rows.size(); ++index)
        all += LineRow{.number = index + 1, .rows = rows[index]};
    lines.reset(all);
}

int LinesController::indexOf(int number) const {
    for (int index = 0; index < lines.size(); ++index) {
        if (lines[index].number == number)
            return index;
    }
    return -1;
}

int LinesController::selectedCount() const {
    return static_cast<int>(std::ranges::count_if(lines, &LineRow::selected));
}

void LinesController::edit(int index, const std::function<void(LineRow&)>& change) {
    if (lines.has(index))
        lines.edit(index, change);
}

void LinesController::LineButton(int number) {
    if (!buttonsActive)
        return;
    const int index = indexOf(number);
    if (index < 0)
        return;
    emit lineButtonPressed(lines[index].selected ? number - 1 : number);
}

void LinesController::select(int count, bool burn) {
    for (int index = 0; index < lines.size(); ++index) {
        const bool wanted = index < count;
        // Lines that keep their state are left alone, so a burn already running on one goes on. A
        // deselected line goes through LineBurn with burn off, which stops its burn and hides it.
        if (wanted == lines[index].selected)
            continue;
        edit(index, [wanted](LineRow& line) { line.selected = wanted; });
        LineBurn(index, wanted && burn, burnDelay);
    }
}

void LinesController::SetLineVisible(int index, bool visible) {
    edit(index, [visible](LineRow& line) {
        // A new order is taken only when a hidden line appears, so the repeated calls during a
        // burn do not use up the counter.
        if (visible && !line.shown)
            line.order = GetNextAddSortingOrder();
        line.shown = visible;
        // Back to no dot count; the dotted burn therefore sets its own count after this call.
        line.dotsLit = -1;
    });
}

void LinesController::LineFlashing(int index, bool flashing) {
    edit(index, [flashing](LineRow& line) { line.flashing = flashing; });
}

void LinesController::setWinning(int index, bool winning) {
    edit(index, [winning](LineRow& line) { line.winning = winning; });
}

void LinesController::LineBurn(int index, bool burn, Seconds delay, std::function<void()> done) {
    // The old burn has to go before the line is hidden, or it could show the line again.
    burns_.erase(index);
    SetLineVisible(index, false);
    if (burn)
        burns_[index] = LineBurnC(index, delay, std::move(done));
    else if (done)
        done();
}

Task<> LinesController::LineBurnC(int index, Seconds wait, std::function<void()> done) {
    co_await delay(wait);
    // Asked again after each wait, because the line may have been deselected or the list replaced
    // by a shorter one meanwhile.
    const auto selected = [this, index] { return lines.has(index) && lines[index].selected; };
    if (renderer == "dot") {
        // Three dots a frame on, a pause, then three a frame off again.
        for (const bool on : {true, false}) {
            // With 9 dots the first pass lights 0, 3, 6, 9 and the second 9, 6, 3, 0. The pause
            // below follows both passes, so a full burn ends 1.5 s after its last dots go out.
            for (int lit = 0; selected() && lit <= dotCount; lit += 3) {
                SetLineVisible(index, true);
                edit(index, [&](LineRow& line) { line.dotsLit = on ? lit : dotCount - lit; });
                co_await nextFrame();
            }
            if (!selected())
                break;
            co_await delay(1.5s);
        }
    } else {
        // 15 steps of 0.07 s show the line for 1.05 s, and deselecting ends it at the next step.
        for (int step = 0; step < 15 && selected(); ++step) {
            SetLineVisible(index, true);
            co_await delay(0.07s);
        }
    }
    SetLineVisible(index, false);
    if (done)
        done();
}

void LinesController::HideAllLines() {
    // Burns end first, so that none shows its line again afterwards. The selection stays, and
    // ShowSelectedLines can bring the lines back.
    burns_.clear();
    for (int index = 0; index < lines.size(); ++index) {
        edit(index, [](LineRow& line) {
            line.shown = line.flashing = line.winning = false;
            line.dotsLit = -1;
        });
    }
}

void LinesController::ShowSelectedLines() {
    for (int index = 0; index < lines.size(); ++index)
        SetLineVisible(index, lines[index].selected);
}

int LinesController::GetNextAddSortingOrder() {
    static int order = 0;
    order = order < 10 ? order + 1 : 0;
    return order;
}

int WinSymbolBehavior::GetNextAddSortingOrder() {
    static int order = 0;
    order = order < 100 ? order + 1 : 0;
    return order;
}

Seconds WinSymbolBehavior::duration() const {
    // Three blinks last 1.5 s and three swells 0.9 s; a jump and a sequence ignore the count.
    const int times = count < 2 ? 1 : count;
    switch (kind) {
    case Kind::WinSpriteBlinkBehavior: return times * 0.5s;
    case Kind::WinSpriteScaleBehavior: return times * 0.3s;
    case Kind::WinJumpBehavior: return 1.2s;
    case Kind::WinSpriteSeqAnimBehavior: return sequenceTime;
    case Kind::None: break;
    }
    return 0s;
}

void WinBoard::setCells(int count) {
    const QList<int> none(count, 0);
    kinds = none;
    counts = none;
    runs = none;
    orders = none;
    particles = QList<bool>(count, false);
    hidden = QList<bool>(count, false);
}

Task<> WinBoard::PlayWin(QList<int> cells, WinSymbolBehavior behaviour) {
    QList<int> kind = kinds, repeat = counts, run = runs, order = orders;
    QList<bool> hide = hidden;
    for (const int cell : cells) {
        if (cell < 0 || cell >= kind.size())
            continue;
        kind[cell] = static_cast<int>(behaviour.kind);
        repeat[cell] = behaviour.count < 2 ? 1 : behaviour.count;
        // Replaying the same kind on a cell leaves `kinds` equal, so this number is what tells a
        // new play from the old one.
        ++run[cell];
        order[cell] = WinSymbolBehavior::GetNextAddSortingOrder();
        hide[cell] =
            behaviour.kind == WinSymbolBehavior::Kind::WinSpriteSeqAnimBehavior && behaviour.hideSymbol;
    }
    counts = repeat;
    orders = order;
    hidden = hide;
    kinds = kind;
    // Assigned last, so that whoever reacts to a new run finds the cell's other values in place.
    runs = run;
    // The end of the wait does not clear the cells; they keep their kind until Cancel or
    // CancelAll.
    co_await delay(behaviour.duration());
}

void WinBoard::Cancel(const QList<int>& cells) {
    QList<int> kind = kinds;
    QList<bool> hide = hidden;
    for (const int cell : cells) {
        if (cell >= 0 && cell < kind.size()) {
            kind[cell] = 0;
            hide[cell] = false;
        }
    }
    // The run numbers are kept, so the next play still gets a fresh one. Particles are separate
    // and go off through ShowParticles.
    kinds = kind;
    hidden = hide;
}

void WinBoard::CancelAll() {
    kinds = QList<int>(kinds.value().size(), 0);
    hidden = QList<bool>(hidden.value().size(), false);
}

void WinBoard::ShowParticles(const QList<int>& cells, bool on) {
    QList<bool> shown = particles;
    for (const int cell : cells) {
        if (cell >= 0 && cell < shown.size())
            shown[cell] = on;
    }
    particles = shown;
}
