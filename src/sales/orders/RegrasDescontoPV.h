#pragma once
// Discount rules of orders (table descontopv): a maximum discount % for a customer, a rep
// and a plan, each open when 0. A rule is 'D' (available) until an order that used it is
// saved, then 'U' (used) and no longer changed nor deleted.
#include "framework/core/Decimal.h"
#include "framework/core/Excecao.h"

#include <QString>

struct RegraDescontoPV {
    int codigo = 0;          // 0 for a new rule
    int cliente = 0;
    int rca = 0;
    int plano = 0;
    Decimal percentual;
};

// A rule that cannot be written; campo names the field the message belongs to ("" none).
class ErroRegraDescontoPV : public Excecao {
public:
    ErroRegraDescontoPV(QString mensagem, QString campo = {}) : Excecao(std::move(mensagem)), m_campo(std::move(campo)) {}
    const QString &campo() const { return m_campo; }

private:
    QString m_campo;
};

// Inserts (code from descontopv_descpvcod_seq) or changes the rule. A customer, rep or plan
// code that names no active customer, active rep or plan is refused (Código "..."
// inexistente!, on its field) and nothing is written; a used rule is refused
// with "Alteração Rejeitada. ..." in the same statement that would change it. Returns the code.
int GravarRegraDescontoPV(const RegraDescontoPV &regra, int usuario);
// Deletes an available rule; a used one is refused with "Exclusão Rejeitada. ...".
void ExcluirRegraDescontoPV(int codigo);
// A used rule cannot be edited: raises "Alteração Rejeitada. ..." (before the edit starts).
void VerificarRegraAlteravel(int codigo);

struct RegraEncontrada {
    int codigo = 0;          // 0 when no rule fits
    Decimal percentual;
};

// The available rule that fits the order's customer, rep and plan, the most specific first
// (more of the three set), then the oldest.
RegraEncontrada BuscarRegraDescontoPV(int cliente, int rca, int plano);
// Marks the rule used by an order being saved: true when this call marked it (one
// conditional statement; of two orders at once exactly one gets it).
bool MarcarRegraDescontoUtilizada(int codigo);
