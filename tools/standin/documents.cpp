#include "standin/documents.hpp"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "standin/schedule.hpp"

namespace bingo::standin {
namespace {

constexpr std::string_view columnLetters = "bingo";
constexpr std::array<std::string_view, 3> tierKeys{"quadra", "quina", "cartela"};
constexpr int nextMatchSlots = 5;

// Collects JSON text. Every value is followed by a comma, which the closing bracket takes back.
class Writer {
public:
    template <class... Values>
    void raw(fmt::format_string<Values...> form, Values&&... values) {
        fmt::format_to(std::back_inserter(text_), form, std::forward<Values>(values)...);
    }

    void number(std::string_view key, int value) { raw(R"("{}":{},)", key, value); }
    void flag(std::string_view key, bool value) { raw(R"("{}":{},)", key, value); }
    void money(std::string_view key, Centavos value) { raw(R"("{}":{}.{:02},)", key, value / 100, value % 100); }
    // The server's texts hold no control characters, which is where fmt's escapes and JSON's would differ.
    void text(std::string_view key, std::string_view value) { raw(R"("{}":{:?},)", key, value); }
    void members(std::string_view written) { text_.append(written); }

    template <class Fill>
    void object(std::string_view key, Fill fill) {
        raw(R"("{}":)", key);
        element(fill);
    }

    template <class Fill>
    void element(Fill fill) {
        text_.push_back('{');
        fill();
        close('}');
    }

    template <class Fill>
    void array(std::string_view key, Fill fill) {
        raw(R"("{}":[)", key);
        fill();
        close(']');
    }

    std::string str() const { return fmt::to_string(text_); }

private:
    void close(char bracket) {
        if (text_[text_.size() - 1] == ',') text_.resize(text_.size() - 1);
        raw("{},", bracket);
    }

    fmt::memory_buffer text_;
};

std::string dateText(Instant instant) {
    const DateTime time = toDateTime(instant);
    return fmt::format("{:02}/{:02}/{}", time.day, time.month, time.year);
}

std::string timeText(Instant instant) {
    const DateTime time = toDateTime(instant);
    return fmt::format("{:02}:{:02}:{:02}", time.hour, time.minute, time.second);
}

std::string clockText(Instant instant) {
    const DateTime time = toDateTime(instant);
    return fmt::format("{}-{:02}-{:02} {}", time.year, time.month, time.day, timeText(instant));
}

// The match feed takes marks as numbers, the lobby as texts: `quote` is what stands around them.
void writeCells(Writer& out, const Card& card, const Standing& standing, std::string_view quote) {
    for (int cell = 0; cell < cardCells; ++cell) {
        out.raw(R"("{0}{1}":{2},"{0}{1}_flag":{4}{3:d}{4},)", columnLetters[cell % cardColumns], cell / cardColumns + 1,
                card.numbers[cell], standing.marks[cell], quote);
    }
}

void writeTerms(Writer& out, const Prizes& prizes, bool superDraw) {
    for (const Tier tier : tiers) out.money(fmt::format("premio_{}", tierKeys[tier]), prizes.tier[tier]);
    out.money("valor_dia", prizes.donation);
    out.money("valor_antecipado", prizes.earlyDonation);
    out.text("tipo_partida", superDraw ? "SUPER SORTEIO" : "NORMAL");
}

void writeHeader(Writer& out, const Game& game) {
    out.text("status", "1");
    out.number("id_partida", game.id);
    writeTerms(out, game.prizes, game.superDraw);
    out.money("valor_acumulado", game.prizes.accumulated);
    out.text("bola_acumulado", std::to_string(game.accumulatedLimit));
    for (const Tier tier : tiers) {
        const Win& win = game.wins[tier];
        out.text(fmt::format("ganhador_{}", tierKeys[tier]), std::to_string(game.cards[win.cards.front()].id));
        out.money(fmt::format("premio_{}_distribuido", tierKeys[tier]), win.share);
    }
    out.number("total_cartelas", static_cast<int>(game.cards.size()));
    out.number("total_bolas_jogo", game.balls());
}

void writeStanding(Writer& out, const Card& card, const Standing& standing, Tier tier) {
    const auto rows = standing.marksByRow();
    out.text("id_cartela", std::to_string(card.id));
    out.number("qtd_bola", static_cast<int>(std::ranges::count(standing.marks, true)));
    out.number("linha", 1 + static_cast<int>(std::ranges::max_element(rows) - rows.begin()));
    out.number("ID_CARTELA", card.id);
    writeCells(out, card, standing, "");
    out.text("premio", standing.won ? tierKeys[tier] : "");
    out.text("codigo", fmt::format("C{:08}", card.id));
    out.text("nome_pdv", card.venue);
}

void writeStep(Writer& out, const Game& game, const Step& step) {
    out.number("bola_corrente", step.ball);
    out.array("cartelas_rank", [&] {
        for (const Standing& standing : step.ranking) {
            out.element([&] { writeStanding(out, game.cards[standing.card], standing, step.playedFor); });
        }
    });
}

void writeAnnouncement(Writer& out, Instant start, const Prizes& prizes, bool superDraw) {
    out.text("status", "1");
    out.text("data_partida", dateText(start));
    out.text("hora_partida", timeText(start));
    writeTerms(out, prizes, superDraw);
}

void writeNextMatches(Writer& out, const Options& options, const Situation& situation) {
    const bool scheduled = situation.nextId != 0 && situation.runningId == 0;
    for (int slot = 0; slot < nextMatchSlots; ++slot) {
        out.object(slot == 0 ? "proxima_partida" : fmt::format("proxima_partida_{}", slot + 1), [&] {
            if (!scheduled || slot >= options.announcedMatches) return out.text("status", "false");
            const int id = situation.nextId + slot;
            const auto kept = std::ranges::find(situation.published, id, &Recipe::id);
            const Recipe recipe = kept == situation.published.end() ? recipeFor(options, id) : *kept;
            out.text("id_partida", std::to_string(id));
            writeAnnouncement(out, startOf(options, id), announcePrizes(recipe.seed, id, recipe.wish, recipe.superDraw),
                              recipe.superDraw);
        });
    }
}

// Featured matches are posters: big draws that always lie one and two evenings ahead.
void writeFeatured(Writer& out, const Options& options, Instant time) {
    constexpr int evening = 21 * secondsPerHour;
    for (int slot = 0; slot < std::ssize(options.featured); ++slot) {
        out.object(fmt::format("partida_destaque_{}", slot + 1), [&] {
            if (!options.featured[slot]) return out.text("status", "false");
            const Instant day = time / secondsPerDay + 1 + slot;
            writeAnnouncement(out, day * secondsPerDay + evening,
                              announcePrizes(options.seed, static_cast<int>(day), options.game, true), true);
        });
    }
}

bool hasWon(const Game& game, int card, Tier tier) {
    return std::ranges::count(game.wins[tier].cards, card) != 0;
}

void writeWinner(Writer& out, const Game& game, Instant start, const Standing& standing) {
    const Card& card = game.cards[standing.card];
    out.text("status", "1");
    out.text("data_partida", fmt::format("{}-{}-{}", game.id, dateText(start), timeText(start)));
    out.text("pdv", card.venue);
    out.text("id_cartela", std::to_string(card.id));
    for (const Tier tier : tiers) {
        out.money(fmt::format("premio_{}", tierKeys[tier]),
                  hasWon(game, standing.card, tier) ? game.wins[tier].share : 0);
    }
    writeCells(out, card, standing, "\"");
}

// One record a card, marked as it stood when it won its last prize.
void writeWinners(Writer& out, const Game& game, Instant start) {
    for (const Tier tier : tiers) {
        for (const Standing& standing : game.steps[game.wins[tier].ordinal - 1].ranking) {
            const auto winsLater = [&](Tier other) { return other > tier && hasWon(game, standing.card, other); };
            if (!standing.won || std::ranges::any_of(tiers, winsLater)) continue;
            out.element([&] { writeWinner(out, game, start, standing); });
        }
    }
}

void writeMedia(Writer& out, const Options& options) {
    out.flag("existe_imagem", options.pictures[0].exists);
    out.text("ultima_atualizacao", options.pictures[0].stamp);
    out.flag("existe_imagem_2", options.pictures[1].exists);
    out.text("ultima_atualizacao_2", options.pictures[1].stamp);
    out.flag("existe_video", options.video.exists);
    out.text("ultima_atualizacao_video", options.video.stamp);
}

template <class Fill>
std::string document(Instant time, int venue, Fill fillEntry) {
    Writer out;
    out.element([&] {
        out.text("status", "1");
        out.number("id_pdv", venue);
        out.text("hora_atual", clockText(time));
        out.text("hora_atual_nuvem", clockText(time));
        out.array("dados", [&] { out.element([&] { fillEntry(out); }); });
    });
    std::string text = out.str();
    text.pop_back();
    return text;
}

}  // namespace

std::string drawMembers(const Game& game) {
    const Step undrawn;
    const auto writeSteps = [&](auto write) {
        for (int index = 0; index < ballCount; ++index) {
            write(fmt::format("bola_{}", index + 1), index < game.balls() ? game.steps[index] : undrawn);
        }
    };
    Writer out;
    out.object("partida", [&] { writeHeader(out, game); });
    out.object("bolas_sorteadas",
               [&] { writeSteps([&](std::string_view key, const Step& step) { out.number(key, step.ball); }); });
    out.object("cartelas", [&] {
        writeSteps(
            [&](std::string_view key, const Step& step) { out.object(key, [&] { writeStep(out, game, step); }); });
    });
    return out.str();
}

std::string currentDocument(const Options& options, const Situation& situation) {
    return document(situation.time, situation.venue, [&](Writer& out) {
        writeNextMatches(out, options, situation);
        writeFeatured(out, options, situation.time);
        writeMedia(out, options);
        out.array("ganhadores_ultima_partida", [&] {
            if (situation.last) writeWinners(out, *situation.last, startOf(options, situation.last->id));
        });
        if (!situation.draw.empty()) return out.members(situation.draw);
        out.object("partida", [&] {
            out.text("status", "false");
            out.number("id_partida", 0);
        });
    });
}

std::string matchDocument(const Game& game, const DateTime& time) {
    return document(toInstant(time), 0, [&](Writer& out) { out.members(drawMembers(game)); });
}

}  // namespace bingo::standin
