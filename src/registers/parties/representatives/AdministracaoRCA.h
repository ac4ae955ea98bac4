#pragma once
// Bulk administration of sales representatives: the list of representatives picked by the
// filters, and the same settings written to every ticked representative (supervisor,
// company of the sales force, the four "S"/"N" flags, the debit/credit start date and the
// special limit) in one transaction: every ticked representative changes, or none.
#include "framework/core/Decimal.h"
#include "framework/db/FiltroSQL.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

// "Todos" / "Sim" / "Não" of the filter.
enum class TEscolhaFiltroRCA { Todos, Sim, Nao };
// "Sim" / "Não" / "N/A" of the changes (none chosen counts as "N/A").
enum class TEscolhaAlteracaoRCA { Nenhuma, Sim, Nao, NA };

struct TFiltroAdmRCA {
    QString supervisor, vendedor, uf, municipio, empresa;   // typed codes and state
    QString limite = QStringLiteral("1000");               // "Limitar Número de Registros"
    TEscolhaFiltroRCA usaDebCred = TEscolhaFiltroRCA::Todos;
    TEscolhaFiltroRCA usaForcaVendas = TEscolhaFiltroRCA::Todos;
    TEscolhaFiltroRCA usaRoteirizacao = TEscolhaFiltroRCA::Todos;
    TEscolhaFiltroRCA usaBonifTroca = TEscolhaFiltroRCA::Todos;
    bool qualquerData = true;
    QDate de, ate;
};

// The list statement: one row per representative, tick column "chk" blank. A code that is
// not a number or a state that is not two letters is refused (Excecao) with the field's name.
TFiltroSQL SQLSelecaoAdmRCA(const TFiltroAdmRCA &f);

struct TAlteracoesAdmRCA {
    QString supervisor, empresa;   // typed codes: written when above 0
    TEscolhaAlteracaoRCA usaForcaVendas = TEscolhaAlteracaoRCA::Nenhuma;
    TEscolhaAlteracaoRCA usaRoteirizacao = TEscolhaAlteracaoRCA::Nenhuma;
    TEscolhaAlteracaoRCA usaBonifTroca = TEscolhaAlteracaoRCA::Nenhuma;
    TEscolhaAlteracaoRCA usaDebCred = TEscolhaAlteracaoRCA::Nenhuma;
    QDate dtDefinicao;             // written where the listed date differs
    QString limiteEspecial;        // typed with a decimal comma: written when above 0
};

// A ticked representative as it was listed.
struct TRCAMarcado {
    int codigo = 0;
    QDate dtDebCred;   // rca_d_debcred as listed (null when none)
};

// The values the changes write, checked before anything is written: a supervisor or
// company code above 0 must exist (an active supervisor, a company), the limit must be a
// number ("1.234,56"). Raises Excecao with the system's message otherwise.
struct TValoresAdmRCA {
    std::optional<int> supervisor, empresa;
    std::optional<Decimal> limite;
};
TValoresAdmRCA ValidarAlteracoesAdmRCA(const TAlteracoesAdmRCA &a);

// Writes the changes to every representative, in one transaction owned by dono; the
// progress gets the number done after each one. Any failure (a representative gone meanwhile
// included) rolls everything back and raises. Answers the number changed.
int AplicarAlteracoesAdmRCA(const void *dono, const QList<TRCAMarcado> &rcas, const TAlteracoesAdmRCA &a,
                            const std::function<void(int)> &progresso = {});
