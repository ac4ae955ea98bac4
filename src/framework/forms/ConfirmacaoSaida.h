#pragma once
// Leaving an edit that is not saved.
// Closing the window: "Deseja salvar alterações antes de sair?" (or the window's own question).
// Cancel keeps the window open; Yes saves first and keeps it open when the save did not
// succeed; No runs descartar (when given) and lets it close. True when the window may close.
// Esc while editing: "Deseja realmente desistir da operação?"; Yes runs desistir. The key is
// consumed (set to 0) and true returned; outside an edit nothing is asked and false returned,
// so the caller passes the key on.
#include <QString>
#include <functional>

[[nodiscard]] bool PodeFecharComEdicao(const std::function<bool()> &gravar,
                                       const std::function<void()> &descartar = {},
                                       const QString &pergunta = QStringLiteral("Deseja salvar alterações antes de sair?"));
bool EscDesisteDaEdicao(int &tecla, bool editando, const std::function<void()> &desistir);
