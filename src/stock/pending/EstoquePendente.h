#pragma once
// The parts of a product's stock held back from sale, apart from any window: the pending
// quantity set by "Avarias" (posted as a pending movement of the difference, so statements
// show it), the divergent quantity (written only where it is still what the user read), and
// the release of pending stock (every row in one transaction, each checked under its stock
// row's lock against the pending quantity).
#include "framework/core/Decimal.h"

#include <QList>
#include <QString>

inline const QString kTituloAvarias = QStringLiteral("Avarias");
inline const QString kHistoricoAvarias = QStringLiteral("LANCAMENTO DE AVARIAS");
inline const QString kTituloManEstPend = QStringLiteral("MANUTENÇÃO DE ESTOQUE PENDENTE [V21.08.12.01]");
inline const QString kHistoricoManEstPend = QStringLiteral("LANCAMENTO DE MANUTENÇÃO DE ESTOQUE PENDENTE");
inline const QString kMensagemQtdePendenteInvalida = QStringLiteral("Informe corretamente a quantidade.");
inline const QString kMensagemDivergenteAlterada =
    QStringLiteral("A quantidade divergente deste produto foi alterada por outro usuário. Consulte novamente.");

// The stock figures of "Avarias" for a product of the company.
struct TQuantidadesAvaria {
    bool encontrado = false;
    QString descricao;   // segment + " " + brand + " " + sub-segment
    Decimal mult;        // proqem
    Decimal qtde, reservada, bloqueada, divergente, pendente, disponivel;
};
TQuantidadesAvaria LerQuantidadesAvaria(int empresa, int produto);

// Enter in "Qtde Pendente": the typed text must be a whole number not below 0
// ("Informe corretamente a quantidade."); the pending quantity becomes it through a pending
// movement of the difference (none when equal), in one transaction owned by dono.
void AlterarQuantidadePendente(int empresa, int produto, const QString &texto, const void *dono);

// One row of the divergent-quantity grid.
struct TDivergente {
    int produto = 0;
    QString referencia, descricao;
    Decimal divergente;
};
QList<TDivergente> ListarDivergentes(int empresa);
// Writes the new divergent quantity when the stored one is still the one read; otherwise
// refuses with kMensagemDivergenteAlterada and writes nothing. Not below 0.
void GravarDivergente(int empresa, int produto, const Decimal &lida, const Decimal &nova);

// One row of the pending-stock maintenance.
struct TPendente {
    int produto = 0;
    QString descricao, referencia, codigoBarras;
    int embalagem = 0;
    QString embalagemDes, unidade;
    Decimal mult = 1;
    Decimal pendente;   // base units
    Decimal qtde;       // to release, in the packaging
};
struct TFiltroPendente {
    int fornecedor = 0, departamento = 0, secao = 0, categoria = 0, subcategoria = 0, marca = 0, familia = 0;
};
// The company's products with pending stock and their principal packaging, by description.
QList<TPendente> ListarPendentes(int empresa, const TFiltroPendente &f);
// The refusal of a row asking more than its pending quantity, in the system's words (empty
// when it may be released).
QString VerificarQtdePendente(const TPendente &p);
// Releases every row with "Qtde" above 0 in one transaction owned by dono; answers how many.
int LiberarPendentes(int empresa, const QList<TPendente> &linhas, const void *dono);
