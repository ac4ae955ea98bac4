#pragma once
// The save of the wholesale price formation: every changed row of the price list written in
// one transaction (owned by the caller's object): the price row (inserted or updated, stamped
// with the user, the server time and the action text), the product's stock row in the book's
// company (its last-entry values and costs) and the supplier cost rule of the last entry's
// supplier. The refresh of the channel price tables runs in the same statements (triggers on
// preco). A failure writes nothing. Price rows whose stored values equal the row's at the
// stored precision (4 places) are left untouched. A fixed-expense percentage equal to the
// company's is stored as null (the product keeps following the company's), on insert and on
// update alike; an absent own percentage compares as the company's.
#include "pricing/formation/LinhaPrecificacao.h"

#include <functional>
#include <vector>

inline const QString kAcaoInsercaoPrecificacao = QStringLiteral("INSERCAO DE PRECO NA TELA DE PRECIFICAÇÃO");
inline const QString kAcaoAlteracaoPrecificacao = QStringLiteral("ALTERAÇÃO DE PRECO NA TELA DE PRECIFICAÇÃO");

// progress: called before each row (index, count, row)
using TProgressoGravacao = std::function<void(int, int, const TLinhaPrecificacao &)>;

// What was written (rows of preco inserted and updated, stock rows, supplier rules).
struct TResultadoGravacao {
    int inseridos = 0, alterados = 0, estoques = 0, regrasFornecedor = 0;
};

// The retail book pricing also keeps each row's ideal markup and, on an update, the date and
// the current price the change replaces (the row's price at selection).
struct TOpcoesGravacao {
    bool varejo = false;
};

TResultadoGravacao GravarPrecificacao(const void *dono, const std::vector<TLinhaPrecificacao> &alteradas, int usuario,
                                      const TProgressoGravacao &progresso = {}, const TOpcoesGravacao &opcoes = {});
